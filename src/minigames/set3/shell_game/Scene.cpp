/*
 * Builds the scene of the game: the camera's shots, the booth, the touch surface and, for a level,
 * the covers and the hands that shuffle them. `BuildGame` makes what the levels share and passes
 * it on in `Shared`; `BuildLevel` turns one row of `Levels` into objects, clips and the components
 * that run them. The clips find what they move by name, so the names of the children and the paths
 * in the clips have to agree. Cues in the clips tell the game's components when a movement has got
 * far enough.
 */
#include <numeric>

#include "art/Hand.h"
#include "art/Keeper.h"
#include "minigames/common/CameraShots.h"
#include "minigames/common/Shuffle.h"
#include "minigames/common/Stage.h"
#include "minigames/set3/shell_game/Booth.h"
#include "minigames/set3/shell_game/LevelManager.h"
#include "minigames/set3/shell_game/Levels.h"
#include "minigames/set3/shell_game/Tuning.h"

namespace MiniGames::ShellGame_Minigame::ShellGameScripts {
namespace {

using namespace Palette;
using namespace Layout;
using namespace Tuning;

// Each shot pairs the place of the camera with the point it looks at. It looks from negative
// towards positive z, so "back" in this scene means a larger z.
const CameraShot Outside{{0, 3.2f, -15}, {0, 0.6f, 0}};
const CameraShot TableView{{0, 6.6f, -7.6f}, {0, -0.1f, 0.9f}};
const CameraShot DoorView{{0, 3.4f, -1.6f}, {0, 0.4f, WallZ}};
constexpr float EnterSeconds = 1.5f;
constexpr float ExitSeconds = 1.3f;

const Vec3 LeftRest{-1.9f, 1.5f, 1.6f};
const Vec3 RightRest{1.9f, 1.5f, 1.6f};
constexpr float Grip = CoverHeight + 0.05f;  ///< Of the hands' palms over the table as they hold a cover.
constexpr float Arc = 0.95f;                 ///< How far in front of and behind the others two covers pass.
constexpr float LiftHeight = 1.0f;           ///< Of the covers as they first show what they hold.
const Color CoverColor = Coral;
constexpr float DollScale = 0.2f;  ///< Small enough that nothing of her shows round her cover.

Camera& BuildCamera(SceneObject& root) {
    const CameraMove moves[] = {
        {NameOf(CameraKey::Enter), TableView, EnterSeconds, "Entered"},
        {NameOf(CameraKey::Exit), DoorView, ExitSeconds, "AtDoor"},
    };
    return AddCameraShots(root, Outside, moves, 50);
}

/// A striped cup turned over on the table. Its shell tips up about its back rim on `Open` and comes down again.
Animator& BuildShell(SceneObject& cover, Color color) {
    // Two nested objects, because two animators move the cup: the table's raises `Lift` in the
    // first shuffle, and the cover's own tips `Shell`. Neither overwrites what the other sets.
    SceneObject& lift = cover.AddChild("Lift");
    SceneObject& shell = lift.AddChild("Shell", {{0, 0, CoverRadius}});
    const float r = CoverRadius, h = CoverHeight;
    // `Shell` has its origin at the back rim, which makes that the axis of the tipping. Each piece
    // is therefore set back by `-r`, which brings the cup's middle over the cover's own origin
    // again.
    Art::Add(shell, Art::Lathe{{{0, 0}, {r, 0}, {r * 0.97f, h * 0.1f}, {r * 0.72f, h * 0.88f}, {r * 0.6f, h}, {0, h}}},
             Material{color, Pattern::Stripes(Cream, 0.12f, Axis::Up)}.Gloss(0.7f), {{0, 0, -r}});
    Art::Add(shell, Art::Ring{r * 0.98f, 0.04f}, Material{Brass}.Gloss(0.9f), {{0, 0.04f, -r}});
    Art::Add(shell, Art::Ball{r * 0.22f}, Material{Brass}.Gloss(0.9f), {{0, h + 0.05f, -r}});
    auto& animator = cover.Add<Animator>();
    // Open in a quarter of a second, held until 1.15, shut at 1.45. The small rise goes with the
    // tilt and keeps the same times, so the cup lands as it closes.
    animator.StartIn(CoverKey::Shut, Clip{})
        .OnTrigger(CoverKey::Open,
                   Clip{}
                       .On("Lift/Shell")
                       .Pitch({{0, 0}, {0.25f, 62}, {1.15f, 62}, {1.45f, 0}})
                       .Y({{0, 0}, {0.25f, 0.25f}, {1.15f, 0.25f}, {1.45f, 0}}),
                   {.fade = 0});
    return animator;
}

ShellGameDoll& BuildDoll(SceneObject& cover) {
    Art::Keeper& keeper = Art::AddKeeper(cover, "Doll", {{0, 0.02f, 0}, {0, 180, 0}, DollScale});
    auto& animator = keeper.Object().Add<Animator>();
    animator.StartIn(DollKey::Hidden, Clip{})
        .OnTrigger(DollKey::Win,
                   Clip{}
                       .On("Body")
                       .Y({{0, 0}, {0.15f, 0.5f}, {0.3f, 0}, {0.45f, 0.4f}, {0.6f, 0}, {0.75f, 0.3f}, {0.9f, 0}})
                       .Roll(Curve::Swing(-8, 8, 0.3f))
                       .On("Head")
                       .Yaw({{0, 0}, {0.2f, 25}, {0.4f, -25}, {0.6f, 25}, {0.8f, -25}, {1, 0}})
                       .On("ArmL")
                       .Roll({{0, 0}, {0.2f, 140}, {1, 140}})
                       .On("ArmR")
                       .Roll({{0, 0}, {0.2f, -140}, {1, -140}})
                       .At(1.1f),
                   {.fade = 0.05f});
    auto& detector = keeper.Object().Add<AnimEventTriggerDetector>();
    return keeper.Object().Add<ShellGameDoll>({._animator = animator, ._animMoveTime = 0.35f, ._detector = detector});
}

ShellGameSelectObject& BuildCover(SceneObject& objects, int index, Vec3 place, HoldType hold, int keyPart,
                                  const ShellLevel& level, const KeyBoard& board) {
    // The shuffle clips look for this name, "Cup" and the index, so it has to change together with
    // the path in `AnimateShuffles`.
    SceneObject& cover = objects.AddChild("Cup" + std::to_string(index), {place});
    // The covers are all alike: which one hides what can only be followed by eye.
    Animator& animator = BuildShell(cover, CoverColor);
    SceneObject& shown = cover.AddChild("Shown", {{0, 1.55f, -0.35f}});
    // The collider belongs to the cover and not to the shell, so it stays upright on the table
    // while the shell tips. It is a tenth wider than the cup.
    cover.Add<Collider>(
        {.volume = Volume::Cylinder(CoverRadius * 1.1f, CoverHeight), .centre = {0, CoverHeight / 2, 0}});
    SelectSetup setup{.objectHold = hold, ._animator = animator, ._keyAnimStartPos = shown};
    if (hold == HoldType::Doll) {
        setup._doll = BuildDoll(cover);
    } else {
        // Set for an empty cover too, since it also gets a part below; `objectHold` is what tells
        // the two apart.
        setup._hasKey = true;
        // `keyPart` is -1 for an empty cover, which borrows part and slot 0 to have valid ones.
        // For a real part the number has to stay below the count of slots on the board, so a table
        // may not hold more key parts than the board has slots for.
        SceneObject& part = AddKeyPart(cover, std::max(keyPart, 0), level.keyCount, {{0, 0.08f, 0}, {-20, 0, 0}});
        setup._key = part.Add<ShellGameKey>(
            {._keySlot = board.slots[std::size_t(std::max(keyPart, 0))], ._keyFillMat = KeyBrass()});
        // An empty cover hides a key part too, taken before the game begins: it shows nothing.
        if (hold == HoldType::None) part.SetActive(false);
    }
    return cover.Add<ShellGameSelectObject>(std::move(setup));
}

/// The shuffles of a table: `Start` first lifts every cover to show what it holds.
void AnimateShuffles(Animator& animator, const ShellLevel& level, std::span<const Vec3> places) {
    // Which cover stands at which place, beginning with each at its own. The calls of
    // `ShuffleClip` below share this one list, so their order matters: start, second, third, and
    // last the one that undoes the two before it.
    std::vector<int> arrangement(places.size());
    std::iota(arrangement.begin(), arrangement.end(), 0);
    const ShuffleLook pace{
        .reachSeconds = level.reachSeconds, .swapSeconds = level.swapSeconds, .arc = Arc, .grip = Grip};
    ShuffleLook first = pace;
    // Only the first shuffle waits; the others use `pace` as it is. The hands set off after 1.6
    // seconds, when the covers are down again.
    first.delay = StartShowSeconds;
    Clip start = ShuffleClip(places, arrangement, level.start, LeftRest, RightRest, first, "Shuffled");
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Up by 0.35 seconds, held until 1.3 and down at 1.6, the very moment the delay above runs
        // out. Both ends hang on `StartShowSeconds`, which has to stay well above 0.65 or these
        // keys would fall out of order.
        start.On("Cup" + std::to_string(i) + "/Lift")
            .Y({{0, 0}, {0.35f, LiftHeight}, {StartShowSeconds - 0.3f, LiftHeight}, {StartShowSeconds, 0}});
    }
    Clip second = ShuffleClip(places, arrangement, level.second, LeftRest, RightRest, pace, "Shuffled");
    Clip third = ShuffleClip(places, arrangement, level.third, LeftRest, RightRest, pace, "Shuffled");
    // A swap undoes itself, so playing the swaps backwards, the third shuffle's before the
    // second's, restores the arrangement. On the first table the list becomes {1, 2}, {0, 1}, {1,
    // 2}, {0, 1}, {0, 2}: covers A B C stand as A C B after both shuffles, and these five swaps
    // bring back A B C.
    std::vector<CupSwap> undo(level.third.rbegin(), level.third.rend());
    undo.insert(undo.end(), level.second.rbegin(), level.second.rend());
    Clip one = ShuffleClip(places, arrangement, undo, LeftRest, RightRest, pace, "Shuffled");
    animator.StartIn(ShuffleKey::Still, Clip{})
        .OnTrigger(ShuffleKey::Start, start, {.fade = 0})
        .OnTrigger(ShuffleKey::Shuffle1, one, {.fade = 0})
        .OnTrigger(ShuffleKey::Shuffle2, second, {.fade = 0})
        .OnTrigger(ShuffleKey::Shuffle3, third, {.fade = 0});
}

struct Shared {
    Camera& camera;
    Canvas& canvas;
    Animator& door;
    SceneObject& booth;
    SceneObject& tapToStart;
    ShellGameInput& input;
};

ShellGameLevelManager& BuildLevel(SceneObject& parent, const ShellLevel& level, const Shared& shared) {
    SceneObject& table = parent.AddChild("Covers");
    const KeyBoard board = BuildKeyBoard(shared.booth, level.keyCount);
    std::vector<Vec3> places;
    // Centres the row on the table's origin: three covers with a gap of 1.45 stand at -1.45, 0 and
    // 1.45. The row needs at least one cover, as the size is unsigned and would wrap below zero.
    const float first = -level.gap * float(level.covers.size() - 1) / 2;
    for (std::size_t i = 0; i < level.covers.size(); ++i) places.push_back({first + level.gap * float(i), 0, 0});
    std::vector<Ref<ShellGameSelectObject>> covers;
    int keyPart = 0;
    for (std::size_t i = 0; i < level.covers.size(); ++i) {
        const HoldType hold = level.covers[i];
        // Numbers the key parts from the left and skips the other covers: key, empty, doll, key
        // gives 0, -1, -1, 1.
        const int part = hold == HoldType::KeyPart ? keyPart++ : -1;
        covers.push_back(BuildCover(table, int(i), places[i], hold, part, level, board));
    }
    // The hands start at the same rests that the shuffle clips are built with, so they do not jump
    // as a clip begins. They are children of the table, next to the covers, where its animator can
    // reach them.
    Art::AddRimHand(table, "LeftHand", {.cuff = Coral, .sleeve = Plum, .left = true}, {LeftRest, {}, 0.75f});
    Art::AddRimHand(table, "RightHand", {.cuff = Coral, .sleeve = Plum}, {RightRest, {}, 0.75f});
    auto& animator = table.Add<Animator>();
    AnimateShuffles(animator, level, places);
    auto& detector = table.Add<AnimEventTriggerDetector>();
    auto& objects =
        table.Add<ShellGameObjectsManager>({._objects = covers, ._animator = animator, ._detector = detector});
    Emitter& confetti = Art::AddEffect(table, Art::Effect::Confetti, {{0, FloorY, WallZ - 0.8f}, {}, 1.2f});
    return table.Add<ShellGameLevelManager>({._manager = objects,
                                             ._input = shared.input,
                                             ._keyCount = level.keyCount,
                                             ._camDetector = shared.camera.Object().Get<AnimEventTriggerDetector>(),
                                             ._camAnimator = shared.camera.Object().Get<Animator>(),
                                             ._doorAnimator = shared.door,
                                             ._keyUiObject = board.board,
                                             ._tapToStart = shared.tapToStart,
                                             ._confetti = confetti});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("ShellGame");
    Canvas& canvas = AddGameCanvas(root);
    Art::AddRibbon(canvas.Object(), "Goal", "Find the parts of the key", Plum,
                   {Anchor::Top, {0, -Art::HudHeight - 70}, {780, 120}});
    SceneObject& tapToStart = AddHint(canvas, "Tap to start, and follow the key", "TapToStart");
    tapToStart.SetActive(false);
    auto& input = AddTouchSurface(canvas).Add<ShellGameInput>();
    Camera& camera = BuildCamera(root);
    SceneObject& booth = root.AddChild("Stage");
    Animator& door = BuildBooth(booth);
    // Holds references to objects of the scene, not to locals of this function. The level builder
    // below captures it by value, so it can still be called after `BuildGame` has returned.
    const Shared shared{camera, canvas, door, booth, tapToStart, input};
    return root.Add<ShellGameMinigameManager>(
        {._levels = LevelsFor(Levels,
                              [shared](SceneObject& level, const ShellLevel& row) -> ShellGameLevelManager& {
                                  return BuildLevel(level, row, shared);
                              })},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 20}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::ShellGame>() {
    using namespace MiniGames::ShellGame_Minigame::ShellGameScripts;
    // The count follows the table of levels, so a new row there needs no change here.
    return {.LevelCount = int(std::size(Levels)), .Build = BuildGame};
}
