/*
 * Assembles a playable level from one row of the candy table and registers the game with its level
 * count. BuildLevel makes the shop, canvas, input and camera first, then the candy, and then the
 * needle, meter and bar that take references to them. The gameplay manager comes near the end,
 * since it is handed nearly all of these. Two animators, on the camera and on the candy's
 * container, answer the same Second_Stage trigger, which moves play from tracing to breaking. The
 * manager's Decided event leads to Reveal on a win.
 */
#include "minigames/common/CameraFollower.h"
#include "minigames/set1/candy_challenge/Candy.h"
#include "minigames/set1/candy_challenge/Gameplay.h"
#include "minigames/set1/candy_challenge/Levels.h"
#include "minigames/set1/candy_challenge/Reveal.h"
#include "minigames/set1/candy_challenge/Rigs.h"
#include "minigames/set1/candy_challenge/Shop.h"
#include "minigames/set1/candy_challenge/TraceMeter.h"

namespace CandyChallenge {
namespace {

using namespace Palette;

const Vec3 CameraSpot{0, 4.4f, -2.05f};
const Vec3 CameraAim{0, 0, -0.35f};
/// The word that says why, with a puff of crumbs from the candy as it cracks.
Animator& BuildFailedText(Canvas& canvas, SceneObject& level, const SceneObject& tip) {
    // The animator sits on this parent and the clips reach the ribbon by name, so renaming
    // "Ribbon" here means renaming it in the clips too.
    SceneObject& text = AddRect(canvas.Object(), "FailedText", {Anchor::Centre, {0, 260}, {720, 170}});
    Art::AddRibbon(text, "Ribbon", "Cracked!", Coral, {Anchor::Centre, {}, {720, 170}});
    auto& animator = text.Add<Animator>();
    // Drive calls this repeatedly with the rising value, so `done` lets the puff play once, at the
    // first call where the value has reached 0.5. The lambda is mutable because it changes its own
    // copy of the flag. It holds the level and the tip by reference, so both must outlive the
    // animator.
    const auto puff = [&level, &tip, done = false](float now) mutable {
        if (done || now < 0.5f) return;
        done = true;
        Art::PlayEffect(level, Art::Effect::Puff, tip.Position(), 0.9f);
    };
    // The ribbon is inactive until Fail, then pops from 0.3 of its size to 1.15 at 0.18 seconds
    // and settles at 1 by 0.34.
    animator.StartIn(FailedTextMove::Hidden, Clip{}.On("Ribbon").Active(0))
        .OnTrigger(FailedTextMove::Fail,
                   Clip{}
                       .Drive({{0, 0}, {0.05f, 1}}, puff)
                       .On("Ribbon")
                       .Active(1)
                       .Scale({{0, 0.3f}, {0.18f, 1.15f}, {0.34f, 1}}),
                   {.fade = 0, .final = true});
    return animator;
}

Image& BuildWarning(Canvas& canvas) {
    // Cutting a rounded box out of a larger one leaves just a border painted, so the tint keeps to
    // the edges of the screen. The image starts with alpha 0 and is handed to BuildNeedle.
    const TexturePtr glow = Sketch::Shared("CandyEdgeGlow", 128, [](Sketch& sketch) {
        sketch.Fill(Figure::Box({}, Vec2{4}) - Figure::Box({}, {1.8f, 1.88f}, 0.3f), White, 0.45f);
    });
    return Art::AddImage(canvas.Object(), "Warning", glow, Place::Fill(), Palette::Red.WithAlpha(0));
}

/// How much of the outline is traced: a bar under the title that is full when enough is.
void BuildTraceMeter(Canvas& canvas, ChangeCounterBehaviour& watch) {
    const Vec2 size{560, 92};
    SceneObject& plate = Art::AddPlate(canvas.Object(), "TraceMeter", Cream, {Anchor::Top, {0, -230}, size}).Object();
    // Half the track's width, 180, is added to a margin of 28, so the track spans 28 to 388 of the
    // plate's 560 and leaves the right end for the percentage.
    SceneObject& track =
        Art::AddPlate(plate, "Track", Lighter(Ink, 0.78f), {Anchor::Left, {28 + 180, 0}, {360, 40}}).Object();
    auto& fill = AddRect(track, "Fill", {.anchor = Anchor::Stretch, .size = {-10, -10}})
                     .Add<Panel>({.color = Mint, .radius = 1000, .fill = {0, Fill::Way::FromLeft}});
    Label& label = Art::AddText(plate, "Percent", "0%", 52, {Anchor::Right, {-84, 2}, {140, 80}});
    label.color = Ink;
    plate.Add<TraceMeter>({._watch = watch, ._fill = fill, ._label = label});
}

// The clip finds its targets by path, so the candy must be built under this container with the
// names "Candy" and "Candy/FullCandy". The whole candy is switched off at 0.05 seconds, just as
// the rise begins. The driven value runs from 0 to 1 over a second, and the break hint appears
// once it passes a half.
Animator& BuildContainer(SceneObject& level, SceneObject& stageHint) {
    SceneObject& container = level.AddChild("Container");
    auto& animator = container.Add<Animator>();
    const Clip rise = Clip{}
                          .On("Candy")
                          .Y({{0, 0}, {0.8f, 0.22f}})
                          .Pitch({{0, 0}, {0.8f, -14}})
                          .On("Candy/FullCandy")
                          .Active({{0, 1}, {0.05f, 0}})
                          .Drive({{0, 0}, {1, 1}}, [&stageHint](float shown) { stageHint.SetActive(shown > 0.5f); });
    animator.StartIn(StageMove::Tracing, {}).OnTrigger(StageMove::Second_Stage, rise, {.fade = 0, .final = true});
    return animator;
}

CandyChallengeGameplayManager& BuildLevel(SceneObject& root, const CandyLevel& level) {
    SceneObject& object = root.AddChild("Level");
    BuildShop(object);
    Canvas& canvas = AddGameCanvas(object);
    auto& input = AddTouchSurface(canvas).Add<CandyChallengeInputManager>(
        {._multiTouch = true, ._hint = AddHint(canvas, "Drag to trace the shape")});
    SceneObject& stageHint = AddHint(canvas, "Tap as the middle reaches the arrow", "BreakHint");
    stageHint.SetActive(false);
    Image& warning = BuildWarning(canvas);

    SceneObject& cameraRig = object.AddChild("CameraRig");
    Camera& camera = AddGameCamera(cameraRig, CameraSpot, CameraAim, 48);
    camera.nearClip = 0.3f;
    // The animator goes on the camera's own object and the follower on the rig, so the stage move
    // and the following are kept on separate components. Its timing of 0.9 seconds runs close to
    // the candy's rise of 0.8.
    auto& cameraAnimator = camera.Object().Add<Animator>();
    cameraAnimator.StartIn(StageMove::Tracing, {})
        .OnTrigger(StageMove::Second_Stage,
                   Clip{}.Y({{0, 0}, {0.9f, 1.1f}}).Z({{0, 0}, {0.9f, -0.25f}}).Pitch({{0, 0}, {0.9f, 1}}),
                   {.fade = 0, .final = true});

    Animator& containerAnimator = BuildContainer(object, stageHint);
    Candy candy = BuildCandy(containerAnimator.Object(), level, {});
    cameraRig.Add<CameraFollower>(
        {.TargetToFollow = containerAnimator.Object(), .FollowOffset = {0, 0, 0}, ._axes = FollowAxes::DepthOnly()});
    stageHint.SetActive(false);

    auto& colours = object.Add<PredefineBalanceColors>({.Red = BarRed,
                                                        .Orange = BarOrange,
                                                        .Yellow = BarYellow,
                                                        .LightGreen = BarLightGreen,
                                                        .DarkGreen = BarDarkGreen});
    PinController& needle = BuildNeedle(object, candy, input, warning, camera, level);
    SceneObject& progress = object.AddChild("Progress");
    // The target is a share of the groove's texels, not all of them: with `traced` at 0.5 and 1000
    // texels, 500 scratched ones fill the meter.
    auto& watch = progress.Add<ChangeCounterBehaviour>(
        {.Counter = candy.counter, .PaintValue = level.traced * float(candy.grooveTexels)});
    BuildTraceMeter(canvas, watch);
    BalanceBarController& bar = BuildBalanceBar(camera, input, level, colours);

    // The bar has to exist by now, because its colorizer and arrow are looked up on its object.
    // The failed text gets the needle's PinBehaviour object as its tip, so the puff of crumbs
    // rises from where that object is when the candy cracks.
    auto& gameplay = object.Add<CandyChallengeGameplayManager>(
        {._pinStage = {.PinController = needle,
                       .ChangeCounterBehaviour = watch,
                       .Pin = needle.Object(),
                       .PaintableList = {candy.paintable}},
         ._crackStage = {.CandyPieceBehaviours = candy.pieces,
                         .BarPowerColorizer = bar.Object().Get<BarPowerColorizer>(),
                         .BalanceBarController = bar,
                         ._arrowIndicator = bar.Object().FindInChildren<ArrowIndicator>(Search::All),
                         ._handBehaviour = BuildGlove(object, candy),
                         ._fullCandy = candy.fullCandy,
                         ._cameraAnimator = cameraAnimator,
                         ._candyContainerAnimator = containerAnimator,
                         ._failedTextAnimator = BuildFailedText(canvas, object, needle.PinBehaviour->Object())}},
        {._camera = camera, ._canvas = canvas});
    // BreakHint is found by the name given to AddHint above, so the two strings must match.
    auto& reveal =
        object.Add<Reveal>({._shape = candy.root->GetChild("Shape"),
                            ._confetti = Art::AddEffect(object, Art::Effect::Confetti, {{0, 0.1f, 0}, {}, 0.55f}),
                            ._hidden = {bar.Object(), canvas.Object().GetChild("BreakHint")}});
    // A loss does nothing here; its ribbon belongs to the failed text's animator.
    gameplay.Decided.Add(&reveal, [&reveal](bool won) {
        if (won) reveal.Play();
    });
    return gameplay;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("CandyChallenge");
    // BuildLevel is passed as a function, to be called with a row of Candies.
    return root.Add<CandyChallengeMinigameManager>(
        {._levels = LevelsFor(Candies, BuildLevel)},
        {.render = OpenAirLight(root, {.skyHeight = 0.3f, .shadowReach = 14, .fogFrom = 14, .fogTo = 60}),
         .hasFailScreen = false});
}

}  // namespace
}  // namespace CandyChallenge

// The specialization stands outside the CandyChallenge namespace, and the using directive lets it
// reach BuildGame, which is local to this file. LevelCount is taken from the same table that
// BuildGame reads, so a new row in Candies raises the count by itself.
template <>
MiniGamePrefab PrefabOf<MiniGameTypes::CandyChallenge>() {
    using namespace CandyChallenge;
    return {.LevelCount = std::size(Candies), .Build = BuildGame};
}
