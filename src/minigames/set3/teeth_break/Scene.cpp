/*
 * Builds the booth game in code: camera, canvas, touch input, tent, head with its teeth, gun and
 * end effects, and registers it as a prefab. BuildGame calls the other builders and passes the
 * references they return into the components' setups, so a partner has to be built before whatever
 * refers to it. Clips move child objects, which leaves the parents free for gameplay to move or to
 * test for contact. The rules' Decided event then picks between the confetti and the loss ribbon.
 */
#include "minigames/common/Stage.h"
#include "minigames/set3/teeth_break/Rules.h"
#include "minigames/set3/teeth_break/Tuning.h"

namespace TeethBreak {
namespace {

using namespace Palette;
using namespace Tuning;

// The camera looks along +z, so a smaller z is nearer the player: camera at -18, gun at -6, head
// at 0, back wall at 7.
const Vec3 CameraAt{-0.5f, 7.2f, -18};
const Vec3 CameraAim{-0.5f, 6.6f, 0};
const Vec3 HeadStart{-0.5f, 6.5f, 0};
constexpr float HeadRadius = 2.3f;
// Comes to -1.85. The teeth are centred near z -2.04 and reach back to about -1.87, so a bullet
// bound for this depth crosses their whole thickness.
constexpr float AimZ = -HeadRadius + 0.45f;  ///< Just inside the face, so that a bullet passes through the teeth.
const Vec3 GunAt{0.5f, 3.7f, -6};
constexpr float BackWallZ = 7;
constexpr int TeethInARow = 5;
const Vec3 ToothSize{0.5f, 0.62f, 0.34f};

/// A peg of a tooth, which pops out spinning when a bullet knocks it, in a puff of splinters.
Teeth& BuildTooth(SceneObject& mouth, int index, Vec3 at, bool upper) {
    SceneObject& tooth = mouth.AddChild("Tooth" + std::to_string(index), {at});
    // The peg is a child so that the pop clip moves it alone: the collider and the splinters stay
    // where the tooth was, and the clip's offsets count from the tooth's own place.
    SceneObject& peg = tooth.AddChild("Peg");
    Art::Add(peg, Art::Box{ToothSize, 0.12f}, Material{Cream}.Gloss(0.7f));
    // A trigger reports the bullet without stopping it, which is what brings Teeth::OnTriggerEnter
    // into play.
    tooth.Add<Collider>({.volume = Volume::Box(ToothSize), .trigger = true});
    Emitter& bits = Art::AddEffect(tooth, Art::Effect::Sparks, {{0, 0, -0.3f}, {-90, 0, 0}, 0.6f});
    // Playing on enable and starting inactive go together: the splinters stay still until Teeth
    // activates this object, and that alone sets them off.
    bits.Rules().playsOnEnable = true;
    bits.Object().SetActive(false);
    // Teeth fly outward from the middle of the mouth. The centre tooth, at x 0, counts as right
    // and goes that way.
    const float side = at.x < 0 ? -1.0f : 1.0f;
    const Clip pop = Clip{}
                         .On("Peg")
                         .Z(Curve::Linear({{0, 0}, {0.5f, -2.5f}}))
                         .Y({{0, 0}, {0.15f, upper ? 0.6f : 0.9f}, {0.6f, -4}})
                         .X(Curve::Linear({{0, 0}, {0.6f, side * 1.2f}}))
                         .Roll(Curve::Linear({{0, 0}, {0.6f, side * -540}}))
                         .Scale({{0, 1}, {0.08f, 1.3f}, {0.45f, 1}, {0.6f, 0}});
    // The resting clip is empty, so a tooth in place moves only with the head. The break cuts in
    // with no fade, and the peg has shrunk to nothing by its end at 0.6 seconds.
    auto& animator = tooth.Add<Animator>();
    animator.StartIn(ToothKey::Set, Clip{}).OnTrigger(ToothKey::Break, pop, {.fade = 0, .final = true});
    return tooth.Add<Teeth>({._animator = animator, ._ps = bits.Object()});
}

/// The wooden toy head with a painted soldier's hat and a wide grin of pegs for teeth.
Jollop& BuildHead(SceneObject& root) {
    SceneObject& head = root.AddChild("Jollop", {HeadStart});
    SceneObject& look = head.AddChild("Look");
    Art::Add(look, Art::Ball{HeadRadius}, Art::Timber(Lighter(Wood, 0.2f), 0.2f));
    // The hat: a tall drum with a brass band and a plume.
    Art::Add(look, Art::Cylinder{HeadRadius * 0.85f, 1.9f, 0.12f}, Material{Blue, Pattern::Band(Cream, 0.1f, 0.22f)},
             {{0, HeadRadius * 0.82f, 0.1f}});
    Art::Add(look, Art::Cylinder{HeadRadius * 0.92f, 0.22f, 0.08f}, Brass, {{0, HeadRadius * 0.45f, 0.05f}});
    // The drum reaches 0.95 above its centre, so 1.15 puts the plume's centre 0.2 over the top,
    // with its lower part sunk into the hat.
    Art::Add(look, Art::Ball{0.35f}, Coral, {{0, HeadRadius * 0.82f + 1.15f, 0.1f}, {}, {1, 1.4f, 1}});
    // Eyes, cheeks, nose and brows.
    for (const float side : {-1.0f, 1.0f}) {
        // Eye, pupil and glint are set one in front of the other toward the camera: the white
        // reaches 0.36 forward of the eye's centre, the pupil 0.46 and the glint 0.48, so none is
        // buried in the one behind.
        Art::Add(look, Art::Ball{0.36f}, White, {{side * 0.8f, 0.55f, -HeadRadius * 0.86f}});
        Art::Add(look, Art::Ball{0.2f}, Ink, {{side * 0.76f, 0.52f, -HeadRadius * 0.86f - 0.26f}});
        Art::Add(look, Art::Ball{0.06f}, White, {{side * 0.7f, 0.6f, -HeadRadius * 0.86f - 0.42f}});
        Art::Add(look, Art::Ball{0.32f}, Lighter(Coral, 0.2f),
                 {{side * 1.35f, -0.25f, -HeadRadius * 0.72f}, {}, {1, 0.7f, 0.4f}});
        Art::Add(look, Art::Box{{0.6f, 0.14f, 0.1f}, 0.05f}, Ink,
                 {{side * 0.8f, 1.05f, -HeadRadius * 0.82f}, {0, 0, side * -10}});
    }
    Art::Add(look, Art::Ball{0.32f}, Coral, {{0, 0.05f, -HeadRadius - 0.05f}});
    // The mouth: a dark opening with two rows of teeth.
    SceneObject& mouth = look.AddChild("Mouth", {{0, -0.95f, -HeadRadius * 0.78f}});
    Art::Add(mouth, Art::Box{{3.1f, 1.6f, 0.5f}, 0.35f}, Material{Darker(Coral, 0.55f)}.Matte(), {{0, 0, 0.1f}});
    Art::Add(mouth, Art::Box{{3.3f, 0.22f, 0.45f}, 0.1f}, Darker(Wood, 0.25f), {{0, 0.85f, -0.05f}});
    Art::Add(mouth, Art::Box{{2.2f, 0.3f, 0.3f}, 0.12f}, Coral, {{0, -0.45f, -0.05f}});
    for (int i = 0; i < 2 * TeethInARow; ++i) {
        const bool upper = i < TeethInARow;
        // Centres a row on the mouth with gaps of 0.06. Index 0 gives (0 - 2) * 0.56 = -1.12 and
        // index 4 gives 1.12; index 5 wraps to -1.12 and begins the lower row. The heights 0.38
        // and -0.3 leave the same 0.06 between the rows.
        const float x = (float(i % TeethInARow) - float(TeethInARow - 1) / 2) * (ToothSize.x + 0.06f);
        BuildTooth(mouth, i, {x, upper ? 0.38f : -0.3f, -0.25f}, upper);
    }
    // Both clips act on Look, not on the head itself, because Jollop tweens the head's position;
    // the sway and the final spin add to that travel instead of fighting it.
    const Clip wander = Clip{}.On("Look").Roll(Curve::Swing(-5, 5, 1.6f)).Y(Curve::Swing(-0.1f, 0.1f, 0.8f)).Loop();
    const Clip end = Clip{}
                         .On("Look")
                         .Yaw(Curve::Linear({{0, 0}, {0.9f, 720}}))
                         .Y({{0, 0}, {0.3f, 1}, {0.9f, 0}})
                         .Roll({{0.9f, 0}, {1.1f, 12}, {1.3f, -8}, {1.5f, 0}});
    auto& animator = head.Add<Animator>();
    animator.StartIn(HeadKey::Wander, wander).OnTrigger(HeadKey::End, end, {.fade = 0.05f, .final = true});
    return head.Add<Jollop>({._animator = animator});
}

/// A cork that flies from the gun to the aim point.
SceneObject& BuildBullet(SceneObject& parent) {
    SceneObject& bullet = parent.AddChild("Bullet");
    bullet.SetParent(parent);
    // Turned a quarter about x so that the cork's length lies along z, the way it flies.
    Art::Add(bullet, Art::Cylinder{0.14f, 0.26f, 0.06f}, Art::Timber(Wood, 0.1f), {{}, {90, 0, 0}});
    // Kinematic and without gravity, so physics does not bend the flight. The body is there for
    // the contact with the teeth's triggers.
    bullet.Add<Body>({.kinematic = true, .gravity = false});
    bullet.Add<Collider>({.volume = Volume::Sphere(0.16f)});
    // Teeth ignores a collider that has no Bullet on it or on a parent, so a cork without this
    // would knock nothing out.
    bullet.Add<Bullet>();
    return bullet;
}

// The two parts of the stand that the gameplay needs: the gun it shakes and scales, and the label
// it writes the count on.
struct Gun {
    Ref<SceneObject> gun;
    Ref<Label> count;
};

/// The toy pop-gun on its stand, with the count of corks chalked on a sign beside it.
Gun BuildGun(SceneObject& root) {
    SceneObject& stand = root.AddChild("Stand", {GunAt});
    Art::Add(stand, Art::Box{{3.6f, 0.3f, 1.4f}, 0.08f}, Art::Timber(Wood, 0.25f, 0.4f), {{-0.4f, -0.75f, 0}});
    Art::Add(stand, Art::Box{{3.4f, 2.3f, 1.2f}, 0.06f}, Material{Plum, Pattern::Stripes(Cream, 0.35f)},
             {{-0.4f, -2.05f, 0}});
    // The stand's origin is at GunAt, so a local y of -GunAt.y is the floor at world 0; the post
    // still reaches it if the gun's height changes.
    Art::AddRod(stand, {-0.4f, -3.2f, 0}, {-0.4f, -GunAt.y, 0}, 0.3f, Art::Timber(Darker(Wood, 0.2f)));
    // A child of the stand, beside the sign, so that shaking or scaling the gun leaves the stand
    // and the count still.
    SceneObject& gun = stand.AddChild("Gun");
    SceneObject& model = gun.AddChild("Model");
    Art::Add(model, Art::Cylinder{0.2f, 1.5f, 0.06f}, Material{Coral, Pattern::Band(Cream, 0.3f, 0.4f)}.Gloss(0.5f),
             {{0, 0, -0.6f}, {90, 0, 0}});
    // The barrel is 1.5 long and centred at -0.6, so its muzzle is at -1.35, where this ring sits.
    Art::Add(model, Art::Ring{0.21f, 0.06f}, Brass, {{0, 0, -1.35f}, {90, 0, 0}});
    Art::Add(model, Art::Box{{0.34f, 0.34f, 0.7f}, 0.1f}, Art::Timber(Darker(Wood, 0.1f)), {{0, -0.05f, 0.3f}});
    Art::Add(model, Art::Box{{0.22f, 0.55f, 0.26f}, 0.08f}, Art::Timber(Darker(Wood, 0.2f)),
             {{0, -0.4f, 0.35f}, {-20, 0, 0}});
    // At z -0.72 the sign stands just clear of the shelf's front face at -0.7; any further back
    // and the wood would cover it.
    WorldCanvas& sign = AddWorldCanvas(stand, "Count", {{-1.75f, 0.05f, -0.72f}}, {200, 90});
    Art::AddPlate(sign.Object(), "Board", Darker(Grass, 0.45f), Place::Fill(), 18);
    Label& count = Art::AddTitle(sign.Object(), "Corks", "", 56);
    return {gun, count};
}

/// A striped tent about the booth, its floor and the fair out past its open front.
void BuildBooth(SceneObject& root) {
    SceneObject& booth = root.AddChild("Booth");
    Art::Add(booth, Art::Box{{18, 16, 0.3f}, 0.05f}, Material{Cream, Pattern::Stripes(Coral, 1.1f)}.Matte(),
             {{0, 8, BackWallZ}});
    for (const float side : {-1.0f, 1.0f}) {
        // The side walls run from the back wall at z 7 to -9 and stop short of the camera at -18,
        // which leaves the front open.
        Art::Add(booth, Art::Box{{0.3f, 16, 16}, 0.05f}, Material{Cream, Pattern::Stripes(Coral, 1.1f)}.Matte(),
                 {{side * 8, 8, BackWallZ - 8}});
        Art::AddPole(booth, 15, Brass, {{side * 5.4f, 0, BackWallZ - 0.6f}});
    }
    Art::AddBunting(booth, {-6, 13.5f, BackWallZ - 1}, {6, 13.5f, BackWallZ - 1}, 1.2f, 0.8f);
    Art::AddBulbs(booth, {-6, 12.2f, BackWallZ - 0.4f}, {6, 12.2f, BackWallZ - 0.4f}, 13, 0.12f);
    // The floor's top is at y 0, and it spans z -20 to 10, so it passes under the camera and
    // behind the back wall.
    Art::Add(booth, Art::Box{{18, 0.4f, 30}, 0.02f}, Art::Timber(Wood, 0.2f, 1.2f).Matte(), {{0, -0.2f, -5}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::AddBalloons(booth, {Palette::Sun, Mint, Palette::Sky}, {{side * 5.2f, 9, BackWallZ - 1}, {}, 1.3f});
    }
}

// Input comes before the trigger that listens to it, and head, gun, aim point and line before the
// gameplay that holds them; the rules follow the gameplay, and the manager comes last.
MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("TeethBreak");
    Camera& camera = AddGameCamera(root, CameraAt, CameraAim, 50);
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& hint = AddHint(canvas, "Hold to fire, drag to aim at the teeth");
    Touch& input = AddTouchSurface(canvas).Add<Touch>({._multiTouch = true, ._hint = hint});
    auto& trigger =
        input.Object().Add<HoldToFire>({._touch = input, ._chargeSeconds = FillTime, ._shotSeconds = SendBulletAmount});
    // The charge ring, over the gun.
    constexpr float RingSize = 150;
    SceneObject& ring = Art::AddPlate(canvas.Object(), "Charge", Cream,
                                      {Anchor::Bottom, {170, Art::BannerHeight + 420}, Vec2{RingSize}})
                            .Object();
    // Starts at a fill of 0. With RingSize 150 the fill is 130 across and the middle plate over it
    // 90, so a band 20 wide shows the charge.
    auto& fill = AddRect(ring, "Fill", {.size = Vec2{RingSize - 20}})
                     .Add<Panel>({.color = Coral, .radius = RingSize, .fill = {0, Fill::Way::Clockwise}});
    Art::AddPlate(ring, "Middle", Cream, {.size = Vec2{RingSize - 60}});

    BuildBooth(root);
    Jollop& head = BuildHead(root);
    const Gun gun = BuildGun(root);
    // Set a metre below the head's centre, near the mouth, but under the root and not under the
    // head: the head wanders off and the player has to steer after it.
    SceneObject& aim = root.AddChild("AimPoint", {{HeadStart.x, HeadStart.y - 1, AimZ}});
    auto& line =
        root.AddChild("AimLine").Add<Line>({.width = 0.05f, .material = Material{Coral}.Glow(0.6f).NoShadow()});
    // The prefab is a function that builds a new cork under the parent it is given, so no cork
    // exists until the gameplay asks for one.
    auto& gameplay = root.Add<TeethGameplay>(
        {._bulletPrefab = [](SceneObject& parent) -> SceneObject& { return BuildBullet(parent); },
         ._invisObject = aim,
         ._gun = gun.gun,
         ._lineRenderer = line,
         ._fillImage = fill,
         ._chargeRing = ring,
         ._bulletText = gun.count,
         ._trigger = trigger});
    auto& rules = root.Add<TeethBreakRules>(
        {._inputManager = input, ._jollop = head, ._gameplay = gameplay, ._tapToStartGameObject = hint});
    Emitter& confetti = Art::AddEffect(root, Art::Effect::Confetti, {{-0.5f, 3, -3}, {}, 2.5f});
    Animator& outOfCorks = AddLossRibbon(canvas, "Out of corks!", {Anchor::Centre, {0, 200}, {740, 150}});
    // The captured references name components in the scene, not locals of this function, so they
    // still hold when the end comes.
    rules.Decided.Add(&root,
                      [&confetti, &outOfCorks](bool won) { won ? confetti.Play() : outOfCorks.SetEnabled(true); });
    return root.Add<TeethBreakMiniGame>(
        {._rules = rules},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 40, .fogFrom = 40, .fogTo = 90}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace TeethBreak

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::TeethBreak>() {
    // One level is enough, since BuildGame takes no level number and builds the same booth
    // whenever it is called.
    return {.LevelCount = 1, .Build = TeethBreak::BuildGame};
}
