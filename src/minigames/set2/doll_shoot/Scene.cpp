/*
 * Builds the whole game in code, from the scenery to the rules. BuildGame makes what lasts through
 * the game (camera, canvas, touch, booth, cannon, confetti) and packs the parts that rules need
 * into Shared. For a Gallery, BuildLevel then adds dolls, a spawner and a DollShootLevelManager
 * tied to those shared parts. The booth lies along z, from the cannon in front past the rail to
 * the wagon behind. Clips find their parts by child name, so renaming a child means changing the
 * clip's path too.
 */
#include "minigames/common/Stage.h"
#include "minigames/set2/doll_shoot/Levels.h"
#include "minigames/set2/doll_shoot/Rules.h"
#include "minigames/set2/doll_shoot/Tuning.h"

namespace DollShoot {
namespace {

using namespace Palette;
using namespace Tuning;

const Vec3 CameraAt{0, 2.5f, -7.2f};
const Vec3 CameraAim{0, 1.75f, 5};
constexpr float RailZ = 5.5f;
constexpr float RailY = 1;
constexpr float RailEnd = 3.9f;    ///< Metres either side of the middle, where dolls set off.
// Past RailEnd, so a ride runs from 3.9 on one side to 4.2 on the other, 8.1 m in all.
constexpr float RailLimit = 4.2f;  ///< And where they leave.
constexpr float WagonZ = 7.4f;
constexpr float CrosshairZ = 4.85f;  ///< Just short of the dolls, so that its look ahead starts outside them.
const Vec3 CannonAt{0, 0.7f, -2.2f};
constexpr float SightDistance = 6.8f;  ///< Along the barrel, to the point that the crosshair trails.
constexpr float StartPitch = 30;       ///< Degrees up at the start: over the dolls' heads.
// Must match the size of Gallery::bonus, which BuildDoll indexes by doll: a higher count would
// read past the array's end.
constexpr int DollCount = 6;

/// The painted wagon at the back of the booth, which stops the bags that miss.
void BuildWagon(SceneObject& root) {
    SceneObject& wagon = root.AddChild("Wagon", {{0, 0, WagonZ}});
    SceneObject& wall = wagon.AddChild("Wall", {{0, 2.1f, 0}});
    wall.SetTag(std::string{WagonTag});
    Art::Add(wall, Art::Box{{10, 4.2f, 0.3f}, 0.05f},
             Material{Palette::Sky, Pattern::Stripes(Lighter(Palette::Sky, 0.35f), 0.6f)});
    // The same size as the painted wall, from the ground up to 4.2 m. A sight ray that meets it
    // finds no doll tag and so turns the crosshair red.
    wall.Add<Collider>({.volume = Volume::Box({10, 4.2f, 0.3f})});
    Art::Add(wagon, Art::Box{{10.4f, 0.35f, 0.5f}, 0.08f}, Brass, {{0, 4.3f, -0.1f}});
    Art::AddScallops(wagon, {-5, 4.05f, -0.3f}, 0.62f, 17, 0.32f, {1, 0.8f, 0.3f}, Material{Coral}.Matte(),
                     Material{Cream}.Matte());
    Art::AddBulbs(wagon, {-4.8f, 3.7f, -0.3f}, {4.8f, 3.7f, -0.3f}, 13, 0.07f);
    // Stars painted on the wall, for something to aim past.
    for (int i = 0; i < 5; ++i) {
        // Gives x of -3.6, -1.8, 0, 1.8 and 3.6, with every second one 0.25 m lower. The quarter
        // turn about x makes the flat face look at the player.
        const float x = -3.6f + 1.8f * float(i);
        Art::Add(wagon, Art::Cylinder{0.28f, 0.05f, 0.02f}, Palette::Sun,
                 {{x, 3.1f - 0.25f * float(i % 2), -0.17f}, {90, 0, 0}});
    }
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(wagon, Art::Cylinder{0.55f, 0.18f, 0.04f}, Material{Coral, Pattern::Wedges(Cream, 8)},
                 {{side * 3.6f, 0.55f, -0.3f}, {90, 0, 0}});
    }
}

/// The counter that the dolls ride along, with its brass rail, and the side curtains of the booth.
void BuildRail(SceneObject& root) {
    SceneObject& rail = root.AddChild("Rail");
    // Centred at half of RailY, so that the counter stands on the ground and its top is at the
    // height where the dolls set off.
    Art::Add(rail, Art::Box{{10, RailY, 0.9f}, 0.05f}, Material{Blue, Pattern::Stripes(Cream, 0.4f)},
             {{0, RailY / 2, RailZ + 0.1f}});
    Art::Add(rail, Art::Box{{10.1f, 0.08f, 1.0f}, 0.03f}, Art::Timber(Wood), {{0, RailY, RailZ + 0.1f}});
    Art::AddRod(rail, {-5, RailY + 0.08f, RailZ - 0.15f}, {5, RailY + 0.08f, RailZ - 0.15f}, 0.035f, Brass);
    // The curtains are 1.6 m wide about 4.6, so their inner edges are at 3.8 m, just short of
    // where dolls set off (3.9) and leave (4.2). Moving the one calls for moving the others, or
    // dolls would pop in and out in the open.
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(rail, Art::Box{{1.6f, 5, 0.3f}, 0.05f}, Material{Coral, Pattern::Stripes(Cream, 0.4f)}.Matte(),
                 {{side * 4.6f, 2.5f, RailZ - 0.6f}});
        Art::AddPole(rail, 5.3f, Brass, {{side * 3.8f, 0, RailZ - 0.7f}});
    }
    Art::AddBunting(rail, {-3.8f, 4.9f, RailZ - 0.8f}, {3.8f, 4.9f, RailZ - 0.8f}, 0.5f, 0.4f);
}

/// A fairground about the booth: grass, tents and a wheel far off.
void BuildFair(SceneObject& root) {
    AddFairGround(root);
    // The fog that BuildGame sets runs from 30 to 80 m. With the camera at z -7.2, the wheel is
    // some 35 m off and just begins to fade, while the tents, at about 22 m, stay clear of it.
    const Art::Prop props[] = {
        {Art::Prop::Kind::Tent, Mint, {{-8, 0, 13}, {0, 20, 0}, 1.5f}},
        {Art::Prop::Kind::Tent, Palette::Sky, {{8.5f, 0, 14}, {0, -20, 0}, 1.5f}},
        {Art::Prop::Kind::BigWheel, {}, {{-2, 0, 28}, {}, 1.6f}},
        {Art::Prop::Kind::Tree, Grass, {{-6, 0, 3}, {}, 1.2f}},
        {Art::Prop::Kind::Tree, Mint, {{6.2f, 0, 2.5f}, {}, 1.3f}},
        Art::MintHill({-16, 0, 42}, 15, 6),
        Art::GrassHill({15, 0, 46}, 17, 7),
        Art::CloudAt({-5, 11, 40}, 2),
        Art::CloudAt({7, 13, 44}, 2.4f),
    };
    Art::AddProps(root, props);
}

/// One doll of the gallery on her cart; a bonus doll wears a brass crown and rides a gold cart.
DollBehaviour& BuildDoll(SceneObject& parent, int index, const Gallery& gallery) {
    const bool bonus = gallery.bonus[std::size_t(index)];
    SceneObject& rider = parent.AddChild("Rider" + std::to_string(index));
    // A part of its own because SpawnDuck mirrors the cart in x without the doll. As built it
    // faces left, with its back at +x.
    SceneObject& cart = rider.AddChild("Cart");
    Art::Add(cart, Art::Box{{0.9f, 0.22f, 0.55f}, 0.06f}, bonus ? Material{Palette::Sun}.Gloss(0.5f) : Material{Mint},
             {{0, 0.2f, 0}});
    // Each cylinder is 0.6 m long and the cart 0.55 m deep, so one cylinder shows as a wheel on
    // both sides. Its centre is as high as its radius, which sets it on the rider's origin.
    for (const float x : {-0.3f, 0.3f}) {
        Art::Add(cart, Art::Cylinder{0.1f, 0.6f, 0.02f}, Material{Coral, Pattern::Wedges(Cream, 4)},
                 {{x, 0.1f, 0}, {90, 0, 0}});
    }
    // A pennant at the back of the cart shows the way she rides.
    Art::AddRod(cart, {0.4f, 0.3f, 0}, {0.4f, 0.85f, 0}, 0.02f, Ink);
    Art::Add(cart, Art::Cone{0.1f, 0.3f}, bonus ? Coral : Palette::Sun, {{0.55f, 0.78f, 0}, {0, 0, 90}});

    // The ride clip lasts 0.2 s beyond the moment she turns cross: 3.3 s against 3.1 in the first
    // round. At that round's 1.7 m a second a plain doll is then about 5.3 m along her 8.1 m ride.
    // SpawnDuck varies the clip's speed, so the moment shifts a little from ride to ride.
    const float ride = gallery.crossSeconds;
    // The fall has to end with the Gone cue. A hit doll no longer moves and so cannot reach the
    // rail's limit; the cue is what makes DollBehaviour switch her off, once she has sunk out of
    // sight.
    const CrossDollClips clips{
        .waiting = Clip{},
        .up = Clip{}.On("Body").Y(Curve::Swing(0, 0.12f, 0.36f)).Roll(Curve::Swing(-7, 7, 0.72f)).Lasting(ride + 0.2f),
        .crossAt = ride,
        // Knocked flat backwards off the cart, and put away.
        .away = Clip{}
                    .On("Body")
                    .Pitch({{0, 0}, {0.3f, -95}})
                    .Y({{0, 0}, {0.15f, 0.4f}, {0.3f, -0.6f}, {0.6f, -3}})
                    .At(0.6f, NameOf(DollCue::Gone)),
        .upOptions = {.fade = 0, .speedFloat = NameOf(DollFloat::Speed)},
    };
    CrossDoll& doll = AddCrossDoll(rider, "Doll", {{0, 0.3f, 0}, {}, DollScale}, clips);
    // On the object that also holds the collider, because the crosshair reads the tag from the
    // object of the collider that it hits.
    doll.Object().SetTag(std::string{DollTag});
    if (bonus) {
        // Hung from the head so that it sways and falls with her. The path has to exist in what
        // AddCrossDoll builds, as the result is used unchecked.
        SceneObject& crown = doll.Object().FindChild("Body/Head")->AddChild("Crown", {{0, 0.62f, 0}});
        Art::Add(crown, Art::Cylinder{0.32f, 0.22f, 0.03f}, Brass);
        for (int i = 0; i < 5; ++i) {
            // Five points 72 degrees apart, 0.28 m from the middle, which keeps them within the
            // band's 0.32 m radius.
            const float angle = glm::radians(72.0f * float(i));
            Art::Add(crown, Art::Cone{0.09f, 0.25f}, Brass, {{0.28f * std::sin(angle), 0.2f, 0.28f * std::cos(angle)}});
        }
    }
    // Off until SpawnDuck places her, or all six would stand in one spot before the first touch.
    rider.SetActive(false);
    return rider.Add<DollBehaviour>({._doll = doll,
                                     ._collider = doll.Object().Get<Collider>(),
                                     ._barArea = cart,
                                     ._leftXLimit = -RailLimit,
                                     ._rightXLimit = RailLimit,
                                     .isBonusDuck = bonus});
}

WaterBagBehaviour& BuildBag(SceneObject& parent, int index) {
    SceneObject& bag = parent.AddChild("Bag" + std::to_string(index));
    // The clips scale and roll this child alone, so the bag's own transform is left to the throw
    // and its collider keeps its size.
    SceneObject& look = bag.AddChild("Look");
    Art::Add(look, Art::Ball{BagRadius}, Material{Palette::Sky, Pattern::Stripes(Cream, 0.08f)}.Gloss(0.6f),
             {{}, {}, {1, 0.8f, 1}});
    Art::Add(look, Art::Ball{BagRadius * 0.35f}, Blue, {{0, BagRadius * 0.85f, 0}});
    // Half as wide again as the ball looks, so a near miss still touches. As a trigger it reports
    // the touch without pushing anything.
    bag.Add<Collider>({.volume = Volume::Sphere(BagRadius * 1.5f), .trigger = true});
    bag.Add<Body>({.kinematic = true, .gravity = false});
    Emitter& splash = Art::AddEffect(bag, Art::Effect::Splash, {{}, {}, 0.2f});
    // Plays whenever its object is switched on, and is switched off at once, so that activating
    // the object is all it takes to show the splash.
    splash.Rules().playsOnEnable = true;
    splash.Object().SetActive(false);
    auto& animator = bag.Add<Animator>();
    // Spins 720 degrees in half a second, two whole turns, so the loop joins without a jump. With
    // no fade, the spin and the burst begin at once.
    animator.StartIn(BagKey::Held, Clip{}.On("Look").Scale(1))
        .OnTrigger(BagKey::Fire, Clip{}.On("Look").Roll(Curve::Linear({{0, 0}, {0.5f, 720}})).Loop(), {.fade = 0})
        .OnTrigger(BagKey::Explode, Clip{}.On("Look").Scale({{0, 1.3f}, {0.12f, 0}}), {.fade = 0});
    bag.SetActive(false);
    return bag.Add<WaterBagBehaviour>(
        {._waterBagAnim = animator, ._explodeParticle = splash.Object(), ._bagSpeed = BagSpeed});
}

struct Cannon {
    Ref<DollCannonController> controller;
    Ref<IndicatorTargetController> crosshair;
};

/// The cannon on its stand at the front: it turns on its base and tips its barrel.
Cannon BuildCannon(SceneObject& root) {
    SceneObject& stand = root.AddChild("Cannon", {CannonAt});
    Art::Add(stand, Art::Cylinder{0.5f, 0.3f, 0.05f}, Art::Timber(Darker(Wood, 0.1f)), {{0, -0.55f, 0}});
    Art::AddRod(stand, {0, -0.5f, 0}, {0, -0.1f, 0}, 0.12f, Brass);
    SceneObject& turn = stand.AddChild("Turn");
    Art::Add(turn, Art::Box{{0.7f, 0.25f, 0.6f}, 0.08f}, Coral, {{0, -0.05f, 0}});
    // A negative turn about x raises the barrel. DollCannonController negates it again when it
    // reads the pose, and so starts at 30 degrees up.
    SceneObject& tip = turn.AddChild("Tip", {{0, 0.15f, 0}, {-StartPitch, 0, 0}});
    // Apart from the tip so that the recoil clip can slide it along z while the controller sets
    // the tip's angle.
    SceneObject& barrel = tip.AddChild("Barrel");
    Art::Add(barrel, Art::Cylinder{0.2f, 1.1f, 0.06f}, Material{Blue, Pattern::Band(Cream, 0.35f, 0.42f)}.Gloss(0.5f),
             {{0, 0, 0.35f}, {90, 0, 0}});
    Art::Add(barrel, Art::Ring{0.21f, 0.05f}, Brass, {{0, 0, 0.9f}, {90, 0, 0}});
    Art::AddPair(turn, Art::Cylinder{0.22f, 0.1f, 0.03f}, Material{Palette::Sun, Pattern::Wedges(Coral, 6)},
                 {{0.38f, 0.05f, 0}, {0, 0, 90}});
    SceneObject& muzzle = barrel.AddChild("Muzzle", {{0, 0, 1.0f}});
    // Hung from the tip and not the barrel: otherwise each recoil would jolt the point that the
    // crosshair trails.
    SceneObject& sight = tip.AddChild("Sight", {{0, 0, SightDistance}});
    Emitter& puff = Art::AddEffect(muzzle, Art::Effect::Puff, {{}, {}, 0.5f});
    auto& animator = stand.Add<Animator>();
    // The barrel jumps back 0.2 m in 0.05 s and is home again at 0.25 s.
    animator.StartIn(CannonKey::Ready, Clip{})
        .OnTrigger(CannonKey::Fire, Clip{}.On("Turn/Tip/Barrel").Z({{0, 0}, {0.05f, -0.2f}, {0.25f, 0}}), {.fade = 0});

    // Starts at a height of 0.7 + 6.8 * sin 30 = 4.1 m. The sight itself is at 4.25, as the tip
    // sits 0.15 higher, so the crosshair has little way to go at the start.
    SceneObject& cross =
        root.AddChild("Crosshair", {{0, CannonAt.y + SightDistance * std::sin(glm::radians(StartPitch)), CrosshairZ}});
    Model& ring = Art::Add(cross, Art::Ring{0.26f, 0.04f}, Material{Coral}.Glow(0.4f), {{}, {90, 0, 0}});
    // Ticks at the top, right, bottom and left, turned to point outward. Each is 0.16 m long about
    // a point 0.34 m out, so it reaches from the ring's 0.26 to 0.42.
    for (int i = 0; i < 4; ++i) {
        Art::Add(cross, Art::Box{{0.05f, 0.16f, 0.05f}, 0.02f}, Cream, {{}, {0, 0, 90.0f * float(i)}})
            .Object()
            .Move(Vec3{std::sin(glm::radians(90.0f * float(i))), std::cos(glm::radians(90.0f * float(i))), 0} * 0.34f);
    }
    // Made before the controller, which needs it. Its own link to the cannon comes later, in
    // Initialize, and until then it throws nothing.
    auto& crosshair = cross.Add<IndicatorTargetController>(
        {._crossHair = ring, ._crosshairFollowTransform = sight, ._redCross = Coral, ._greenCross = Mint});
    // Under the root and not the cannon, so that turning the cannon does not carry along bags in
    // flight.
    SceneObject& bags = root.AddChild("Bags");
    std::vector<Ref<WaterBagBehaviour>> pool;
    for (int i = 0; i < BagCount; ++i) pool.emplace_back(BuildBag(bags, i));
    auto& controller = stand.Add<DollCannonController>({._yObject = tip,
                                                        ._xObject = turn,
                                                        ._crosshair = crosshair,
                                                        ._bagSpawnPoint = muzzle,
                                                        ._cannonAnimator = animator,
                                                        ._fireParticle = puff,
                                                        ._waterBags = std::move(pool)});
    return {controller, crosshair};
}

// What is built once and lent to every level. A level hooks the cannon in Begin and lets it go in
// FinishGame, which leaves it free for the next one to hook.
struct Shared {
    Ref<DollCannonController> cannon;
    Ref<DollShootUIHandler> hud;
    Ref<Touch> touch;
    Ref<HoldToFire> trigger;
    Ref<Emitter> confetti;  ///< Bursts over the booth at a win.
};

DollShootLevelManager& BuildLevel(SceneObject& parent, const Gallery& gallery, const Shared& shared) {
    SceneObject& level = parent.AddChild("Level");
    // The object is named for the side it is on and the variable for the end its dolls ride to:
    // from +3.9 they go left.
    SceneObject& leftEnd = level.AddChild("RightStart", {{RailEnd, RailY, RailZ}});
    SceneObject& rightEnd = level.AddChild("LeftStart", {{-RailEnd, RailY, RailZ}});
    std::vector<Ref<DollBehaviour>> dolls;
    for (int i = 0; i < DollCount; ++i) dolls.emplace_back(BuildDoll(level, i, gallery));
    // The order of the two points matters, as DollSpawner sends dolls right from index 1. Swapped,
    // a doll would ride outward and be gone after 0.3 m.
    auto& spawner = level.Add<DollSpawner>({._spawnPoints = {leftEnd, rightEnd},
                                            .Dolls = std::move(dolls),
                                            ._duckSpawnFrequency = gallery.spawnSeconds,
                                            ._speed = gallery.speed});
    auto& rules = level.Add<DollShootLevelManager>({._cannonController = shared.cannon,
                                                    ._dollSpawner = spawner,
                                                    ._targetHitCount = gallery.targetHitCount,
                                                    ._uiHandler = shared.hud,
                                                    ._inputController = shared.touch,
                                                    ._trigger = shared.trigger});
    PlayWhenWon(rules, *shared.confetti);
    return rules;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("DollShoot");
    Camera& camera = AddGameCamera(root, CameraAt, CameraAim, 50);
    Canvas& canvas = AddGameCanvas(root);
    const Art::ProgressBar bar =
        Art::AddProgressBar(canvas.Object(), "Hits", Mint, {Anchor::Top, {0, -Art::HudHeight - 70}, {620, 96}});
    Animator& warning = AddLossRibbon(canvas, "She's cross!", {Anchor::Centre, {0, 420}, {720, 150}});
    SceneObject& hint = AddHint(canvas, "Drag to aim, let go to throw");
    Touch& touch = AddTouchSurface(canvas).Add<DollShootInputController>({._hint = hint});
    auto& trigger = touch.Object().Add<HoldToFire>({._touch = touch});
    auto& hud = canvas.Object().Add<DollShootUIHandler>(
        {._filledImage = bar.fill, ._duckLeftText = bar.text, ._animator = warning});

    BuildFair(root);
    BuildWagon(root);
    BuildRail(root);
    const Cannon cannon = BuildCannon(root);
    const Shared shared{.cannon = cannon.controller,
                        .hud = hud,
                        .touch = touch,
                        .trigger = trigger,
                        .confetti = Art::AddEffect(root, Art::Effect::Confetti, {{0, RailY, RailZ - 1}, {}, 1.5f})};
    // Captures by value because the manager keeps this function in its levels and can call it
    // after BuildGame has returned, when a reference to the local would dangle.
    const auto buildLevel = [shared](SceneObject& game, const Gallery& gallery) -> DollShootLevelManager& {
        return BuildLevel(game, gallery, shared);
    };
    return root.Add<DollShootMiniGameManager>(
        {._levels = LevelsFor(Galleries, buildLevel)},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 20, .fogFrom = 30, .fogTo = 80}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace DollShoot

// Stands outside DollShoot because a specialization has to be declared in a namespace that
// encloses its template.
template <>
MiniGamePrefab PrefabOf<MiniGameTypes::DollShoot>() {
    using namespace DollShoot;
    // Counted from the table, now three, so that a new row in Galleries becomes a level without a
    // change here.
    return {.LevelCount = int(std::size(Galleries)), .Build = BuildGame};
}
