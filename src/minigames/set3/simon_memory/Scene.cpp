/*
 * Builds the game's scene and hands its parts to the rules. BuildGame makes the canvas, camera,
 * booth, buttons and progress circles first, since the sequencer, the timer and then the rules
 * take references to them, and the game manager takes the rules last. The camera's moves and cue
 * are named from the same enums that the rules trigger and parse, so the two sides must keep to
 * them. PrefabOf offers the level count and BuildGame as the way in.
 */
#include "art/Icons.h"
#include "minigames/common/CameraShots.h"
#include "minigames/common/Stage.h"
#include "minigames/set3/simon_memory/Booth.h"
#include "minigames/set3/simon_memory/Rules.h"
#include "minigames/set3/simon_memory/Tuning.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {
namespace {

using namespace Palette;
using namespace Tuning;

const CameraShot ButtonsView{{0, 6.2f, -5.6f}, {0, 1.0f, 0.2f}};
const CameraShot LeanView{{0, 5.5f, -4.3f}, {0, 1.0f, 0.4f}};
const CameraShot DoorsView{{0, 2.8f, -6.2f}, {0, 2.3f, 4.5f}};

constexpr float CircleSize = 96;
constexpr float CircleGap = 110;  ///< From one circle's middle to the next.
// Both heights are counted from the top edge, below the height kept for the HUD.
constexpr float ProgressY = -Art::HudHeight - 215;
constexpr float CountdownY = -Art::HudHeight - 330;

Camera& BuildCamera(SceneObject& root) {
    // Only LookUp carries a cue: OpenDoors waits for it, and without it the win would never
    // finish.
    const CameraMove moves[] = {
        {NameOf(CameraKey::Lean), LeanView, GlideSeconds},
        {NameOf(CameraKey::Back), ButtonsView, GlideSeconds},
        {NameOf(CameraKey::LookUp), DoorsView, LookUpSeconds, NameOf(CameraCue::AtDoors)},
    };
    return AddCameraShots(root, ButtonsView, moves, 50);
}

TexturePtr EmptyMark() {
    return Sketch::Shared("SimonMemoryEmpty", 64, [](Sketch& sketch) { sketch.Fill(Figure::Circle({}, 0.3f), White); });
}

CircleGroup BuildCircles(SceneObject& canvas, std::string name, int count, float x) {
    SceneObject& group =
        AddRect(canvas, std::move(name), {Anchor::Top, {x, ProgressY}, {CircleGap * float(count), CircleSize}});
    CircleGroup made{group, {}};
    for (int i = 0; i < count; ++i) {
        // Centres the row on the group: three circles stand at -110, 0 and 110, two at -55 and 55.
        const float at = (float(i) - float(count - 1) / 2) * CircleGap;
        SceneObject& plate =
            Art::AddPlate(group, "Circle", Cream, {Anchor::Centre, {at, 0}, Vec2{CircleSize}}).Object();
        made.Circles.push_back(Art::AddImage(plate, "Mark", EmptyMark(),
                                             {Anchor::Centre, {0, 3}, Vec2{CircleSize * 0.7f}}, Lighter(Ink, 0.7f)));
    }
    return made;
}

ColorMemoryUIManager& BuildProgress(Canvas& canvas) {
    SceneObject& progress = AddRect(canvas.Object(), "Progress");
    const CircleGroup first = BuildCircles(progress, "FirstTriple", 3, 0);
    // Placed where the row continues once the first group has slid: that group's last circle then
    // stands at -40, and this one's centre of 125 puts its first circle at 70, one gap of 110
    // further on.
    const CircleGroup second = BuildCircles(progress, "SecondDouble", 2, CircleSlide + 2.5f * CircleGap);
    // The paints and marks must follow the order of MemoryColor, whose value is their index, and
    // _default matches the colour BuildCircles gives, so emptied circles look as they did at
    // first.
    return progress.Add<ColorMemoryUIManager>(
        {.FirstTriple = first,
         .SecondDouble = second,
         ._default = Lighter(Ink, 0.7f),
         ._colors = {PaintOf(MemoryColor::Blue), PaintOf(MemoryColor::Green), PaintOf(MemoryColor::Yellow)},
         ._marks = {MarkOf(MemoryColor::Blue), MarkOf(MemoryColor::Green), MarkOf(MemoryColor::Yellow)},
         ._empty = EmptyMark()});
}

// Makes a hidden sign with the same place and size as the countdown, so the rules can show one in
// place of the other. It pops in from 0.3 of its size, overshoots to 1.15 and settles at 1 after
// 0.3 seconds.
SceneObject& BuildSign(Canvas& canvas, std::string name, TexturePtr picture, Color color) {
    SceneObject& sign =
        Art::AddPlate(canvas.Object(), std::move(name), Cream, {Anchor::Top, {-150, CountdownY}, {200, 100}}).Object();
    Art::AddImage(sign, "Picture", std::move(picture), {Anchor::Centre, {}, Vec2{72}}, color);
    Art::Animate(sign, Clip{}.Scale({{0, 0.3f}, {0.15f, 1.15f}, {0.3f, 1}}).Lasting(100));
    sign.SetActive(false);
    return sign;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("SimonMemory");
    Canvas& canvas = AddGameCanvas(root);
    Art::AddRibbon(canvas.Object(), "Goal", "Repeat the lights", Plum,
                   {Anchor::Top, {0, -Art::HudHeight - 70}, {760, 120}});
    SceneObject& hint = AddHint(canvas, "Press the red button and watch");
    Camera& camera = BuildCamera(root);
    const Doors doors = BuildBooth(root);
    auto buttons = BuildColorButtons(root);
    StartButton& start = BuildStartButton(root);
    auto& sequencer = root.Add<ColorMemorySequencer>(
        {._colorMemoryUIManager = BuildProgress(canvas), ._speed = LightGapSeconds, ._colorButtons = buttons});
    TimeLimit& limit = AddClockTimeLimit(canvas, {Anchor::Top, {-150, CountdownY}, {200, 100}}, TimeFormat::ShortClock);
    auto& timer = limit.Object().Add<TimerBehaviour>({._textMesh = limit});
    Label& stages = Art::AddPill(canvas.Object(), "Stages", "0/2", {Anchor::Top, {150, CountdownY}, {200, 100}});
    Emitter& confetti = Art::AddEffect(root, Art::Effect::Confetti, {{0, 0.2f, Layout::WallZ + 0.6f}, {}, 1.3f});
    // LevelData is passed as a span, which doesn't own its records; they last because the table is
    // a constant of the whole program.
    auto& rules = root.Add<SimonMemoryGameplayManager>(
        {._levelData = LevelData,
         ._cameraAnimator = camera.Object().Get<Animator>(),
         ._cameraCues = camera.Object().Get<AnimEventTriggerDetector>(),
         ._colorMemorySequencer = sequencer,
         ._startButton = start,
         ._timerBehaviour = timer,
         ._stageTextMesh = stages,
         ._tick = BuildSign(canvas, "Tick", Art::Icons::Tick(), Darker(Green, 0.1f)),
         ._cross = BuildSign(canvas, "Cross", Art::Icons::Cross(), Red),
         ._timerText = limit.Object(),
         ._leftDoor = doors.left,
         ._rightDoor = doors.right,
         ._timeUp = AddCallout(canvas.Object(), "TimeUp", {Anchor::Centre, {0, -380}, {700, 140}}),
         ._confetti = confetti,
         ._hint = hint});
    return root.Add<SimonMemoryMinigameManager>({._rules = rules},
                                                {.camera = camera,
                                                 .canvas = canvas,
                                                 .render = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 16}),
                                                 .hideRestartButton = true});
}

}  // namespace
}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::SimonMemory>() {
    using namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts;
    // The count follows the table, 26 records now, so adding a level needs no change here.
    return {.LevelCount = int(std::size(LevelData)), .Build = BuildGame};
}
