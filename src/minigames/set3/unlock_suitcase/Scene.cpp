/*
 * Assembles the game: the canvas, camera and room once, then for a level its trunk, timers,
 * tutorial, confetti and rules. Shared hands the common parts to BuildLevel, which looks up their
 * animators and detectors, so they must be built first. The parts meet by name, as triggers and
 * cues are strings made from the enums that the rules parse, and by position in the lists of
 * wheels and timers.
 */
#include "minigames/common/CameraShots.h"
#include "minigames/common/Stage.h"
#include "minigames/set3/unlock_suitcase/Levels.h"
#include "minigames/set3/unlock_suitcase/Room.h"
#include "minigames/set3/unlock_suitcase/Rules.h"
#include "minigames/set3/unlock_suitcase/Trunk.h"
#include "minigames/set3/unlock_suitcase/Tuning.h"

namespace UnlockSuitcase {
namespace {

using namespace Palette;
using Layout::Front;

const CameraShot RoomView{{0, 3.3f, -8.2f}, {0, 1.5f, 0}};
/// Close on a bank of wheels, with the card above them.
CameraShot BankView(float x) { return {{x, 2.2f, -3.9f}, {x, 1.6f, Front - 0.1f}}; }
const CameraShot DoorView{{0.9f, 3.7f, -8.6f}, {0.9f, 1.7f, 1.5f}};

Camera& BuildCamera(SceneObject& root) {
    // Each move holds its trigger, the shot to glide to, the time it takes and the cue raised on
    // arrival. Move1 goes to the bank at -BankX and Move2 to the one at +BankX. The cues steer the
    // rules: without CameraSet1 the first wheels would not be started.
    const CameraMove moves[] = {
        {NameOf(CameraKey::Move1), BankView(-Layout::BankX), 1.6f, NameOf(CameraCue::CameraSet1)},
        {NameOf(CameraKey::Move2), BankView(Layout::BankX), 1.1f, NameOf(CameraCue::CameraSet2)},
        {NameOf(CameraKey::End), DoorView, 1.3f, NameOf(CameraCue::EndComplete)},
    };
    return AddCameraShots(root, RoomView, moves, 50);
}

/// A countdown in a holder of its own, which shrinks it away: the pill's own scale pulses in its last seconds.
UnlockSuitcaseTimer& BuildTimer(Canvas& canvas, int stage) {
    // Holders 290 wide, centred at -180 and 180, leave a gap of 70: the first ends at -35 and the
    // second begins at 35.
    const float x = stage == 0 ? -180.0f : 180.0f;
    SceneObject& holder = AddRect(canvas.Object(), "Lock" + std::to_string(stage + 1),
                                  {Anchor::Top, {x, -Art::HudHeight - 200}, {290, 100}});
    TimeLimit& limit = AddClockTimeLimit(canvas, Place::Fill());
    // The clock is placed to fill its parent; keeping its local pose in the move below makes it
    // fill the holder instead of the canvas.
    limit.Object().SetParent(holder, Keep::LocalPose);
    Art::AddTitle(holder, "Name", "Lock " + std::to_string(stage + 1), 40, {Anchor::Bottom, {0, -34}, {240, 50}});
    return holder.Add<UnlockSuitcaseTimer>({._limit = limit});
}

struct Shared {
    Camera& camera;
    Canvas& canvas;
    Animator& door;
    SceneObject& hint;
};

UnlockSuitcaseLevel& BuildLevel(SceneObject& parent, const SuitcaseLevel& level, const Shared& shared) {
    SceneObject& stage = parent.AddChild("Lock");
    const Trunk trunk = BuildTrunk(stage, level.pool, shared.camera);
    Animator& door = shared.door;
    // Each animator is paired with the detector on its own object, so whatever builds a bank, the
    // key, the door or the lid has to put both there.
    auto& environment = stage.Add<EnvironmentAnims>(
        {._stage1Animator = trunk.banks[0],
         ._stage1AnimEventTriggerDetector = trunk.banks[0]->Object().Get<AnimEventTriggerDetector>(),
         ._stage2Animator = trunk.banks[1],
         ._stage2AnimEventTriggerDetector = trunk.banks[1]->Object().Get<AnimEventTriggerDetector>(),
         ._keyAnimator = trunk.key,
         ._keyAnimEventTriggerDetector = trunk.key->Object().Get<AnimEventTriggerDetector>(),
         ._doorAnimator = door,
         ._doorAnimEventTriggerDetector = door.Object().Get<AnimEventTriggerDetector>(),
         ._suitcaseAnimator = trunk.lid,
         ._suitcaseAnimEventTriggerDetector = trunk.lid->Object().Get<AnimEventTriggerDetector>()});
    // From and to are both the first wheel, as the gesture to show is a tap in place and not a
    // drag.
    auto& tutorial = stage.Add<EasyTutorialHandler>({{{.RenderingCamera = shared.camera,
                                                       .FromObject = trunk.wheels[0]->Object(),
                                                       .ToObject = trunk.wheels[0]->Object()}}});
    Emitter& confetti = Art::AddEffect(stage, Art::Effect::Confetti, {Layout::DoorAt + Vec3{0, 0.2f, -1.2f}, {}, 1.3f});
    // The timers are listed in stage order, because the rules stop and dispose of them by index: 0
    // for the first stage, 1 for the second.
    return stage.Add<UnlockSuitcaseLevel>(
        {._allPossibilities = level.pool,
         ._wheels = trunk.wheels,
         ._card = trunk.card,
         ._cameraAnimator = shared.camera.Object().Get<Animator>(),
         ._cameraAnimEventTriggerDetector = shared.camera.Object().Get<AnimEventTriggerDetector>(),
         ._tutorial = tutorial,
         ._timers = {BuildTimer(shared.canvas, 0), BuildTimer(shared.canvas, 1)},
         ._environmentAnims = environment,
         ._lock = trunk.lock,
         ._timeUp = AddCallout(shared.canvas.Object(), "TimeUp", {Anchor::Centre, {0, -600}, {700, 140}}),
         ._confetti = confetti,
         ._hint = shared.hint});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("UnlockSuitcase");
    Canvas& canvas = AddGameCanvas(root);
    Art::AddRibbon(canvas.Object(), "Goal", "Open the trunk", Plum,
                   {Anchor::Top, {0, -Art::HudHeight - 70}, {760, 120}});
    SceneObject& hint = AddHint(canvas, "Tap a wheel to turn it to the sign above it");
    Camera& camera = BuildCamera(root);
    Animator& door = BuildRoom(root);
    // The lambda below captures this by copy, so its references stay bound to the scene's objects
    // after this function returns; a capture by reference would dangle.
    const Shared shared{camera, canvas, door, hint};
    return root.Add<UnlockSuitcaseMinigameManager>(
        {._levels = LevelsFor(Levels,
                              [shared](SceneObject& level, const SuitcaseLevel& row) -> UnlockSuitcaseLevel& {
                                  return BuildLevel(level, row, shared);
                              })},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 18}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace UnlockSuitcase

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::UnlockSuitcase>() {
    // The count follows the Levels table, which has three rows, so a further pool needs no change
    // here.
    return {.LevelCount = int(std::size(UnlockSuitcase::Levels)), .Build = UnlockSuitcase::BuildGame};
}
