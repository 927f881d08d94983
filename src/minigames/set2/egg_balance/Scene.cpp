/*
 * Builds the scene of the egg walk and publishes the game with its level count. For a walk,
 * BuildLevel makes the camera, canvas and input, then the walker, path and bar, and joins them in
 * the level manager. The walk's finish distance and angles feed both what is drawn and what the
 * rules receive, so the arch and the fall marks agree with the limits in play. The spoon's setup
 * begins in BuildWalker but is completed only once the bar, rules and camera follower exist.
 */
#include "minigames/common/Stage.h"
#include "minigames/set2/egg_balance/Levels.h"
#include "minigames/set2/egg_balance/Looks.h"
#include "minigames/set2/egg_balance/Rules.h"
#include "minigames/set2/egg_balance/Tuning.h"

namespace EggBalance {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using namespace Tuning;

// The walk runs toward +z, so a negative z keeps the camera behind the walker.
constexpr Vec3 CameraOffset{0, 3.4f, -5.6f};
constexpr Vec3 CameraLooksAt{0, 1.3f, 2.5f};  ///< From the walker.
// Nearer and lower than the walking offset but still on the -z side: the walker turns 180 degrees
// on a win to face it.
constexpr Vec3 FinishOffset{0, 2.4f, -4.2f};
// Flower beds, hedges, finish poles and balloons are placed from this, so a wider path pushes them
// outward. The trees and tents stand at fixed distances and do not follow.
constexpr float PathHalfWidth = 1.3f;
const Color Shell = Color::Hex(0xFFF8EC);

/// The walker with a spoon held out in front and the egg on it.
std::pair<EggBalanceCharacterBehaviour&, EggSpoonSetup> BuildWalker(SceneObject& level, const Walk& walk) {
    SceneObject& walker = level.AddChild("Walker");
    Art::Peg& peg = Art::AddPeg(walker, "Peg", Art::PegLook::Player());
    // The spoon hangs from the torso, so it moves along with the body's animation.
    SceneObject& torso = peg.Object().GetChild("Body/Torso");
    // Held out to the right, where the camera behind sees it past the walker's head.
    SceneObject& spoon = torso.AddChild("Spoon", {{0.62f, 0.62f, 0.4f}});
    const Material silver = Material{Lighter(Palette::Sky, 0.55f)}.Gloss(1);
    Art::AddRod(spoon, {-0.3f, -0.25f, -0.35f}, {0, 0, 0}, 0.035f, silver);
    // Squashing the ball to 0.3 of its height turns it into the shallow bowl.
    Art::Add(spoon, Ball{0.24f}, silver, {{0, 0, 0}, {}, Factors{1.1f, 0.3f, 1}});
    // The shell is drawn 0.08 above this object's origin, so turning the object rocks the egg
    // about a point below its middle.
    SceneObject& egg = spoon.AddChild("Egg", {{0, 0.1f, 0}});
    Art::Add(egg, Ball{0.16f}, Material{Shell}.Gloss(0.6f), {{0, 0.08f, 0}, {}, Factors{1, 1.3f, 1}});

    // A child of the level and not of the walker, so it stays where it is put while the walker
    // moves.
    SceneObject& splat = level.AddChild("Splat");
    Art::Add(splat, Cylinder{0.45f, 0.02f, 0.01f}, Material{White}.Gloss(0.8f).NoShadow(),
             {{}, {}, Factors{1.3f, 1, 1}});
    Art::Add(splat, Cylinder{0.2f, 0.06f, 0.02f}, Material{Palette::Sun}.Gloss(0.9f).NoShadow(), {{0.05f, 0.02f, 0}});
    for (const float x : {-0.35f, 0.4f}) {
        // The tilt follows the side: x = -0.35 gives -21 degrees and x = 0.4 gives 24, so the two
        // shell pieces lean opposite ways.
        Art::Add(splat, Dome{0.1f}, Material{Shell}, {{x, 0, 0.1f}, {x * 60, 0, 30}});
    }
    splat.SetActive(false);

    auto& character = walker.Add<EggBalanceCharacterBehaviour>({._animator = peg.GetAnimator(),
                                                                ._normalWalkSpeed = walk.normalSpeed,
                                                                ._unbalancedWalkSpeed = walk.tippedSpeed,
                                                                ._finishZ = walk.finishZ});
    // The bar, rules and camera do not exist yet: the caller must fill in `_bar`, `_rules` and
    // `_camera` before it adds the spoon component.
    return {character, EggSpoonSetup{._spoon = spoon, ._egg = egg, ._splat = splat, ._fall = walk.fall}};
}

/// The garden path to the finish, with flower beds and hedges along it, and the arch and flags at its end.
void BuildPath(SceneObject& level, const Walk& walk) {
    SceneObject& path = level.AddChild("Path");
    const float length = walk.finishZ + 30;
    // The grass spans z = -50 to length + 30, so it also lies under and behind the camera at the
    // start.
    Art::Add(path, Sheet{{120, length + 80}}, Material{Grass, Pattern::Stripes(Lighter(Grass, 0.1f), 3)}.Matte(),
             {{0, -0.01f, length / 2 - 10}});
    // The slab starts 6 behind the walker's starting point and ends 24 past the finish: with a
    // finish at 40, length is 70 and it runs from -6 to 64.
    Art::Add(path, Box{{2 * PathHalfWidth, 0.06f, length}, 0.02f},
             Material{Lighter(Wood, 0.3f), Pattern::Stripes(Lighter(Wood, 0.15f), 0.6f, Axis::Forward)}.Matte(),
             {{0, 0, length / 2 - 6}});
    const Color flowers[] = {Coral, Palette::Sun, Plum, Blue, Cream};
    // A row of flowers every 2 units from z = -5. For a length of 70, i runs from 0 to 34 and the
    // last row stands at 63.
    for (int i = 0; i * 2.0f < length; ++i) {
        const float z = -5 + 2.0f * float(i);
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * (PathHalfWidth + 0.5f);
            // The right bed is two colours ahead of the left, so facing flowers differ: row 0 has
            // Coral on the left and Plum on the right. The remainder by 5 must match the size of
            // `flowers`.
            Art::Add(path, Ball{0.17f}, Material{flowers[(i + (side > 0 ? 2 : 0)) % 5]}.NoShadow(), {{x, 0.28f, z}});
            Art::Add(path, Cylinder{0.03f, 0.28f}, Material{Darker(Grass, 0.2f)}.NoShadow(), {{x, 0.14f, z}});
            // Hedges are 2 long and come with every second row, 4 units apart, which leaves gaps
            // of 2 between them.
            if (i % 2 == 0) {
                Art::Add(path, Box{{0.7f, 0.7f, 2}, 0.3f}, Material{Darker(Grass, 0.15f)}.NoShadow(),
                         {{side * (PathHalfWidth + 1.6f), 0.35f, z + 1}});
            }
        }
    }
    // The start line, and the finish: a striped arch over a checked line.
    Art::Add(path, Box{{2 * PathHalfWidth, 0.07f, 0.25f}, 0.02f}, Cream, {{0, 0.01f, 0.6f}});
    // Parts of the finish are placed from this origin, so they move together with `finishZ`, the
    // same value the walker gets as its finish.
    SceneObject& finish = path.AddChild("Finish", {{0, 0, walk.finishZ}});
    Art::Add(finish, Box{{2 * PathHalfWidth, 0.08f, 0.7f}, 0.02f}, Material{Cream, Pattern::Checks(Ink, 0.35f)});
    for (const float side : {-1.0f, 1.0f}) {
        Art::AddPole(finish, 3.6f, Coral, {{side * (PathHalfWidth + 0.3f), 0, 0}});
    }
    // The beam is 2.6 + 1.2 = 3.8 wide and the poles stand at 1.6 on either side, so it overhangs
    // each by 0.3. Its underside is at 3.1, just above the bunting at 3.0.
    Art::Add(finish, Box{{2 * PathHalfWidth + 1.2f, 0.6f, 0.2f}, 0.1f}, Material{Cream, Pattern::Checks(Coral, 0.3f)},
             {{0, 3.4f, 0}});
    Art::AddBunting(finish, {-PathHalfWidth - 0.3f, 3.0f, 0}, {PathHalfWidth + 0.3f, 3.0f, 0}, 0.3f, 0.35f);
    Art::AddBalloons(finish, {Coral, Mint, Palette::Sun}, {{PathHalfWidth + 1.4f, 0, 0.6f}});
    Art::AddBalloons(finish, {Blue, Plum, Coral}, {{-PathHalfWidth - 1.4f, 0, 0.6f}});

    static constexpr Art::Prop Far[] = {
        Art::MintHill({-30, -4, 60}, 26, 12), Art::GrassHill({0, -5, 80}, 34, 14), Art::MintHill({30, -4, 64}, 24, 11),
        Art::CloudAt({-14, 12, 50}, 4),       Art::CloudAt({12, 15, 60}, 5),       Art::CloudAt({2, 10, 40}, 3),
    };
    // The backdrop shifts by half the finish distance. With a finish at 40 the nearest cloud, at
    // 40 here, stands at z = 60, 20 past the finish; with a finish at 80 it would stand right over
    // it.
    SceneObject& skyline = level.AddChild("Skyline", {{0, 0, walk.finishZ * 0.5f}});
    Art::AddProps(skyline, Far);
    // Trees come every 7 units on each side. The right row is shifted by half a step, 3.5, and
    // starts its cycle of three distances one later, so the two sides do not mirror each other.
    for (int i = 0; i * 7.0f < length; ++i) {
        const float z = 2 + 7.0f * float(i);
        Art::AddTree(path, i % 2 == 0 ? Mint : Grass, {{-6.5f - float(i % 3), 0, z}});
        Art::AddTree(path, i % 2 == 0 ? Grass : Mint, {{6.5f + float((i + 1) % 3), 0, z + 3.5f}});
    }
    Art::AddTent(path, Coral, {{-7, 0, walk.finishZ + 9}, {0, 20, 0}});
    Art::AddTent(path, Blue, {{7, 0, walk.finishZ + 11}, {0, -20, 0}});
}

/// A hint on one side of the screen that opens while the bar leans away from that side.
TapAnimatorController& BuildTapHint(Canvas& canvas, std::string name, float side) {
    // The offset has the opposite sign to the side, so both hints move inward from their edge:
    // +200 on the left, -200 on the right.
    SceneObject& hint = AddRect(canvas.Object(), std::move(name),
                                {side < 0 ? Anchor::Left : Anchor::Right, {-side * 200, -120}, {300, 300}});
    // The animator sits on this inner face, so the pulse scales only the drawing while the outer
    // rect keeps its place and can be switched on and off as a whole.
    SceneObject& face = AddRect(hint, "Face");
    Art::AddPlate(face, "Disc", Mint.WithAlpha(0.85f), Place::Fill());
    Art::AddImage(face, "Glove", Art::Icons::Glove(), {Anchor::Centre, {0, 20}, {150, 150}});
    Art::AddTitle(face, "Tap", "Tap!", 64, {Anchor::Bottom, {0, 50}, {260, 80}});
    auto& animator = face.Add<Animator>();
    const std::string open{NameOf(TapHintKey::Open)}, closed{NameOf(TapHintKey::Closed)};
    // Open pulses in a loop. A tap plays a 0.2 s bump that ends at full scale and goes back to
    // Open; End shrinks the face in 0.15 s and goes on to Closed. Closed also has scale 0, so that
    // change needs no fade.
    animator.StartIn(TapHintKey::Closed, Clip{}.Scale(0))
        .OnTrigger(TapHintKey::Open, Clip{}.Scale(Curve::Swing(0.92f, 1.06f, 0.5f)).Loop(), {.fade = 0.12f})
        .OnTrigger(TapHintKey::End, Clip{}.Scale({{0, 1}, {0.15f, 0}}).Lasting(0.15f), {.next = closed, .fade = 0})
        .OnTrigger(TapHintKey::Tapped, Clip{}.Scale({{0, 0.8f}, {0.12f, 1.1f}, {0.2f, 1}}).Lasting(0.2f),
                   {.next = open, .fade = 0});
    hint.SetActive(false);
    return hint.Add<TapAnimatorController>({.SelfAnimator = animator});
}

/// The balance bar under the heads-up line: a beam that tilts, between the marks where it falls.
EggBalanceBarController& BuildBar(Canvas& canvas, const Walk& walk, SceneObject& hint) {
    SceneObject& gauge = AddRect(canvas.Object(), "Gauge", {Anchor::Top, {0, -Art::HudHeight - 260}, {0, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& mark = AddRect(gauge, "FallMark", {Anchor::Centre, {0, 0}, {720, 12}});
        // Both marks cross at the pivot, turned to the fall angles. They are 720 long against the
        // beam's 600, so 60 shows past each end when the beam lies along one.
        mark.SetLocalEuler({0, 0, side * walk.fall});
        mark.Add<Panel>({.color = Coral.WithAlpha(0.55f), .radius = 6});
    }
    // An empty rect at the centre: its plates, the egg included, turn together about the middle.
    // The pivot is added to the gauge instead, so it stays still.
    SceneObject& beam = AddRect(gauge, "Balance", {Anchor::Centre, {0, 0}, {0, 0}});
    Art::AddPlate(beam, "Beam", Cream, {Anchor::Centre, {0, 0}, {600, 46}});
    Art::AddPlate(beam, "Middle", Mint, {Anchor::Centre, {0, 0}, {120, 46}});
    Art::AddPlate(beam, "Egg", Shell, {Anchor::Centre, {0, 56}, {62, 80}});
    Art::AddPlate(gauge, "Pivot", Blue, {Anchor::Centre, {0, -36}, {60, 60}});

    auto& left = BuildTapHint(canvas, "TapLeft", -1);
    auto& right = BuildTapHint(canvas, "TapRight", 1);
    // Each hint refers to the other, so they can be linked only after both are built.
    left.OtherAnimator = right;
    right.OtherAnimator = left;
    // Positive degrees tip the bar to the left, so the Min limits take the positive angles and the
    // Max limits the negative ones. With a fall of 30, `_zLimitMin` is 30 and `_zLimitMax` is -30;
    // sorting them by size would swap the sides.
    return gauge.Add<EggBalanceBarController>({._rotateParent = beam,
                                               ._leftTapAnimator = left,
                                               ._rightTapAnimator = right,
                                               .TapToStart = hint,
                                               ._changeOffset = walk.firstTip,
                                               ._zLimitMin = walk.fall,
                                               ._zLimitMax = -walk.fall,
                                               ._normalMinLimit = walk.balanced,
                                               ._normalMaxLimit = -walk.balanced,
                                               ._leftyUnbalanceZ = walk.tipped,
                                               ._rightyUnbalanceZ = -walk.tipped});
}

// The build order follows who needs whom: the input and bar take the hint, the rules take the
// walker, bar, input and follower, and the spoon takes the rules.
EggBalanceLevelManager& BuildLevel(SceneObject& parent, const Walk& walk) {
    SceneObject& level = parent.AddChild("Level");
    Camera& camera = AddGameCamera(level, CameraOffset, CameraLooksAt, 50);
    Canvas& canvas = AddGameCanvas(level);
    SceneObject& hint = AddHint(canvas, "Tap to start, then tap the side the egg leans away from");
    auto& input = AddTouchSurface(canvas).Add<EggBalanceInputManager>({._hint = hint});

    auto [walker, spoon] = BuildWalker(level, walk);
    BuildPath(level, walk);
    auto& bar = BuildBar(canvas, walk, hint);
    // Uses the offset the camera was built with, so it does not jump when TapToStart sets
    // `Enabled` and the following begins.
    auto& follower = camera.Object().Add<EggBalanceCameraController>({.TargetToFollow = walker.Object(),
                                                                      .FollowOffset = CameraOffset,
                                                                      ._axes = FollowAxes::NotSideways(),
                                                                      ._followAtOnce = false});
    Emitter& confetti = Art::AddEffectOnShow(level, Art::Effect::Confetti, {{0, 0.2f, walk.finishZ + 1}});

    auto& rules = level.Add<EggBalanceLevelManager>({._character = walker,
                                                     ._bar = bar,
                                                     ._input = input,
                                                     ._cameraController = follower,
                                                     .FinishOffset = FinishOffset},
                                                    {._camera = camera, ._canvas = canvas});
    spoon._bar = bar;
    spoon._rules = rules;
    spoon._camera = follower;
    level.Add<EggSpoon>(std::move(spoon));
    // The confetti plays when its object is shown, so passing `won` on starts it after a win and
    // leaves it hidden after a loss.
    rules.Decided.Add(&confetti.Object(), [&confetti](bool won) { confetti.Object().SetActive(won); });
    return rules;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("EggBalance");
    return root.Add<EggBalanceMinigameManager>({._levels = LevelsFor(Walks, BuildLevel)},
                                               {.render = OpenAirLight(root, {.shadowReach = 25})});
}

}  // namespace
}  // namespace EggBalance

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::EggBalance>() {
    using namespace EggBalance;
    // Counts the same table that BuildGame makes its levels from, so a walk added to `Walks`
    // changes both.
    return {.LevelCount = std::size(Walks), .Build = BuildGame};
}
