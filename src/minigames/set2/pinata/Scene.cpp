/*
 * Builds the pinata game, with one level for each entry of Rounds, holding its own camera, canvas,
 * pinata, bar, count and rules. BuildLevel() makes the parts first and then joins them by
 * reference, so that what a component needs exists before it does. In play the pinata reports its
 * hits to PinataLevelManager, which shrinks the bar, and Burst waits for the result to show the
 * sweets or a ribbon. The later looks, the sweets and the ribbons are built up front and hidden
 * until they are wanted.
 */
#include "engine/physics/Joint.h"
#include "minigames/common/Stage.h"
#include "minigames/set2/pinata/Levels.h"
#include "minigames/set2/pinata/Looks.h"
#include "minigames/set2/pinata/Rules.h"
#include "minigames/set2/pinata/Tuning.h"

namespace Pinata {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using namespace Tuning;

constexpr float HookY = 5.6f;
// The middle of the ball at rest: 5.6 - 2.2 - 0.85 = 2.55 m up, which puts its underside at 1.7.
constexpr float PinataY = HookY - RopeLength - PinataRadius;
constexpr float BeamHalf = 3.4f;
const Color Pink = Color::Hex(0xFF9EC4);

/// One look of the pinata: a paper star, its points tipped with tassels, that loses points and dents as it is hit.
SceneObject& BuildModel(SceneObject& parent, std::string name, int points, float dent, bool split) {
    SceneObject& model = parent.AddChild(std::move(name));
    const Material paper = Material{Pink, Pattern::Stripes(Palette::Sun, 0.22f, Axis::Up)}.Gloss(0.3f);
    // The dent flattens the height in full and the depth by half: 0.2 gives factors of 0.8 and
    // 0.9.
    Art::Add(model, Ball{PinataRadius}, paper, {{}, {}, Factors{1, 1 - dent, 1 - dent * 0.5f}});
    // In the order in which points are kept, so points may be at most 7. The first five make a
    // flat star and the last two lean out in depth; 5 drops the leaning pair, and 3 leaves just
    // the top and the two upper sides.
    constexpr float Angles[] = {90, 18, 162, -54, -126, 0, 180};
    const Color tips[] = {Mint, Palette::Sun, Blue, Coral, Mint, Palette::Sun, Blue};
    for (int i = 0; i < points; ++i) {
        const float angle = glm::radians(Angles[i]);
        const Vec3 out{std::cos(angle), std::sin(angle), i >= 5 ? (i == 5 ? -0.9f : 0.9f) : 0.0f};
        const Vec3 dir = Normalized(out);
        // Sunk a fifth of the radius into the ball, so that no gap shows at the foot of the cone.
        // The tassel then sits 0.68 + 0.82 = 1.5 m from the middle.
        const Vec3 base = dir * (PinataRadius * 0.8f);
        Model& cone =
            Art::Add(model, Cone{0.34f, 0.8f}, Material{Coral, Pattern::Stripes(Cream, 0.12f, Axis::Up)}, {base});
        // A cone is made along y, so it has to be turned to its point's direction.
        cone.Object().SetLocalRotation(TurnFromTo(Axis::Up, dir));
        Art::Add(model, Ball{0.13f}, Material{tips[i]}.NoShadow(), {base + dir * 0.82f});
    }
    // Paper fringe round its middle.
    Art::Add(model, Ring{PinataRadius * 0.98f, 0.07f}, Material{Palette::Sun}.NoShadow(), {{0, -0.15f, 0}});
    // Meant for the look with a dent of 0.2, whose front is at 0.85 * 0.9 = 0.765 m. The split,
    // centred at 0.79, and the sweets, at 0.765, both stand a little out of the paper on the
    // camera's side, -z.
    if (split) {
        // A split in the paper, and the sweets inside showing through it.
        Art::Add(model, Box{{0.7f, 0.12f, 0.1f}, 0.04f}, Material{Darker(Plum, 0.3f)}.Matte().NoShadow(),
                 {{0.1f, 0.1f, -PinataRadius * 0.93f}, {0, 0, 20}});
        for (int i = 0; i < 3; ++i) {
            Art::Add(model, Ball{0.09f}, Material{tips[i + 1]}.Gloss(1).NoShadow(),
                     {{-0.12f + 0.14f * float(i), 0.14f + 0.03f * float(i % 2), -PinataRadius * 0.9f}});
        }
    }
    return model;
}

SceneObject& BuildSweet(SceneObject& sweets, int index, Vec3 at) {
    // Turned by its index, so that neighbours don't lie alike.
    SceneObject& sweet = sweets.AddChild("Sweet", {at, {float(index) * 37, float(index) * 53, 0}});
    const Color colours[] = {Coral, Mint, Palette::Sun, Blue, Plum, Pink};
    const Color colour = colours[std::size_t(index) % std::size(colours)];
    // Colours repeat every six and kinds every three, so lollipops are only ever Coral or Blue,
    // and wrapped sweets take the other four colours.
    if (index % 3 == 0) {  // A lollipop.
        Art::Add(sweet, Cylinder{0.16f, 0.07f, 0.02f}, Material{Cream, Pattern::Swirl(colour, 0.05f, 2)}.NoShadow(),
                 {{}, {90, 0, 0}});
        Art::AddRod(sweet, {0, -0.14f, 0}, {0, -0.45f, 0}, 0.02f, Material{Cream}.NoShadow());
    } else {  // A wrapped sweet.
        Art::Add(sweet, Ball{0.12f}, Material{colour, Pattern::Stripes(Cream, 0.06f)}.Gloss(0.8f).NoShadow(),
                 {{}, {}, Factors{1.3f, 1, 1}});
        for (const float side : {-1.0f, 1.0f}) {
            Art::Add(sweet, Cone{0.09f, 0.14f}, Material{colour}.NoShadow(), {{side * 0.2f, 0, 0}, {0, 0, side * 90}});
        }
    }
    // Both kinds collide as the same small sphere; a lollipop's stick is not part of it.
    sweet.Add<Collider>({.volume = Volume::Sphere(0.13f), .friction = 0.8f, .bounce = 0.3f});
    // Burst finds the sweets by their Body, so one without it would hang in the air.
    sweet.Add<Body>({.mass = 0.05f, .angularDrag = 0.5f});
    return sweet;
}

SceneObject& BuildSweets(SceneObject& level) {
    SceneObject& sweets = level.AddChild("Sweets", {{0, PinataY, 0}});
    for (int i = 0; i < 14; ++i) {
        // Steps of 2.4 radians, about 137 degrees, spread the sweets round without lining them up,
        // while r goes through 0.25, 0.425 and 0.6. Sweet 1, for example, lands near (-0.31, 0.40,
        // 0.17).
        const float angle = float(i) * 2.4f;
        const float r = 0.25f + 0.35f * float(i % 3) / 2;
        // Burst throws each sweet along its offset from the middle plus 0.6 up. With y kept within
        // 0.4 either way, that sum always points upwards and can't be zero when it is normalized.
        BuildSweet(sweets, i, {r * std::cos(angle), 0.4f * std::sin(float(i) * 1.7f), r * std::sin(angle) * 0.6f});
    }
    // Burst moves the whole group to wherever the pinata has swung before it shows it.
    sweets.SetActive(false);
    return sweets;
}

/// A little burst of marbles thrown off where a tap lands, for the pool.
SceneObject& BuildMarbles(SceneObject& parent) {
    Emitter& burst = Art::AddEffect(parent, Art::Effect::Sparks, {{}, {}, 0.5f});
    // PlayMarbleParticle() just places a pooled burst and activates it, so the effect has to start
    // by itself each time.
    burst.Rules().playsOnEnable = true;
    return burst.Object();
}

/// The pinata on its rope from the hook under the beam, with its three looks.
PinataHitObject& BuildPinata(SceneObject& level, const Round& round, Ref<SceneObject>& shownPinata) {
    SceneObject& hook = level.AddChild("Hook", {{0, HookY, 0}});
    Art::Add(hook, Ring{0.12f, 0.035f}, Material{Brass}.Gloss(1), {{0, 0.1f, 0}, {0, 0, 90}});
    hook.Add<Collider>({.volume = Volume::Sphere(0.05f), .meets = {}});
    // Kinematic, so the pinata's pull can't move the fixed end of the joint.
    Body& anchor = hook.Add<Body>({.kinematic = true});

    SceneObject& pinata = level.AddChild("Pinata", {{0, PinataY, 0}});
    // The return value is the component, so the object itself goes back this way, for Burst to
    // hide.
    shownPinata = pinata;
    // Reaches 1.1 m, past the ball, so taps on the inner part of the points count too. Being a
    // sphere about the object's position, it makes the line from there to the tap a true normal
    // for PinataHitObject.
    pinata.Add<Collider>({.volume = Volume::Sphere(PinataRadius + 0.25f)});
    Body& body = pinata.Add<Body>({.mass = PinataMass, .drag = PinataDrag, .angularDrag = 0.8f});
    // The anchor is 2.2 + 0.85 = 3.05 m above the pinata's middle, which from 2.55 is exactly the
    // hook's 5.6. Were they apart at the start, the joint would have to pull the pinata into
    // place.
    pinata.Add<Joint>({.connectedBody = anchor, .anchor = {0, RopeLength + PinataRadius, 0}, .swing = RopeSwing});
    // A child of the pinata, so the end of the rope follows its swing and spin.
    SceneObject& knot = pinata.AddChild("Knot", {{0, PinataRadius, 0}});

    // The squash plays on this child, which leaves the collider, the body and the knot at their
    // own size.
    SceneObject& looks = pinata.AddChild("Looks");
    // PinataHitObject goes through these by index, 0 to 1 to 2, so they must stay in order of
    // wear.
    const std::vector<Ref<SceneObject>> models{BuildModel(looks, "Intact", 7, 0, false),
                                               BuildModel(looks, "Battered", 5, 0.1f, false),
                                               BuildModel(looks, "MoreBattered", 3, 0.2f, true)};
    // Just the first may start active: the swaps ask which look is showing, and each hides only
    // the one before it.
    models[1]->SetActive(false);
    models[2]->SetActive(false);
    auto& animator = looks.Add<Animator>();
    // A hit squashes the pinata at once to 0.82 of its height, overshoots to 1.1 and settles at 1,
    // from where the clip hands back to Still.
    animator.StartIn(PinataKey::Still, {})
        .OnTrigger(PinataKey::Hit,
                   Clip{}
                       .ScaleY({{0, 0.82f}, {0.08f, 1.1f}, {0.2f, 0.97f}, {0.3f, 1}})
                       .ScaleX({{0, 1.15f}, {0.08f, 0.93f}, {0.2f, 1.02f}, {0.3f, 1}})
                       .Lasting(0.3f),
                   {.next = std::string{NameOf(PinataKey::Still)}});

    SceneObject& strand = level.AddChild("Rope");
    // The length must stay 1, since Rope uses the metres between hook and knot as the scale along
    // y, 2.2 at rest.
    Art::Add(strand, Cylinder{0.035f, 1, 0.01f}, Art::Timber(Cream, 0.1f));
    level.Add<Rope>({._hook = hook, ._knot = knot, ._strand = strand});

    auto& touch = pinata.Add<Touch>({._multiTouch = true});
    return pinata.Add<PinataHitObject>({._touch = touch,
                                        ._animator = animator,
                                        ._rigidbody = body,
                                        ._hitPower = round.hitPower,
                                        ._pinatas = models,
                                        ._firstChangeLimit = round.firstChange,
                                        ._secondChangeLimit = round.secondChange});
}

/// A party in a garden: a painted frame the pinata hangs from, children watching, and paper flags over it all.
std::vector<Ref<Art::Peg>> BuildParty(SceneObject& level) {
    SceneObject& party = level.AddChild("Party");
    Art::Add(party, Sheet{{80, 60}}, Material{Grass, Pattern::Stripes(Lighter(Grass, 0.12f), 2)}.Matte(), {{0, 0, 20}});
    const Material frame = Material{Blue, Pattern::Helix(Cream, 0.5f, 2)}.Gloss(0.5f);
    for (const float x : {-BeamHalf, BeamHalf}) {
        // A cylinder is placed by its middle: 6.1 m tall and centred at 3.05, the post stands on
        // the ground at 0. The frame is at z 0.4, a little behind the pinata as the camera sees
        // it.
        Art::Add(party, Cylinder{0.16f, HookY + 0.5f}, frame, {{x, (HookY + 0.5f) / 2, 0.4f}});
        Art::Add(party, Ball{0.28f}, Material{Palette::Sun}.Gloss(1), {{x, HookY + 0.55f, 0.4f}});
    }
    Art::AddRod(party, {-BeamHalf, HookY + 0.3f, 0.4f}, {BeamHalf, HookY + 0.3f, 0.4f}, 0.13f, frame);
    // Runs from the beam forward and down to the hook's ring at 5.7, so that the rope looks tied
    // to the frame.
    Art::AddRod(party, {0, HookY + 0.3f, 0.4f}, {0, HookY + 0.1f, 0}, 0.05f, Material{Brass});
    Art::AddBunting(party, {-BeamHalf, HookY + 0.2f, 0.45f}, {BeamHalf, HookY + 0.2f, 0.45f}, 0.5f, 0.4f);
    Art::AddBunting(party, {-9, 7.5f, 6}, {9, 7.5f, 6}, 1.2f);

    static constexpr Art::Prop Garden[] = {
        Art::MintHill({-22, -3, 42}, 18, 10),
        Art::GrassHill({16, -3, 46}, 22, 12),
        Art::CloudAt({-8, 12, 40}, 3),
        Art::CloudAt({10, 14, 44}, 3.5f),
    };
    Art::AddProps(party, Garden);
    Art::AddTree(party, Mint, {{-6.5f, 0, 9}});
    Art::AddTree(party, Grass, {{7, 0, 11}, {0, 40, 0}, 1.2f});
    Art::AddTent(party, Coral, {{-4, 0, 16}, {0, 20, 0}});
    Art::AddTent(party, Palette::Sun, {{5, 0, 18}, {0, -25, 0}});
    Art::AddBalloons(party, {Coral, Mint, Blue}, {{3.6f, 0, 2.5f}});
    Art::AddLollipop(party, Coral, {{-3.8f, 0, 3}});
    // A table of cake and cups behind.
    Art::Add(party, Box{{2.4f, 0.1f, 1.1f}, 0.04f}, Material{Cream, Pattern::Gingham(Coral, 0.25f)},
             {{-2.2f, 1, 4.5f}});
    // Legs 1 m tall meet the middle of the table top. Its upper face is at 1.05, and the cake,
    // 0.35 tall and centred at 1.23, rests just on it.
    for (const float x : {-3.2f, -1.2f}) Art::Add(party, Cylinder{0.06f, 1}, Wood, {{x, 0.5f, 4.5f}});
    Art::Add(party, Cylinder{0.4f, 0.35f, 0.05f}, Material{Cream, Pattern::Band(Pink, 0.1f, 0.18f)},
             {{-2.2f, 1.23f, 4.5f}});

    std::vector<Ref<Art::Peg>> kids;
    constexpr std::pair<float, float> Spots[] = {{-2.6f, 1.2f}, {2.5f, 1.6f}, {-1.3f, 2.8f}};
    for (int i = 0; i < 3; ++i) {
        // The yaw is 205 on the left and 155 on the right, so the two sides mirror each other.
        const auto [x, z] = Spots[i];
        Art::Peg& kid = Art::AddPeg(party, "Kid", Art::PegLook::Rival(i + 1),
                                    {{x, 0, z}, {0, 180 + (x < 0 ? 25.0f : -25.0f), 0}, 0.7f});
        // Each child gets its own pace and a later start, so that they don't bob in step.
        Art::Animate(kid.Object(), Clip{}.Y(Curve::Swing(0, 0.08f, 0.5f + 0.07f * float(i))), 0.3f * float(i));
        kids.emplace_back(kid);
    }
    // Burst keeps these to set off their cheer or sulk.
    return kids;
}

PinataLevelManager& BuildLevel(SceneObject& parent, const Round& round) {
    SceneObject& level = parent.AddChild("Level");
    SceneObject& rig = level.AddChild("CameraRig");
    Camera& camera = AddGameCamera(rig, {0, 2.9f, -7.6f}, {0, 2.5f, 0}, 50);
    auto& shake = rig.Add<Animator>();
    // Both tracks begin and end at 0, so a shake leaves no lasting offset on the rig.
    shake.StartIn(CameraKey::Still, {})
        .OnTrigger(CameraKey::HitShake,
                   Clip{}
                       .X({{0, 0}, {0.03f, 0.06f}, {0.07f, -0.05f}, {0.12f, 0.02f}, {0.16f, 0}})
                       .Y({{0, 0}, {0.04f, -0.04f}, {0.1f, 0.03f}, {0.16f, 0}})
                       .Lasting(0.16f),
                   {.next = std::string{NameOf(CameraKey::Still)}});
    Canvas& canvas = AddGameCanvas(level);

    Ref<SceneObject> shown;
    PinataHitObject& pinata = BuildPinata(level, round, shown);
    SceneObject& sweets = BuildSweets(level);
    std::vector<Ref<Art::Peg>> kids = BuildParty(level);

    SceneObject& pool = level.AddChild("Marbles");
    // BuildMarbles is passed as a function; the pool is made from this list when play starts, in
    // InitParticles().
    auto& particles = level.Add<PinataParticleManager>(
        {._itemsToPool = {{.objectToPool = BuildMarbles, .amountToPool = ParticlesPooled}},
         ._particleParent = pool,
         ._showSeconds = ParticleSeconds});

    // The bar under the heads-up line: the pinata's strength, which the taps knock down.
    const Place barPlace{Anchor::Top, {60, -Art::HudHeight - 150}, {660, 70}};
    Art::AddPlate(canvas.Object(), "BarFrame", Cream, barPlace, 35);
    // Smaller than the frame by 15 at each end and 13 above and below, which leaves a rim.
    SceneObject& well = Art::AddPlate(canvas.Object(), "BarWell", Darker(Cream, 0.15f),
                                      {Anchor::Top, {60, -Art::HudHeight - 150}, {630, 44}}, 22)
                            .Object();
    // Drawn at full width and scaled about its left edge by the bar. A start fill of 26 out of 39
    // shows as two thirds, or 420 of the 630.
    SceneObject& fill =
        Art::AddPlate(well, "BarFill", Coral, {Anchor::Left, {0, 0}, {630, 44}, {0, 0.5f}}, 22).Object();
    Art::AddTitle(canvas.Object(), "BarLabel", "Strength", 44, {Anchor::Top, {-360, -Art::HudHeight - 150}, {220, 60}});
    // Left alone, the first bar goes from 26 to 38 in 12 / 3.5 = 3.4 seconds and the last from 28
    // in 1.3. Holding the last one still takes 7.5 / 1.5 = 5 taps a second.
    auto& bar = level.Add<PinataBarBehaviour>({._indicator = fill,
                                               ._decreaseSpeed = round.growth,
                                               ._hitAmount = round.hitAmount,
                                               ._startFill = round.startFill});
    // It has no length yet: the rules set that from _startTime in Begin().
    auto& timer = AddDialTimeLimit<PinataTimer>(canvas, {Anchor::Top, {0, -Art::HudHeight - 50}, {300, 110}});

    SceneObject& hint = AddHint(canvas, "Tap the pinata fast to knock its strength down to nothing");
    Button& start =
        Art::AddButton(canvas.Object(), "Start", {.text = "Start", .icon = Art::Icons::Play(), .color = Mint},
                       {Anchor::Bottom, {0, Art::BannerHeight + 300}, {420, 150}});

    // The two ribbons share one place, as Burst shows one or the other. They are looked up below
    // by these names, so the strings must match.
    Art::AddRibbon(canvas.Object(), "TooTough", "Too tough!", Coral, {Anchor::Centre, {0, -120}, {640, 130}});
    Art::AddRibbon(canvas.Object(), "TimeUp", "Time's up!", Coral, {Anchor::Centre, {0, -120}, {640, 130}});
    SceneObject& tooTough = canvas.Object().GetChild("TooTough");
    SceneObject& timeUp = canvas.Object().GetChild("TimeUp");
    tooTough.SetActive(false);
    timeUp.SetActive(false);
    Emitter& confetti = Art::AddEffectOnShow(level, Art::Effect::Confetti, {{0, 1.5f, 0.5f}});

    // The rules and Burst share the one timer: the rules run it, and Burst asks whether it ran out
    // to choose the ribbon.
    auto& rules = level.Add<PinataLevelManager>({._hitObject = pinata,
                                                 ._particleManager = particles,
                                                 ._barBehaviour = bar,
                                                 ._camAnimator = shake,
                                                 ._timer = timer,
                                                 ._tapToStart = hint,
                                                 ._tapToStartButton = start,
                                                 ._startTime = round.seconds},
                                                {._camera = camera, ._canvas = canvas});
    level.Add<Burst>({._rules = rules,
                      ._timer = timer,
                      ._pinata = shown,
                      ._sweets = sweets,
                      ._confetti = confetti.Object(),
                      ._kids = std::move(kids),
                      ._tooTough = tooTough,
                      ._timeUp = timeUp});
    return rules;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Pinata");
    return root.Add<PinataMinigameManager>(
        {._levels = LevelsFor(Rounds, BuildLevel)},
        {.render = OpenAirLight(root, {.shadowReach = 25}), .hideRestartButton = true});
}

}  // namespace
}  // namespace Pinata

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::Pinata>() {
    using namespace Pinata;
    // Counted from Rounds, as the levels are, so a new entry there is enough to add a level.
    return {.LevelCount = std::size(Rounds), .Build = BuildGame};
}
