#include "art/PegMoves.h"
#include "minigames/common/Stage.h"
#include "minigames/set3/tug_of_war/Grounds.h"
#include "minigames/set3/tug_of_war/Manager.h"

namespace TugOfWar {
namespace {

using namespace Palette;

constexpr int TeamSize = 4;
constexpr float PegScale = 2.2f;
constexpr float Spacing = 3;
/// The teams' objects stand this far below their pegs, so that a falling team hangs beneath its rope's pivot.
constexpr float Hang = 9.84f;
constexpr float RivalsFront = -27.5f;  ///< Of the rivals' first peg, from their team's object.
constexpr float PlayersFront = 21.5f;
constexpr float PlayersStart = 4;  ///< Of the player's team's object, along x.
constexpr float PivotDrop = 1.6f;  ///< From the rope down to the pivot of each of its halves.
constexpr float RopeRadius = 0.16f;
const Vec3 CameraStart{74, 19, -5.5f};
const Vec3 CameraAim{-4, 0, 0};

/// Holding the rope: leaning back, arms out to it, feet braced.
Clip Hold(float lean, float bob, float period) {
    Clip clip;
    clip.On("Torso").Pitch(Curve::Swing(-lean, -lean - 6, period));
    clip.On("Body").Pitch(Curve::Swing(-bob, -bob - 4, period));
    clip.On("ArmL").Pitch(-78 + lean).Roll(-8);
    clip.On("ArmR").Pitch(-78 + lean).Roll(8);
    clip.On("Head").Pitch(Curve::Swing(4, 10, period));
    return clip;
}

Art::PegMove Ready() { return {Hold(8, 4, 1.6f).Loop(), Art::Mood::Smile}; }

Art::PegMove Heave() {
    Clip clip = Hold(18, 10, 0.5f);
    clip.On("LegL").Pitch(-22).On("LegR").Pitch(18);
    return {clip.Loop(), Art::Mood::Strain};
}

Art::PegMove Pull() {
    constexpr float Pace = 0.6f;
    Clip clip = Hold(24, 14, Pace);
    clip.On("LegL").Pitch(Curve::Swing(-30, 10, Pace)).On("LegR").Pitch(Curve::Swing(10, -30, Pace));
    clip.On("Body").Y(Curve::Swing(0, 0.1f, Pace / 2));
    return {clip.Loop(), Art::Mood::Strain};
}

/// Yanked off its feet and hanging on: it keeps upright while its rope half turns by `counter` degrees.
Art::PegMove Yanked(float counter) {
    Clip clip;
    clip.On("Body").Roll({{0, 0}, {1.2f, counter * 0.5f}, {3, counter}}).Pitch(-10);
    clip.On("ArmL").Roll(-160).Pitch(Curve::Swing(-10, 10, 0.4f));
    clip.On("ArmR").Roll(160).Pitch(Curve::Swing(10, -10, 0.4f));
    clip.On("LegL").Pitch(Curve::Swing(-50, 40, 0.3f)).On("LegR").Pitch(Curve::Swing(40, -50, 0.3f));
    return {clip, Art::Mood::Dizzy};
}

/// Down on its seat as the rope goes slack.
Art::PegMove SitDown() {
    Clip clip;
    clip.On("Body").Pitch({{0, 0}, {0.25f, -30}, {0.5f, -62}, {0.7f, -55}}).Y({{0, 0}, {0.5f, -0.5f}});
    clip.On("LegL").Pitch(-80).On("LegR").Pitch(-70);
    clip.On("ArmL").Roll({{0, -30}, {0.5f, -120}}).On("ArmR").Roll({{0, 30}, {0.5f, 120}});
    return {clip, Art::Mood::Dizzy};
}

PlayerRopeActionController& BuildPuller(SceneObject& team, const Art::PegLook& look, Vec3 place, float facing,
                                        float counter) {
    Art::Peg& peg = Art::AddPeg(team, "Puller", look, {place, {0, facing, 0}, PegScale});
    peg.OnTrigger("Idle", Ready())
        .OnTrigger("TriggerToSpeed", Heave(), {.fade = 0.2f, .speedFloat = "ManualSpeed"})
        .OnTrigger("Loop", Pull(), {.fade = 0.2f, .speedFloat = "PlaySpeed"})
        .OnTrigger("Finish", Yanked(counter), {.fade = 0.15f})
        .OnTrigger("FallDown", SitDown(), {.fade = 0.1f, .final = true})
        .OnTrigger("FallOver", Art::PegMoves::Topple(), {.fade = 0.1f, .final = true});
    return peg.Object().Add<PlayerRopeActionController>({.Animator = peg.GetAnimator()});
}

/// A team stands along the rope on its own side, facing the other, each puller a little to one side of it.
TeamController& BuildTeam(SceneObject& team, bool players) {
    std::vector<Ref<PlayerRopeActionController>> pullers;
    const float facing = players ? -90 : 90;
    for (int i = 0; i < TeamSize; ++i) {
        const float x = players ? PlayersFront + Spacing * float(i) : RivalsFront - Spacing * float(i);
        const Vec3 place{x, Hang, (i % 2 ? 0.55f : -0.55f)};
        const Art::PegLook look = players ? Art::PegLook::Player() : Art::PegLook{Coral, Art::Hat::Beanie, Plum};
        pullers.emplace_back(BuildPuller(team, look, place, facing, players ? 80 : -80));
    }
    if (players) Art::MarkAsPlayer(pullers.front()->Object().Get<Art::Peg>());
    return team.Add<TeamController>({pullers});
}

Material RopeMaterial() { return {Lighter(Wood, 0.2f), Pattern::Helix(Darker(Wood, 0.2f), 0.5f, 2)}; }

/// A straight run of rope along x, from one point to another, in its parent's space.
void AddRope(SceneObject& parent, float from, float to, float height) {
    Art::Add(parent, Art::Capsule{RopeRadius, to - from}, RopeMaterial(), {{(from + to) / 2, height, 0}, {0, 0, 90}});
}

/// Draws the rope across the gap between the two halves' ends until the blade has passed through it.
class RopeSpan final : public Component {
public:
    RopeSpan(Ref<SceneObject> from, Ref<SceneObject> to, Ref<SceneObject> cutter)
        : _from(from), _to(to), _cutter(cutter) {}

private:
    void OnFrame() override {
        auto& line = Object().Get<Line>();
        line.points.clear();
        if (_cutter->Position().y > RopeHeight) line.points = {_from->Position(), _to->Position()};
    }

    Ref<SceneObject> _from, _to, _cutter;
};

Ropes BuildFakeRopes(SceneObject& root, SceneObject& cutter) {
    SceneObject& rivals = root.AddChild("PlayerRope", {{LeftEdge, RopeHeight - PivotDrop, 0}});
    AddRope(rivals, -50, 0, PivotDrop);
    SceneObject& rivalsEnd = rivals.AddChild("End", {{0, PivotDrop, 0}});
    SceneObject& players = root.AddChild("EnemyRope", {{RightEdge, RopeHeight - PivotDrop, 0}});
    AddRope(players, 0, 50, PivotDrop);
    SceneObject& playersEnd = players.AddChild("End", {{0, PivotDrop, 0}});
    SceneObject& span = players.AddChild("Span");
    span.Add<Line>({.width = 2 * RopeRadius, .material = RopeMaterial()});
    span.Add<RopeSpan>(rivalsEnd, playersEnd, cutter);
    rivals.SetActive(false);
    players.SetActive(false);
    return {rivals, players};
}

SceneObject& BuildFlag(SceneObject& root) {
    SceneObject& flag = root.AddChild("Flag", {{-1, RopeHeight - 0.45f, 0}});
    Art::Add(flag, Art::Slab{{{-0.9f, 0.4f}, {0.9f, 0.4f}, {0, -1.6f}}, 0.12f, 0.04f},
             {Red, Pattern::Band(Cream, -0.5f, -0.2f)}, {{0, 0, 0}});
    Art::Add(flag, Art::Ring{0.28f, 0.08f}, Brass, {{0, 0.4f, 0}, {90, 0, 0}});
    Art::Animate(flag, Clip{}.Roll(Curve::Swing(-6, 6, 1.3f)));
    return flag;
}

/// A big blade on the gantry over the middle of the gap, which drops through the rope at the end.
SceneObject& BuildCutter(SceneObject& root) {
    SceneObject& cutter = root.AddChild("Cutter", {{-1, 15, 0}});
    Art::Add(cutter, Art::Slab{{{-1.2f, 0}, {1.2f, 0}, {0.9f, -2.4f}, {-0.9f, -3}}, 0.3f, 0.08f},
             Material{Lighter(Palette::Sky, 0.7f)}.Gloss(1), {{0, 0, 0}, {0, 90, 0}});
    Art::Add(cutter, Art::Box{{0.8f, 0.9f, 3}, 0.3f}, Brass, {{0, 0.4f, 0}});
    Art::Add(cutter, Art::Capsule{0.22f, 4}, Plum, {{0, 2.6f, 0}});
    return cutter;
}

/// The band is filled between its arrows wherever they are.
class BandFill final : public Component {
public:
    BandFill(Ref<SceneObject> up, Ref<SceneObject> down) : _up(up), _down(down) {}

private:
    void OnFrame() override {
        const float top = _up->LocalPosition().y, bottom = _down->LocalPosition().y;
        auto& rect = Object().Get<UiRect>();
        rect.SetPosition({0, (top + bottom) / 2});
        rect.SetSize({44, std::max(top - bottom, 0.0f)});
    }

    Ref<SceneObject> _up, _down;
};

TexturePtr ArrowPicture() {
    return Sketch::Shared("BandArrow", 96, [](Sketch& sketch) {
        const Figure arrow = Figure::Polygon({{-0.7f, 0.6f}, {0.7f, 0}, {-0.7f, -0.6f}}).Grown(0.1f);
        sketch.Fill(arrow.Grown(0.16f), Ink).Shade(arrow, Lighter(Palette::Sun), Brass);
    });
}

StrengthBarBehaviour& BuildBar(Canvas& canvas, TugOfWarInputManager& input, const Tug& tug) {
    SceneObject& bar = AddRect(canvas.Object(), "StrengthBar", {Anchor::Right, {-120, 80}, {80, 420}});
    bar.SetLocalScale(2);
    Art::AddPlate(bar, "Track", Darker(Plum, 0.2f), {Anchor::Centre, {}, {60, 400}});
    SceneObject& band = Art::AddPlate(bar, "Band", Mint.Faded(0.85f), {Anchor::Centre, {}, {44, 100}}, 6).Object();
    const auto arrow = [&bar](std::string name, float y) -> SceneObject& {
        return Art::AddImage(bar, std::move(name), ArrowPicture(), {Anchor::Centre, {-46, y}, {34, 30}}).Object();
    };
    SceneObject& up = arrow("Up", tug.bandTop);
    SceneObject& down = arrow("Down", tug.bandBottom);
    band.Add<BandFill>(up, down);
    SceneObject& indicator = AddRect(bar, "Indicator", {Anchor::Centre, {0, -120}, {70, 22}});
    Image& mark = Art::AddImage(indicator, "Mark",
                                Sketch::Shared("BarKnob", 64,
                                               [](Sketch& sketch) {
                                                   sketch.Fill(Figure::Box({}, {1.9f, 1.2f}, 0.5f), Ink)
                                                       .Fill(Figure::Box({}, {1.6f, 0.85f}, 0.35f), White);
                                               }),
                                Place::Fill(), Red);
    input.OnSelected.Add(&indicator, [&indicator] { Art::Squash(indicator, 0.3f); });
    return bar.Add<StrengthBarBehaviour>({._inputManager = input,
                                          ._indicator = indicator,
                                          ._indicatorImage = mark,
                                          ._arrows = {.Up = up, .Down = down},
                                          ._speed = tug.sink,
                                          ._amount = tug.lift});
}

Engine::Sun& BuildSun(SceneObject& root, Setting setting) {
    Engine::Sun& sun = Art::AddSun(root, -70);
    if (setting == Setting::Canyon) {
        sun.color = {0.42f, 0.27f, 0.14f};
        sun.Object().SetEuler({22, -40, 0});
    }
    return sun;
}

Engine::Sky SkyOf(Setting setting) {
    if (setting == Setting::Lake) return Engine::Sky{.height = 0.3f};
    return Engine::Sky{.zenith = Lighter(Plum, 0.2f),
                       .horizon = Lighter(Coral, 0.45f),
                       .height = 0.4f,
                       .ambientAbove = {0.72f, 0.62f, 0.8f},
                       .ambientBelow = {0.75f, 0.55f, 0.5f}};
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("TugOfWar");
    Canvas& canvas = AddGameCanvas(root);
    auto& input = AddTouchSurface(canvas).Add<TugOfWarInputManager>();
    SceneObject& hint = AddHint(canvas, "Tap fast! Keep the bar in the green");

    Camera& camera = AddGameCamera(root, CameraStart, CameraAim, 40);
    camera.farClip = 900;
    SceneObject& cutter = BuildCutter(root);
    SceneObject& rope = root.AddChild("Rope", {{0, RopeHeight, 0}});
    AddRope(rope, -62, 62, 0);
    SceneObject& rivals = root.AddChild("Rivals", {{0, SideTop - Hang, 0}});
    SceneObject& players = root.AddChild("Players", {{PlayersStart, SideTop - Hang, 0}});

    std::vector<TugOfWarLevelData> levels;
    for (const Tug& tug : Tugs) {
        const Grounds grounds = tug.setting == Setting::Lake ? BuildLake(root) : BuildCanyon(root);
        levels.push_back({.Environment = grounds.environment,
                          .StrengthBarBehaviour = BuildBar(canvas, input, tug),
                          .Light = BuildSun(root, tug.setting),
                          .Sky = SkyOf(tug.setting),
                          .HasParticle = true,
                          .Splash = {grounds.rivalsSplash, grounds.playersSplash}});
    }
    hint.MoveToLast();
    input.OnSelected.Add(&hint, [&hint] { hint.SetActive(false); });

    // Until the tug turns one way or the other, the camera keeps behind the player's team as it steps back.
    const Vec3 playersStart = players.Position();
    camera.Object().Add<TugOfWarCameraFollower>({.TargetToFollow = players,
                                                 .FollowOffset = CameraStart - playersStart,
                                                 .FollowSpeed = 2,
                                                 ._axes = FollowAxes::SidewaysOnly(),
                                                 ._yieldsToTweens = true});
    auto& gameplay = root.Add<TugOfWarGameplayManager>({.Camera = camera.Object(),
                                                        ._teamController = BuildTeam(rivals, false),
                                                        ._enemyTeamController = BuildTeam(players, true),
                                                        ._playerTeam = rivals,
                                                        ._enemyTeam = players,
                                                        ._rope = rope,
                                                        ._flag = BuildFlag(root),
                                                        ._cutter = cutter,
                                                        ._fakeRopes = BuildFakeRopes(root, cutter)});
    return root.Add<Manager>({._levelList = std::move(levels), ._gameplayManager = gameplay},
                             {.gameType = MiniGameTypes::TugOfWar,
                              .camera = camera,
                              .canvas = canvas,
                              .render = {.shadowDistance = 60, .fog = {.enabled = true, .start = 90, .end = 320}}});
}

}  // namespace
}  // namespace TugOfWar

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::TugOfWar>() {
    return {MiniGameTypes::TugOfWar, int(std::size(TugOfWar::Tugs)), TugOfWar::BuildGame};
}
