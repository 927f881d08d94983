#include "art/Effects.h"
#include "art/PegMoves.h"
#include "minigames/common/Stage.h"
#include "minigames/set3/tug_of_war/CameraRig.h"
#include "minigames/set3/tug_of_war/Grounds.h"
#include "minigames/set3/tug_of_war/Looks.h"
#include "minigames/set3/tug_of_war/TeamLooks.h"

namespace TugOfWar {
namespace {

using namespace Palette;

constexpr int TeamSize = 4;
constexpr float Spacing = 3.5f;
constexpr float PivotDrop = 1.6f;  ///< From the rope down to the pivot of each of its halves.
/// From each side's edge out over the gap to its half's pivot, so that a team hanging from it clears the side.
constexpr float PivotOut = 2;
/// The rope's halves are drawn at this scale, so that the slides that carry a beaten team to its half's pivot are
/// this much shorter in the world, and the teams can stand this much closer to the gap.
constexpr float HalfScale = 0.6f;
/// A falling team's object is drawn to 10 of its half's units below the half's pivot. The teams' objects stand this
/// far below their pegs, so that the pegs then stand half a unit above their side, just under the pivot.
constexpr float Hang = 10 * HalfScale + 0.5f - (RopeHeight - PivotDrop - SideTop);
/// Of each team's first peg, from its team's object: the slide that ends a team's fall, in its half's units, less half
/// a unit, so that the first peg ends just under the pivot.
constexpr float RivalsFront = -27.5f * HalfScale;
constexpr float PlayersFront = 21.5f * HalfScale;
constexpr float PlayersStart = 4;  ///< Of the player's team's object, along x.
constexpr float RopeRadius = 0.26f;

/// The camera's field of view, in degrees: narrow, from far off, so that the far team is hardly smaller than the near.
constexpr float Lens = 20;
/// The rig keeps between the two teams' first pegs and draws back as they move apart, this far for every unit.
const Vec3 DrawBack = glm::normalize(Vec3{98, 60, -12}) * 2.6f;
constexpr float StartSpread = PlayersStart + PlayersFront - RivalsFront;
constexpr float RigPace = 2.5f;  ///< The fraction of the way to its mark that the rig moves in a second.
/// Of the middle of the view of a team hanging from its rope half, below the sides: low enough for the water.
constexpr float HangingMiddle = 5.5f;
/// The teams stand 100 to 130 units from the camera, where its shadows are.
constexpr float ShadowsFrom = 80;

CameraView ViewFrom(Vec3 position, Vec3 aim) { return {position, ToEuler(Facing(aim - position))}; }

/// From high behind the player's team, straight down the rope to the rivals, all in the rig's space: the rope runs up
/// the middle of the picture with the gap halfway along it.
constexpr Vec3 DangerAim{3, -1, 4};
const CameraViews Views{.overhead = ViewFrom({94, 66, -11}, {-1, 0, 1}),
                        .behind = ViewFrom({98, 60, -12}, {-2, 0, 1}),
                        .danger = ViewFrom({94, 50, -12}, DangerAim)};

const Art::PegLook RivalsLook{Coral, Art::Hat::Beanie, Plum};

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

/// Yanked off its feet and hanging on, kicking; `Strain` keeps it upright while its rope half turns.
Art::PegMove Yanked() {
    Clip clip;
    clip.On("Body").Pitch(Curve::Swing(-12, 4, 0.9f));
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

PlayerRopeActionController& BuildPuller(SceneObject& team, const Art::PegLook& look, Vec3 place, float facing) {
    Art::Peg& peg = Art::AddPeg(team, "Puller", look, {place, {0, facing, 0}, PegScale});
    peg.OnTrigger(NameOf(PullerKey::Idle), Ready())
        .OnTrigger(NameOf(PullerKey::TriggerToSpeed), Heave(),
                   {.fade = 0.2f, .speedFloat = NameOf(PullerKey::ManualSpeed)})
        .OnTrigger(NameOf(PullerKey::Loop), Pull(), {.fade = 0.2f, .speedFloat = NameOf(PullerKey::PlaySpeed)})
        .OnTrigger(NameOf(PullerKey::Finish), Yanked(), {.fade = 0.15f})
        .OnTrigger(NameOf(PullerKey::FallDown), SitDown(), {.fade = 0.1f, .final = true})
        .OnTrigger(NameOf(PullerKey::FallOver), Art::PegMoves::Topple(), {.fade = 0.1f, .final = true});
    return peg.Object().Add<PlayerRopeActionController>({.Animator = peg.GetAnimator()});
}

/// A hat for each of a team's pullers, hidden in the water where the team would land.
void BuildFloatingHats(SceneObject& environment, SceneObject& team, const Art::PegLook& look, float side, float water) {
    constexpr Vec3 Spread[] = {{0, 0, -2.4f}, {-2.2f, 0, 1}, {2, 0, 2.6f}, {0.8f, 0, -5.2f}};
    SceneObject& hats = environment.AddChild(side < 0 ? "RivalsHats" : "PlayersHats", {{LandingX(side), water, 0}});
    for (std::size_t i = 0; i < std::size(Spread); ++i) {
        SceneObject& bob = hats.AddChild("Bob", {Spread[i], {0, 50.0f * float(i), 0}});
        Art::AddHat(bob, look.hat, look.hatColor, {{0, 0.1f, 0}, {28, 0, 0}});
        const float phase = 0.3f * float(i);
        Art::Animate(bob, Clip{}.Y(Curve::Swing(-0.15f, 0.2f, 1.7f)).Roll(Curve::Swing(-12, 12, 2.3f)), phase);
        bob.SetActive(false);
    }
    hats.Add<Afloat>(team, water);
}

/// A team stands along the rope on its own side, facing the other, each puller a little to one side of it.
TeamController& BuildTeam(SceneObject& team, bool players, TugOfWarInputManager& input) {
    std::vector<Ref<PlayerRopeActionController>> pullers;
    const float facing = players ? -90 : 90;
    for (int i = 0; i < TeamSize; ++i) {
        const float x = players ? PlayersFront + Spacing * float(i) : RivalsFront - Spacing * float(i);
        const Vec3 place{x, Hang, (i % 2 ? 0.8f : -0.8f)};
        const Art::PegLook look = players ? Art::PegLook::Player() : RivalsLook;
        pullers.emplace_back(BuildPuller(team, look, place, facing));
    }
    if (players) Art::MarkAsPlayer(pullers.front()->Object().Get<Art::Peg>());
    Strain& strain = team.Add<Strain>(players ? 1.0f : -1.0f);
    if (players) input.Pressed.Add(&strain, [&strain](const PointerEvent&) { strain.Heave(); });
    return team.Add<TeamController>({pullers});
}

Material RopeMaterial() { return {Lighter(Wood, 0.2f), Pattern::Helix(Darker(Wood, 0.2f), 0.5f, 2)}; }

/// A straight run of rope along x, from one point to another, in its parent's space.
void AddRope(SceneObject& parent, float from, float to, float height) {
    Art::Add(parent, Art::Capsule{RopeRadius, to - from}, RopeMaterial(), {{(from + to) / 2, height, 0}, {0, 0, 90}});
}

/// A rope half turns about its pivot at `HalfScale`; what it holds is drawn at full size in `Drawn`.
SceneObject& AddRopeHalf(SceneObject& root, std::string name, float pivot, float from, float to) {
    SceneObject& half = root.AddChild(std::move(name), {{pivot, RopeHeight - PivotDrop, 0}, {}, HalfScale});
    SceneObject& drawn = half.AddChild("Drawn", {{}, {}, 1 / HalfScale});
    AddRope(drawn, from, to, PivotDrop);
    half.SetActive(false);
    return half;
}

Ropes BuildFakeRopes(SceneObject& root, SceneObject& cutter) {
    SceneObject& rivals = AddRopeHalf(root, "PlayerRope", LeftEdge + PivotOut, -50, 0);
    SceneObject& rivalsEnd = rivals.GetChild("Drawn").AddChild("End", {{0, PivotDrop, 0}});
    SceneObject& players = AddRopeHalf(root, "EnemyRope", RightEdge - PivotOut, 0, 70);
    SceneObject& playersEnd = players.GetChild("Drawn").AddChild("End", {{0, PivotDrop, 0}});
    SceneObject& span = players.AddChild("Span");
    span.Add<Line>({.width = 2 * RopeRadius, .material = RopeMaterial()});
    span.Add<RopeSpan>(rivalsEnd, playersEnd, cutter);
    return {rivals, players};
}

SceneObject& BuildFlag(SceneObject& root) {
    SceneObject& flag = root.AddChild("Flag", {{-1, RopeHeight - Tuning::FlagDrop, 0}});
    Art::Add(flag, Art::Slab{{{-0.9f, 0.4f}, {0.9f, 0.4f}, {0, -1.6f}}, 0.12f, 0.04f},
             {Red, Pattern::Band(Cream, -0.5f, -0.2f)}, {{0, 0, 0}});
    Art::Add(flag, Art::Ring{0.28f, 0.08f}, Brass, {{0, 0.4f, 0}, {90, 0, 0}});
    Art::Animate(flag, Clip{}.Roll(Curve::Swing(-6, 6, 1.3f)));
    return flag;
}

/// A big blade on the gantry over the middle of the gap, which drops through the rope at the end.
SceneObject& BuildCutter(SceneObject& root) {
    constexpr float Size = 0.7f;
    constexpr float BladeHang = 2.4f;  // From the gantry down to the blade's back, at full size.
    SceneObject& cutter = root.AddChild("Cutter", {{GantryX, GantryTop - BladeHang * Size, 0}, {}, Size});
    Art::Add(cutter, Art::Slab{{{-1.2f, 0}, {1.2f, 0}, {0.9f, -2.4f}, {-0.9f, -3}}, 0.3f, 0.08f},
             Material{Lighter(Palette::Sky, 0.7f)}.Gloss(1), {{0, 0, 0}, {0, 90, 0}});
    Art::Add(cutter, Art::Box{{0.8f, 0.9f, 3}, 0.3f}, Brass, {{0, 0.4f, 0}});
    Art::Add(cutter, Art::Capsule{0.22f, BladeHang}, Plum, {{0, BladeHang / 2 + 0.4f, 0}});
    return cutter;
}

TexturePtr ArrowPicture() {
    return Sketch::Shared("BandArrow", 96, [](Sketch& sketch) {
        const Figure arrow = Figure::Polygon({{-0.7f, 0.6f}, {0.7f, 0}, {-0.7f, -0.6f}}).Grown(0.1f);
        sketch.Fill(arrow.Grown(0.16f), Ink).Shade(arrow, Lighter(Palette::Sun), Brass);
    });
}

StrengthBarBehaviour& BuildBar(Canvas& canvas, TugOfWarInputManager& input, const Tug& tug) {
    SceneObject& bar = AddRect(canvas.Object(), "StrengthBar", {Anchor::Right, {-90, 60}, {80, 420}});
    bar.SetLocalScale(1.4f);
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
    input.Pressed.Add(&indicator, [&indicator](const PointerEvent&) { Art::Squash(indicator, 0.3f); });
    return bar.Add<StrengthBarBehaviour>({._indicatorImage = mark, ._arrows = {.Up = up, .Down = down}},
                                         TapMeterSetup{._touch = input,
                                                       ._indicator = indicator,
                                                       ._travel = Tuning::Travel,
                                                       ._drain = tug.sink,
                                                       ._lift = tug.lift});
}

TexturePtr BadgePicture(const std::string& name, Color color) {
    return Sketch::Shared(name, 64, [color](Sketch& sketch) {
        sketch.Fill(Figure::Circle({}, 0.95f), Ink).Fill(Figure::Circle({}, 0.8f), color);
    });
}

/// The tide on the left of the screen: the rivals' colour at the top, the player's at the bottom, the middle marked,
/// and a marker with an arrow that moves between them as the tug goes.
void BuildPullSign(Canvas& canvas, TugOfWarGameplayManager& rules, SceneObject& rivals, SceneObject& players) {
    constexpr float Reach = 170;
    SceneObject& sign = AddRect(canvas.Object(), "Tide", {Anchor::Left, {90, 60}, {80, 420}});
    sign.SetLocalScale(1.4f);
    Art::AddPlate(sign, "Track", Darker(Plum, 0.2f), {Anchor::Centre, {}, {26, 2 * Reach + 20}});
    Art::AddPlate(sign, "Middle", Cream, {Anchor::Centre, {}, {50, 6}}, 3);
    Art::AddImage(sign, "RivalsEdge", BadgePicture("TideRivals", RivalsLook.coat),
                  {Anchor::Centre, {0, Reach + 26}, {44, 44}});
    Art::AddImage(sign, "PlayersEdge", BadgePicture("TidePlayers", Art::PegLook::Player().coat),
                  {Anchor::Centre, {0, -Reach - 26}, {44, 44}});
    SceneObject& marker = AddRect(sign, "Marker", {Anchor::Centre, {}, {40, 40}});
    Art::AddImage(marker, "Knot", BadgePicture("TideKnot", Cream), Place::Fill());
    Image& arrow = Art::AddImage(
        marker, "Arrow",
        Sketch::Shared("TideArrow", 64,
                       [](Sketch& sketch) {
                           const Figure head = Figure::Polygon({{-0.8f, -0.4f}, {0, 0.6f}, {0.8f, -0.4f}});
                           sketch.Fill(head.Grown(0.15f), Ink).Fill(head, White);
                       }),
        {Anchor::Centre, {0, 44}, {42, 34}}, Green);
    arrow.Object().SetActive(false);
    sign.Add<PullSign>({._rules = rules,
                        ._rivals = rivals,
                        ._ownTeam = players,
                        ._marker = marker,
                        ._arrow = arrow,
                        ._reach = Reach,
                        ._ownStart = PlayersStart});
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
    SceneObject& hint = AddHint(canvas, "Tap fast! Keep the bar in the green");
    auto& input = AddTouchSurface(canvas).Add<TugOfWarInputManager>({._multiTouch = true, ._hint = hint});

    SceneObject& rig = root.AddChild("CameraRig");
    Camera& camera = AddGameCamera(rig, Views.behind.position, Vec3{}, Lens);
    camera.Object().SetLocalEuler(Views.behind.euler);
    camera.farClip = 900;
    camera.shadowsFrom = ShadowsFrom;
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
        BuildFloatingHats(*grounds.environment, rivals, RivalsLook, -1, grounds.water);
        BuildFloatingHats(*grounds.environment, players, Art::PegLook::Player(), 1, grounds.water);
    }
    hint.MoveToLast();

    const Ropes ropes = BuildFakeRopes(root, cutter);
    rig.Add<CameraRig>({._rivals = rivals,
                        ._players = players,
                        ._ropes = ropes,
                        ._rivalsFront = RivalsFront,
                        ._playersFront = PlayersFront,
                        ._startSpread = StartSpread,
                        ._drawBack = DrawBack,
                        ._pace = RigPace,
                        ._endAim = DangerAim,
                        ._endYaw = Views.danger.euler.y,
                        ._hangingMiddle = HangingMiddle});
    auto& rules = root.Add<TugOfWarGameplayManager>(
        {._levelList = std::move(levels),
         .Camera = camera.Object(),
         ._views = Views,
         ._rivalPullers = BuildTeam(rivals, false, input),
         ._ownPullers = BuildTeam(players, true, input),
         ._rivals = rivals,
         ._ownTeam = players,
         ._rope = rope,
         ._flag = BuildFlag(root),
         ._cutter = cutter,
         ._fakeRopes = ropes},
        LevelRulesSetup{._winSeconds = Tuning::FinishDelay, ._lossSeconds = Tuning::FinishDelay});
    BuildPullSign(canvas, rules, rivals, players);
    hint.MoveToLast();
    return root.Add<TugOfWarMinigameManager>(
        {._rules = rules}, {.camera = camera,
                            .canvas = canvas,
                            .render = {.shadowDistance = 60, .fog = {.enabled = true, .start = 140, .end = 520}},
                            .hasFailScreen = false});
}

}  // namespace
}  // namespace TugOfWar

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::TugOfWar>() {
    return {.LevelCount = std::size(TugOfWar::Tugs), .Build = TugOfWar::BuildGame};
}
