/*
 * Builds the game's whole scene in code and wires its parts together. BuildGame goes in order of
 * need: the basket gives the container for the balls, the thrower takes the input and the balls,
 * the rules take the thrower, and the manager takes the rules. The stands of cans are not placed
 * with the rest but handed to the rules as templates, one for each entry of `Stacks`, and the
 * rules build the one for the level. Layers set here on the ground and the cans are the ones that
 * the ball and can code tests on contact.
 */
#include "art/TinCan.h"
#include "minigames/common/Stage.h"
#include "minigames/set1/can_knockdown/Levels.h"
#include "minigames/set1/can_knockdown/Looks.h"
#include "minigames/set1/can_knockdown/Rules.h"
#include "minigames/set1/can_knockdown/Tuning.h"

namespace CanKnockdown {
namespace {

using namespace Palette;
using namespace Tuning;

// The cans stand at z = 0 and the thrower's side is negative z. The view drops 1.1 over a distance
// of 7.6, about 8 degrees downward.
const Vec3 CameraAt{0, 2.9f, -7.6f};
const Vec3 CameraAim{0, 1.8f, 0};
constexpr float BallsInHand = 3;  ///< Balls that go round: fewer than most stands allow.
// The ball's centre, so it is raised by a radius to make the ball rest on the desk instead of
// sinking into it.
const Vec3 ThrowingSpot{0, DeskTop + BallRadius, DeskZ};
const Vec3 BasketAt{-0.75f, DeskTop, DeskZ + 0.05f};
constexpr float BackWallZ = 2.8f;
constexpr float AwningZ = -0.9f;  ///< Of the stall's front.
constexpr float StallHalfWidth = 2.3f;
constexpr float StallHeight = 4.55f;
constexpr float AwningHeight =
    4.1f;  ///< Of its front edge: high enough that the top can of the tallest stand shows under it.
/// The doll who keeps the stall stands on its floor by the stand, turned a little toward the thrower.
const Pose KeeperPlace{{1.45f, 0, -0.6f}, {0, 195, 0}, 0.5f};

// Shared by the thrown balls and those seen in the basket, so that they look the same.
const Material BallPaint = Material{Coral, Pattern::Wedges(Cream, 6)}.Gloss(0.6f);

// Adds a box that can be hit: the drawn shape and the collider take the same size on the same
// object, so what is seen and what is struck agree.
void AddSolid(SceneObject& parent, std::string name, Vec3 size, Vec3 centre, const Material& look,
              Layer layer = Layer::Default) {
    SceneObject& part = parent.AddChild(std::move(name), {centre});
    part.SetLayer(layer);
    Art::Add(part, Art::Box{size, 0.04f}, look);
    part.Add<Collider>({.volume = Volume::Box(size), .friction = 0.6f, .bounce = 0.1f});
}

/// The grass that every fallen can lands on, reaching well past the stall on every side.
void BuildGround(SceneObject& root) {
    // The box is 1 thick and centred at -0.5, which puts its top face at y = 0. Along z it reaches
    // from -30 to 50.
    SceneObject& ground = root.AddChild("Ground", {{0, -0.5f, 10}});
    // A can tests for this layer to know that it has fallen. On any other layer, a can lying on
    // the grass would count only if it dropped under FallenBelow.
    ground.SetLayer(DownLayer);
    Art::Add(ground, Art::Box{{80, 1, 80}, 0},
             Material{Grass, Pattern::Dots(Lighter(Grass, 0.15f), 0.6f, 0.08f)}.Matte().NoShadow());
    ground.Add<Collider>({.volume = Volume::Box({80, 1, 80}), .friction = 0.8f, .bounce = 0.05f});
}

/// The shy: a striped stall with an awning and a back wall that stops the balls.
void BuildStall(SceneObject& root) {
    SceneObject& stall = root.AddChild("Stall");
    const Material canvas = Material{Cream, Pattern::Stripes(Coral, 0.45f)}.Matte();
    // The wall needs AddSolid for its collider; the boxes that follow through Art::Add are given
    // none here.
    AddSolid(stall, "BackWall", {2 * StallHalfWidth, StallHeight, 0.2f}, {0, StallHeight / 2, BackWallZ}, canvas);
    // The wall's front face is at z = 2.7 and this band spans 2.63 to 2.73, so it stands a little
    // proud of the wall and its face isn't buried.
    Art::Add(stall, Art::Box{{2 * StallHalfWidth, 0.6f, 0.1f}, 0.03f}, Material{Plum, Pattern::Band(Cream, 0.8f, 0.9f)},
             {{0, 0.3f, BackWallZ - 0.12f}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::AddPole(stall, StallHeight + 0.3f, Blue, {{side * StallHalfWidth, 0, AwningZ}});
        // Fills the side from the awning's front to the back wall: 2.8 + 0.9 = 3.7 deep, centred
        // between them at z = 0.95.
        Art::Add(stall, Art::Box{{0.1f, StallHeight, BackWallZ - AwningZ}, 0.03f}, canvas,
                 {{side * (StallHalfWidth + 0.1f), StallHeight / 2, (BackWallZ + AwningZ) / 2}});
        Art::AddBalloons(stall, {Palette::Sun, Mint, Blue},
                         {{side * (StallHalfWidth - 0.15f), 2.2f, AwningZ + 0.2f}, {}, 0.5f});
    }
    // The awning, striped and scalloped along its front, with a row of bulbs under it.
    SceneObject& awning = stall.AddChild("Awning", {{0, AwningHeight, AwningZ}, {-14, 0, 0}});
    // Shifted back by half the stall's depth, 1.85, which leaves the awning's origin near its
    // front edge. The tilt thus turns about that edge and hardly changes its height.
    Art::Add(awning, Art::Box{{2 * StallHalfWidth + 0.4f, 0.08f, BackWallZ - AwningZ + 0.3f}, 0.03f},
             Material{Coral, Pattern::Stripes(Cream, 0.5f)}.Matte(), {{0, 0, (BackWallZ - AwningZ) / 2}});
    Art::AddScallops(awning, {-StallHalfWidth - 0.1f, -0.04f, -0.02f}, 0.5f, 11, 0.26f, {1, 0.75f, 0.25f},
                     Material{Coral}.Matte(), Material{Cream}.Matte());
    Art::AddBulbs(stall, {-StallHalfWidth + 0.3f, AwningHeight - 0.3f, AwningZ + 0.15f},
                  {StallHalfWidth - 0.3f, AwningHeight - 0.3f, AwningZ + 0.15f}, 9, 0.05f);
}

/// The plank the cans stand on, on two trestles.
void BuildStand(SceneObject& level, float halfWidth) {
    SceneObject& stand = level.AddChild("Stand");
    // Centred half its thickness under StandTop, so that its upper face is exactly where the
    // lowest cans are placed. It keeps the default layer, as touching DownLayer would count
    // standing cans as down.
    AddSolid(stand, "Plank", {2 * halfWidth, 0.1f, StandDepth}, {0, StandTop - 0.05f, 0},
             Art::Timber(Wood, 0.25f, 0.2f));
    const Material legs = Art::Timber(Darker(Wood, 0.15f));
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (halfWidth - 0.25f);
        for (const float z : {-1.0f, 1.0f}) {
            // The two legs of a trestle meet under the plank at z = 0 and spread to 0.35 on either
            // side at the ground.
            Art::AddRod(stand, {x, StandTop - 0.1f, 0}, {x, 0, z * 0.35f}, 0.04f, legs);
        }
        Art::AddRod(stand, {x, 0.6f, -0.24f}, {x, 0.6f, 0.24f}, 0.03f, legs);
    }
    Art::Add(stand, Art::Box{{2 * halfWidth - 0.2f, 0.22f, 0.04f}, 0.02f},
             Material{Blue, Pattern::Stripes(Cream, 0.2f)}, {{0, StandTop - 0.2f, -StandDepth / 2 + 0.02f}});
}

/// The counter the player throws from, with the ball's spot and the basket the balls come from.
SceneObject& BuildDesk(SceneObject& root) {
    SceneObject& desk = root.AddChild("Desk", {{0, 0, DeskZ}});
    Art::Add(desk, Art::Box{{3.6f, 0.12f, 0.9f}, 0.04f}, Art::Timber(Lighter(Wood, 0.1f), 0.25f, 0.3f),
             {{0, DeskTop - 0.06f, 0}});
    // Reaches from the ground to the underside of the 0.12 thick top, hence the height of DeskTop
    // - 0.12 and a centre at half of that.
    Art::Add(desk, Art::Box{{3.4f, DeskTop - 0.12f, 0.7f}, 0.04f}, Material{Plum, Pattern::Stripes(Cream, 0.35f)},
             {{0, (DeskTop - 0.12f) / 2, 0.05f}});
    // ThrowingSpot is given in the root's space, while this disc is a child of the desk at DeskZ,
    // so DeskZ is taken off again. Taking off BallRadius - 0.01 as well leaves the disc's centre
    // 0.01 above the desk top.
    Art::Add(desk, Art::Cylinder{BallRadius * 1.1f, 0.03f, 0.01f}, Material{Palette::Sun}.Gloss(0.4f),
             {ThrowingSpot - Vec3{0, BallRadius - 0.01f, DeskZ}});
    // A child of the root, not of the desk, because its position already includes DeskZ.
    SceneObject& spot = root.AddChild("ThrowingSpot", {ThrowingSpot});
    return spot;
}

struct Basket {
    SceneObject& container;                 ///< Where the balls to throw wait, unseen, until they are brought.
    std::vector<Ref<SceneObject>> waiting;  ///< The balls seen in it, as many as the most balls a level gives.
};

Basket BuildBasket(SceneObject& root) {
    SceneObject& basket = root.AddChild("Basket", {BasketAt});
    Art::Add(basket, Art::Cylinder{0.26f, 0.22f, 0.05f}, Art::Timber(Darker(Wood, 0.1f), 0.1f), {{0, 0.11f, 0}});
    Art::Add(basket, Art::Ring{0.26f, 0.03f}, Darker(Wood, 0.2f), {{0, 0.22f, 0}});
    // The highest ball count in `Stacks`, now 6, so the heap grows with the table. The rules show
    // one fewer than the balls left, since one is in play.
    const int most = std::ranges::max_element(Stacks, {}, &Stack::howManyBalls)->howManyBalls;
    std::vector<Ref<SceneObject>> waiting;
    for (int i = 0; i < most; ++i) {
        // Heaped in layers of three, each in the hollows of the one below.
        const int layer = i / 3;
        // Odd layers are turned by 60 degrees to sit between the balls below. For i = 4, the layer
        // is 1 and the angle 120 + 60 = 180, at radius 0.07 and height 0.39.
        const float angle = 120.0f * float(i % 3) + 60.0f * float(layer % 2);
        const Vec2 spot = (layer == 0 ? 0.13f : 0.07f) * OnCircle(angle);
        SceneObject& ball = basket.AddChild("Waiting", {{spot.x, 0.24f + 0.15f * float(layer), spot.y}});
        Art::Add(ball, Art::Ball{BallRadius}, BallPaint);
        waiting.emplace_back(ball);
    }
    return {basket.AddChild("Container", {{0, 0.35f, 0}}), std::move(waiting)};
}

CanKnockdown_Ball& BuildBall(SceneObject& container, int index) {
    SceneObject& ball = container.AddChild("Ball" + std::to_string(index));
    // The visible ball is a separate child, found by the clips under the name "Look", so that
    // shrinking it leaves the collider and body at full size.
    SceneObject& look = ball.AddChild("Look");
    Art::Add(look, Art::Ball{BallRadius}, BallPaint);
    ball.Add<Collider>({.volume = Volume::Sphere(BallRadius), .friction = 0.5f, .bounce = 0.3f});
    // Kinematic from the start, so gravity doesn't pull it away while it waits to be thrown.
    Body& body = ball.Add<Body>({.kinematic = true, .mass = BallMass, .angularDrag = 0.2f});
    auto& thrown = ball.Add<ThrownBody>({.Physics = {.Rigidbody = body}, ._putAwaySeconds = PutAwaySeconds});
    auto& animator = ball.Add<Animator>();
    // Idle sets the scale to 1 outright. Take plays it to make a ball whole again after Restore
    // has shrunk it to 0.
    animator.StartIn(BallKey::Idle, Clip{}.On("Look").Scale(1))
        .OnTrigger(BallKey::Restore, Clip{}.On("Look").Scale({{0, 1}, {0.1f, 1.15f}, {ShrinkSeconds, 0}}), {.fade = 0});
    // Stays switched off until Take turns it on, which keeps the unused balls out of sight.
    ball.SetActive(false);
    return ball.Add<CanKnockdown_Ball>({._anim = animator, ._body = body, ._thrown = thrown});
}

CanKnockdown_Can& BuildCan(SceneObject& parent, int look, Vec3 at) {
    SceneObject& can = Art::AddTinCan(parent, "Can", look, {at}, {CanRadius, CanHeight});
    // The ball looks for this layer to tell a knock on a can, with its buzz and dust, from any
    // other contact.
    can.SetLayer(CanLayer);
    // The can's origin is at its base, so the collider is lifted by half its height. BuildLevel
    // relies on this when it stacks rows by whole can heights.
    can.Add<Collider>({.volume = Volume::Cylinder(CanRadius, CanHeight),
                       .centre = {0, CanHeight / 2, 0},
                       .friction = 0.5f,
                       .bounce = 0.2f});
    Body& body = can.Add<Body>({.mass = CanMass, .angularDrag = 0.2f});
    auto& rules = can.Add<CanKnockdown_Can>({._body = body});
    // A can that is down lands in a puff of dust on the grass.
    rules.CanDown.Add(&parent, [&parent, &can] { Art::PlayEffect(parent, Art::Effect::Puff, can.Position(), 0.5f); });
    return rules;
}

/// The cans of one stand, in pyramids on the plank.
CanKnockdown_Level& BuildLevel(SceneObject& parent, const Stack& stack) {
    SceneObject& level = parent.AddChild("Level");
    BuildStand(level, stack.standHalfWidth);
    SceneObject& cans = level.AddChild("Cans");
    std::vector<Ref<CanKnockdown_Can>> all;
    // From centre to centre: one can's diameter and the gap to the next.
    constexpr float Spacing = 2 * CanRadius + CanGap;
    for (const Pile& pile : stack.piles) {
        for (std::size_t row = 0; row < pile.rows.size(); ++row) {
            const int count = pile.rows[row];
            for (int i = 0; i < count; ++i) {
                // Centres the row on the pile's x. Three cans sit at -1, 0 and 1 spacings and two
                // at -0.5 and 0.5, so a row with one can fewer stands over the gaps of the row
                // below.
                const float x = pile.x + (float(i) - float(count - 1) / 2) * Spacing;
                all.emplace_back(BuildCan(cans, int(all.size()), {x, StandTop + CanHeight * float(row), 0}));
            }
        }
    }
    // The win needs every can in this list, across all piles: 6 on the first stand, 9 on the
    // second and 16 on the third.
    return level.Add<CanKnockdown_Level>({._cans = std::move(all), .howManyBalls = stack.howManyBalls});
}

/// A fairground behind the stall.
void BuildFair(SceneObject& root) {
    SceneObject& fair = root.AddChild("Fair");
    // Scenery only, placed from z = 9 outward, well behind the back wall at 2.8.
    const Art::Prop props[] = {
        {Art::Prop::Kind::Tent, Blue, {{-5.5f, 0, 9}, {0, 20, 0}, 1.2f}},
        {Art::Prop::Kind::Tent, Mint, {{5.8f, 0, 11}, {0, -20, 0}, 1.3f}},
        {Art::Prop::Kind::BigWheel, {}, {{2, 0, 24}, {}, 1.4f}},
        {Art::Prop::Kind::Tree, Grass, {{-8, 0, 14}, {}, 1.4f}},
        {Art::Prop::Kind::Tree, Mint, {{9, 0, 16}, {}, 1.5f}},
        Art::MintHill({-14, 0, 40}, 14, 5),
        Art::GrassHill({14, 0, 44}, 16, 6),
        Art::CloudAt({-6, 13, 40}, 2),
        Art::CloudAt({7, 15, 46}, 2.4f),
    };
    Art::AddProps(fair, props);
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("CanKnockdown");
    Canvas& canvas = AddGameCanvas(root);
    Art::AddRibbon(canvas.Object(), "Goal", "Knock every can off", Plum,
                   {Anchor::Top, {0, -Art::HudHeight - 70}, {820, 120}});
    // The text is a placeholder until the rules write the real count at the start, such as "5x".
    Label& ballsLeft =
        Art::AddPill(canvas.Object(), "BallsLeft", "0x", {Anchor::Top, {0, -Art::HudHeight - 170}, {200, 80}});
    SceneObject& hint = AddHint(canvas, "Swipe up at the cans");
    Touch& touch = AddTouchSurface(canvas).Add<Touch>({._hint = hint});
    Camera& camera = AddGameCamera(root, CameraAt, CameraAim, 50);

    BuildGround(root);
    BuildFair(root);
    BuildStall(root);
    SceneObject& spot = BuildDesk(root);
    Basket basket = BuildBasket(root);
    SceneObject& container = basket.container;
    std::vector<Ref<CanKnockdown_Ball>> balls;
    // Three balls serve stands that allow 5 or 6 throws, so the same ball has to be taken up again
    // within a level.
    for (int i = 0; i < int(BallsInHand); ++i) balls.emplace_back(BuildBall(container, i));
    Emitter& dust = Art::AddEffect(root, Art::Effect::Puff, {{}, {}, 0.6f});

    SceneObject& play = root.AddChild("Gameplay");
    // The spot sets the depth at which the finger is projected, and the thrower below gets the
    // same object as its initial point, so the two can't drift apart.
    auto& input = play.Add<CanKnockdown_InputManager>({._touch = touch, ._camera = camera, ._ballDeskTransform = spot});
    auto& thrower = play.Add<CanKnockdown_BallThrower>({._input = input,
                                                        ._ballContainer = container,
                                                        ._balls = balls,
                                                        ._minTravelDuration = MinTravelSeconds,
                                                        ._maxTravelDuration = MaxTravelSeconds,
                                                        ._ballInitialPoint = spot,
                                                        ._dustParticle = dust});
    // Prepare calls a template with the rules' own object as parent. That object is the root, so
    // the stand shares its space with the desk and stall. FailGame has its own wait of FailSeconds
    // before a loss, apart from the two zero times passed here.
    auto& rules = root.Add<CanKnockdown_Gameplay>({._levels = TemplatesFor(Stacks, BuildLevel),
                                                   ._ballThrower = thrower,
                                                   ._ballText = ballsLeft,
                                                   ._basketBalls = std::move(basket.waiting)},
                                                  {._winSeconds = 0, ._lossSeconds = 0});
    // A win bursts paper over the bare plank; a loss turns the empty count red over the cans still up.
    Emitter& confetti = Art::AddEffect(root, Art::Effect::Confetti, {{0, StandTop - 0.4f, -0.6f}, {}, 1.5f});
    // The assignment is cast to void because both arms of the conditional must have the same type.
    rules.Decided.Add(&root,
                      [&confetti, &ballsLeft](bool won) { won ? confetti.Play() : void(ballsLeft.color = Red); });
    AddStallKeeper(root, rules, KeeperPlace);
    return root.Add<CanKnockdown_Minigame>(
        {._rules = rules},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 16, .fogFrom = 30, .fogTo = 80}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace CanKnockdown

// Stands outside the CanKnockdown namespace because a template can be specialised only in a
// namespace that encloses it.
template <>
MiniGamePrefab PrefabOf<MiniGameTypes::CanKnockdown>() {
    using namespace CanKnockdown;
    // The level count comes from the same table as the templates, so a new entry in `Stacks`
    // becomes a new level without a change here.
    return {.LevelCount = std::size(Stacks), .Build = BuildGame};
}
