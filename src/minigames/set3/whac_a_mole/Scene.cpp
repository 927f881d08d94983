/*
 * Builds the fairground scene and wires it to the rules. `BuildGame` makes what the levels share:
 * camera, canvas, bar, hint, blocker, ribbon, mallet and confetti. `BuildLevel` then turns one
 * `Board` into holes with dolls and a level manager that drives them. Timing lives in the clips
 * made here: the mallet's cues end a strike, and a doll's rise clip lasts until she turns cross.
 * Those moments have to agree with what `WhacAMoleHammerController` and `CrossDoll` wait for.
 */
#include "minigames/common/Stage.h"
#include "minigames/set3/whac_a_mole/Levels.h"
#include "minigames/set3/whac_a_mole/Rules.h"
#include "minigames/set3/whac_a_mole/Tuning.h"

namespace WhacAMole {
namespace {

using namespace Palette;
using namespace Tuning;

// High up and on the -z side, looking down toward +z, so a board's first row lies farthest from
// the player.
const Vec3 CameraAt{0, 6.2f, -6.9f};
const Vec3 CameraAim{0, 1.1f, 0.5f};
constexpr float CabinetHalfWidth = 2.1f;
constexpr float CabinetDepth = 4.3f;
constexpr float BoardThickness = 0.16f;
constexpr float BackWallZ = 6;
/// Of the doll's parts in her own space, which is scaled: how far down she waits, out of sight under the board.
constexpr float SunkY = -Art::Keeper::Height - 0.3f;

/// A hole's place on the board from its row, counted from the far one, and its column.
Vec3 HoleAt(std::size_t row, std::size_t column) {
    // Centred for a grid of three by three: row 0, column 0 is the far left hole, and row 1,
    // column 1 stands at the middle of the board.
    return {(float(column) - 1) * HoleSpacing, BoardTop, (1 - float(row)) * HoleSpacing};
}

/// The painted cabinet whose top the holes are cut in, on a rug of grass.
void BuildCabinet(SceneObject& root) {
    SceneObject& cabinet = root.AddChild("Cabinet");
    // Leaves room for the board, so that its upper face ends up exactly at `BoardTop`, where
    // `HoleAt` puts the holes.
    const float height = BoardTop - BoardThickness;
    Art::Add(cabinet, Art::Box{{2 * CabinetHalfWidth, height, CabinetDepth}, 0.06f},
             Material{Blue, Pattern::Stripes(Lighter(Blue, 0.25f), 0.35f)}, {{0, height / 2, 0}});
    Art::Add(cabinet, "Board", Art::Box{{2 * CabinetHalfWidth + 0.2f, BoardThickness, CabinetDepth + 0.2f}, 0.05f},
             Art::Timber(Lighter(Wood, 0.15f), 0.25f, 0.6f), {{0, BoardTop - BoardThickness / 2, 0}});
    // A brass rim along the board's front edge and bulbs along its sides.
    Art::Add(cabinet, Art::Box{{2 * CabinetHalfWidth + 0.3f, 0.12f, 0.12f}, 0.05f}, Brass,
             {{0, BoardTop - 0.06f, -CabinetDepth / 2 - 0.12f}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::AddBulbs(cabinet, {side * (CabinetHalfWidth + 0.02f), BoardTop + 0.04f, -CabinetDepth / 2 + 0.2f},
                      {side * (CabinetHalfWidth + 0.02f), BoardTop + 0.04f, CabinetDepth / 2 - 0.2f}, 6, 0.07f);
    }
    AddFairGround(root);
}

/// The stall around the cabinet: a striped back wall under an awning, poles, bunting and balloons.
void BuildStall(SceneObject& root) {
    SceneObject& stall = root.AddChild("Stall");
    const Material canvas = Material{Cream, Pattern::Stripes(Coral, 0.5f)}.Matte();
    Art::Add(stall, Art::Box{{9, 3.2f, 0.2f}, 0.03f}, canvas, {{0, 1.6f, BackWallZ}});
    Art::Add(stall, Art::Box{{9, 0.5f, 0.1f}, 0.03f}, Material{Plum, Pattern::Band(Cream, 0.8f, 0.9f)},
             {{0, 0.25f, BackWallZ - 0.12f}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::AddPole(stall, 4.4f, Brass, {{side * 4.4f, 0, BackWallZ - 0.3f}});
        Art::AddBalloons(stall, {Palette::Sun, Mint, Palette::Sky}, {{side * 3.6f, 3.2f, BackWallZ - 0.5f}, {}, 0.8f});
    }
    Art::AddBunting(stall, {-4.4f, 4.2f, BackWallZ - 0.4f}, {4.4f, 4.2f, BackWallZ - 0.4f}, 0.7f, 0.5f);
    SceneObject& sign = stall.AddChild("Sign", {{0, 2.3f, BackWallZ - 0.15f}});
    Art::Add(sign, Art::Box{{3.2f, 1, 0.12f}, 0.3f}, Material{Plum}.Gloss(0.3f));
    // Smaller by 0.1 on each side and 0.02 proud of the plum panel, which is left showing as a
    // border.
    Art::Add(sign, Art::Box{{3.0f, 0.8f, 0.1f}, 0.25f}, Material{Palette::Sun, Pattern::Dots(Cream, 0.35f, 0.06f)},
             {{0, 0, -0.03f}});
    const Art::Prop props[] = {
        {Art::Prop::Kind::Tent, Mint, {{-6.5f, 0, 12}, {0, 20, 0}, 1.4f}},
        {Art::Prop::Kind::Tent, Palette::Sky, {{6.8f, 0, 13}, {0, -20, 0}, 1.4f}},
        {Art::Prop::Kind::BigWheel, {}, {{1.5f, 0, 26}, {}, 1.5f}},
        Art::MintHill({-14, 0, 40}, 14, 5),
        Art::GrassHill({14, 0, 44}, 16, 6),
        Art::CloudAt({-6, 13, 40}, 2),
        Art::CloudAt({7, 15, 46}, 2.4f),
        {Art::Prop::Kind::Tree, Grass, {{-4.5f, 0, -2}, {}, 1.1f}},
        {Art::Prop::Kind::Tree, Mint, {{4.6f, 0, -1.5f}, {}, 1.2f}},
        {Art::Prop::Kind::Lollipop, Coral, {{-3.6f, 0, -3.4f}, {}, 1}},
        {Art::Prop::Kind::Lollipop, Blue, {{3.7f, 0, -3.2f}, {}, 1}},
    };
    Art::AddProps(stall, props);
}

/// The toy mallet, hidden until it strikes: its head lands where its object is put.
WhacAMoleHammerController& BuildHammer(SceneObject& root) {
    SceneObject& hammer = root.AddChild("Hammer");
    SceneObject& model = hammer.AddChild("Mallet");
    // The swing turns about the end of the handle, which the player holds from over the board's front edge.
    const Vec3 grip{0.55f, 0.9f, -1.5f};
    // The distance from the grip to the hammer's origin, about 1.83. The head is put this far
    // along the swing's forward axis, which `LookAt` points at that origin, so in the pose built
    // here it rests exactly where `MoveToPos` puts the object.
    const float reach = Length(grip);
    SceneObject& swing = model.AddChild("Swing", {grip});
    // The swing needs its place at the grip before this, as the direction is taken from there.
    swing.LookAt(hammer.Position());
    Art::AddRod(swing, {0, 0, 0}, {0, 0, reach - 0.2f}, 0.07f, Art::Timber(Wood));
    Art::Add(swing, Art::Ball{0.1f}, Coral, {{0, 0, -0.05f}});
    // The quarter roll lays the head's cylinder across the handle, so that it strikes with its
    // side.
    SceneObject& head = swing.AddChild("Head", {{0, 0, reach}, {0, 0, 90}});
    Art::Add(head, Art::Cylinder{0.26f, 0.68f, 0.08f}, Material{Coral, Pattern::Band(Cream, 0.3f, 0.38f)}.Gloss(0.5f));
    Art::Add(head, Art::Cylinder{0.27f, 0.1f, 0.03f}, Cream, {{0, 0.29f, 0}});
    Art::Add(head, Art::Cylinder{0.27f, 0.1f, 0.03f}, Cream, {{0, -0.29f, 0}});
    // The mallet falls from -70 degrees, dips 4 past level as it lands, rests until 0.2 s and
    // lifts away. The fixed keys at 0.12 and 0.2 need `StrikeLandSeconds` to stay below the first
    // and `StrikeSeconds` above the second, or the curve would run backward in time.
    const Clip down =
        Clip{}
            .On("Mallet/Swing")
            .Pitch(Curve::Linear({{0, -70}, {StrikeLandSeconds, 4}, {0.12f, 0}, {0.2f, 0}, {StrikeSeconds, -45}}))
            .At(StrikeLandSeconds, NameOf(HammerCue::Landed))
            .At(StrikeSeconds, NameOf(HammerCue::Lifted));
    auto& animator = hammer.Add<Animator>();
    // The same -70 degrees as the first key of the strike, so with no fade the mallet doesn't jump
    // when the strike begins.
    animator.StartIn(HammerKey::Raised, Clip{}.On("Mallet/Swing").Pitch(-70), {.fade = 0})
        .OnTrigger(HammerKey::Down, down, {.fade = 0});
    auto& controller = hammer.Add<WhacAMoleHammerController>({._animator = animator, ._model = model});
    // Stars fly where it lands.
    controller.Landed.Add(&root, [&root](Vec3 at) { Art::PlayEffect(root, Art::Effect::Sparks, at, 0.45f); });
    return controller;
}

/// Up out of the hole with a bounce, a slow look about, and a tremble from the moment she starts to fret.
Clip RiseClip(float crossSeconds) {
    const float fret = crossSeconds - CrossDoll::FretSeconds;
    // She holds still until she is up, leans to -4 degrees and over to 4 as the fret begins. The
    // key times must rise, so `fret` has to come more than 0.4 s after `RiseSeconds`; a short
    // `crossSeconds` would break that.
    std::vector<Curve::Key> roll{{0, 0}, {RiseSeconds + 0.2f, 0}, {(RiseSeconds + fret) / 2, -4}, {fret, 4}};
    // One key each 0.08 s, with the side chosen by how many keys there are: the fifth goes to -8,
    // the sixth to 8, and so on. Stopping short of `crossSeconds` leaves that time free for the
    // closing key at 0.
    for (float at = fret + 0.08f; at < crossSeconds; at += 0.08f) roll.push_back({at, roll.size() % 2 ? 8.0f : -8.0f});
    roll.push_back({crossSeconds, 0});
    // Runs 0.2 s beyond `crossSeconds`, so the cross moment falls inside the clip and not on its
    // very end.
    return Clip{}
        .On("Body")
        .Y({{0, SunkY}, {RiseSeconds, 0.15f}, {RiseSeconds + 0.1f, 0}})
        .Roll(Curve(std::move(roll)))
        .Lasting(crossSeconds + 0.2f);
}

/// A hole in the board with its doll in it, waiting underneath.
WhacAMoleDollBehaviour& BuildHole(SceneObject& board, std::string name, Vec3 at, float crossSeconds) {
    SceneObject& hole = board.AddChild(name, {at + Vec3{0, 0.005f, 0}});
    // The board is a solid box: a dark disc and a brass ring laid on it make the hole, and the
    // doll comes up through them.
    Art::Add(hole, Art::Cylinder{HoleRadius, 0.02f, 0.01f}, Material{Darker(Plum, 0.55f)}.Matte());
    Art::Add(hole, Art::Ring{HoleRadius + 0.02f, 0.05f}, Brass);

    const CrossDollClips clips{
        .waiting = Clip{}.On("Body").Y(SunkY),
        .up = RiseClip(crossSeconds),
        .crossAt = crossSeconds,
        .away = Clip{}.On("Body").Y({{0, 0}, {SinkSeconds, SunkY}}),
    };
    CrossDoll& doll = AddCrossDoll(hole, "Doll", {{}, {0, 180, 0}, DollScale}, clips);
    // Hung on the doll's object and not on the "Body" that the clips move, so the mallet aims at
    // the same height whether she is still rising or already up.
    SceneObject& strikeAt = doll.Object().AddChild("HammerPos", {{0, Art::Keeper::Height + 0.35f, 0}});
    return hole.Add<WhacAMoleDollBehaviour>({._doll = doll, .HammerPos = strikeAt});
}

// What the levels use but don't own. It holds references, so a copy still points to the same bar,
// mallet and blocker.
struct Shared {
    Ref<WhacAMoleHammerController> hammer;
    Ref<SceneObject> inputBlocker;
    Ref<Panel> bar;
    Ref<Label> count;
    Ref<Animator> ribbon;
    Ref<SceneObject> hint;
    Ref<Emitter> confetti;  ///< Bursts over the board at a win.
};

/// One level: the holes of its board, each with a doll, and the rules that play them.
WhacAMoleLevelManager& BuildLevel(SceneObject& parent, const Board& board, const Shared& shared) {
    SceneObject& level = parent.AddChild("Level");
    std::vector<Ref<WhacAMoleDollBehaviour>> dolls;
    for (std::size_t row = 0; row < board.rows.size(); ++row) {
        for (std::size_t column = 0; column < board.rows[row].size(); ++column) {
            if (board.rows[row][column] != 'o') continue;
            WhacAMoleDollBehaviour& doll =
                BuildHole(level, "Hole" + std::to_string(dolls.size()), HoleAt(row, column), board.crossSeconds);
            // The first hit shows that the player has understood, so the hint goes; later hits
            // hide it again to no effect.
            doll.OnGotHit.Add(&level, [hint = shared.hint](SceneObject&) { hint->SetActive(false); });
            dolls.emplace_back(doll);
        }
    }
    // The label is shared between levels, so it is set to this board's target before the first
    // hit, after which `Progress` writes it.
    shared.count->text = fmt::format("0/{}", board.targetHitCount);
    auto& rules = level.Add<WhacAMoleLevelManager>({._dollBehaviours = std::move(dolls),
                                                    ._hammerController = shared.hammer,
                                                    ._targetHitCount = board.targetHitCount,
                                                    ._inputBlocker = shared.inputBlocker,
                                                    ._image = shared.bar,
                                                    ._remainingText = shared.count,
                                                    ._canvasAnimator = shared.ribbon},
                                                   {._winSeconds = WinSeconds, ._lossSeconds = LossSeconds});
    PlayWhenWon(rules, *shared.confetti);
    return rules;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("WhacAMole");
    Camera& camera = AddGameCamera(root, CameraAt, CameraAim, 50);
    Canvas& canvas = AddGameCanvas(root);
    const Art::ProgressBar bar =
        Art::AddProgressBar(canvas.Object(), "Hits", Mint, {Anchor::Top, {0, -Art::HudHeight - 70}, {620, 96}});
    SceneObject& hint = AddHint(canvas, "Bonk each doll before she gets cross");
    SceneObject& blocker = AddTouchSurface(canvas);
    // It must start off. It is lowered by `Turn`, which runs only after a strike, so a blocker
    // that was up from the start would swallow the tap that brings the first strike.
    blocker.SetActive(false);
    Animator& ribbon = AddLossRibbon(canvas, "Too slow!", {Anchor::Centre, {0, 420}, {700, 150}});

    BuildCabinet(root);
    BuildStall(root);
    const Shared shared{.hammer = BuildHammer(root),
                        .inputBlocker = blocker,
                        .bar = bar.fill,
                        .count = bar.text,
                        .ribbon = ribbon,
                        .hint = hint,
                        .confetti = Art::AddEffect(root, Art::Effect::Confetti, {{0, BoardTop, 0.5f}, {}, 1.4f})};
    // `shared` is captured by value because the levels are built through this function after
    // `BuildGame`'s own variables may be gone.
    const auto buildLevel = [shared](SceneObject& game, const Board& board) -> WhacAMoleLevelManager& {
        return BuildLevel(game, board, shared);
    };
    return root.Add<WhacAMoleMinigameManager>(
        {._levels = LevelsFor(Boards, buildLevel)},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 18, .fogFrom = 30, .fogTo = 80})});
}

}  // namespace
}  // namespace WhacAMole

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::WhacAMole>() {
    using namespace WhacAMole;
    // Counted from the same `Boards` that `LevelsFor` is given, so adding a board there adds a
    // level here too.
    return {.LevelCount = int(std::size(Boards)), .Build = BuildGame};
}
