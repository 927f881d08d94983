/*
 * Builds the wheel-of-fortune booth in code: backdrop, camera, canvas, two wheels and three
 * buttons, handed at the end to WheelOfFortuneLevelManager and WheelOfFortuneManager. BuildWheel
 * puts six slices on a turning disc and keeps the pointer, collider and shine on the holder round
 * it. Much of the link to the behaviour classes is by name or by order: clip tracks find children
 * by name, animator states and triggers are called by name from the wheel and button code, and the
 * slice order must match the landing sums in Wheel::RotateWheel.
 */
#include "metagames/wheel/Scene.h"

#include "art/Props.h"
#include "art/Rewards.h"
#include "art/Widgets.h"
#include "metagames/wheel/WheelOfFortuneManager.h"

namespace GameMechBehaviours::MicroMiniGames::Spinner {
namespace {

/// Far off to the other side, where no game builds.
const Vec3 BoothPlace{-4000, 0, 0};
// Middle of both wheels, in booth coordinates. The camera stands at z = -18 and looks towards the
// backdrop at z = 7, so a smaller z is nearer the player throughout.
const Vec3 Hub{0, 6.3f, 0};
constexpr float Radius = 3;
constexpr float Thickness = 0.3f;
constexpr int SliceCount = 6;

// Amounts go by slice index, and the two paints alternate. As the slice count is even, slices 5
// and 0 differ in colour as well.
struct WheelLook {
    std::array<int, SliceCount> money;
    std::array<Color, 2> paints;
    Color rim;
};

const WheelLook Soft{{100, 50, 200, 75, 300, 150}, {Palette::Coral, Palette::Cream}, Palette::Blue};
// The 1000 lies on slice 0, the slice whose coins and number RewardedWheel::SetRewObject replaces
// with an item.
const WheelLook Mega{{1000, 250, 600, 300, 750, 400}, {Palette::Plum, Palette::Sun}, Palette::Brass};

// Outline of a 60 degree slice, relative to the slice's own middle. It starts at the hub and
// follows the arc in nine points from 60 to 120 degrees, so it is symmetrical about straight up.
// With the centre at (0, 1.8), the hub becomes (0, -1.8) and the arc's top, at radius 2.88,
// becomes (0, 1.08). The 0.12 taken off the radius keeps the slice inside the rim.
std::vector<Vec2> Wedge(Vec2 centre) {
    std::vector<Vec2> outline{-centre};
    for (int i = 0; i <= 8; ++i) outline.push_back(OnCircle(60 + 7.5f * float(i)) * (Radius - 0.12f) - centre);
    return outline;
}

Slice& BuildSlice(SceneObject& wheel, int index, int money, Color paint, Vec3 showAt) {
    // Slice s sits at 30 + 60 ((6 - s) mod 6) degrees from the top, anticlockwise as the player sees it.
    const float angle = 30 + 60.0f * float((SliceCount - index) % SliceCount);
    // The slice's origin lies 1.8 out from the hub, in the middle of the wedge, so that it grows
    // and turns about itself when shown to the player.
    const Vec2 centre{0, Radius * 0.6f};
    // The angle sits on a parent at the hub, which lets each slice have the same local position.
    // Slice 0 gets 30 degrees, slice 1 gets 330 and slice 5 gets 90.
    SceneObject& turn = wheel.AddChild("Turn", {.rotation = {0, 0, angle}});
    SceneObject& slice = turn.AddChild("Slice" + std::to_string(index), {{centre, -Thickness / 2}});
    Art::Add(slice, Art::Slab{Wedge(centre), Thickness, 0.06f}, Material{paint}.Gloss(0.8f));
    SceneObject& coins = Art::AddCoins(slice, {{0, 0.35f, -0.25f}, {-90, 0, 0}, 0.9f});
    WorldCanvas& sign = AddWorldCanvas(slice, "Sign", {{0, -0.35f, -Thickness / 2 - 0.02f}}, {220, 100});
    Label& text = Art::AddTitle(sign.Object(), "Money", std::to_string(money), 78, {.size = {220, 0}});
    SceneObject& itemSpot = slice.AddChild("ItemSpot", {{0, 0.1f, -0.3f}});
    // Stays off until Slice::SetRewObject places an item here and hides the coins and the number.
    itemSpot.SetActive(false);
    return slice.Add<Slice>(
        {._money = money, ._obj = coins, ._itemSpot = itemSpot, ._text = text, ._showPosition = showAt});
}

/// Bits of paper that burst from the pointer when a spin ends; the clip plays each time the object is switched on.
SceneObject& BuildParticles(SceneObject& booth) {
    // Hangs on the booth and not on the wheel's holder, so the holder's scaling and switching off
    // leave the burst alone. Its height is 6.3 + 3 + 0.6 = 9.9, near the pointer.
    SceneObject& burst = booth.AddChild("Particles", {Hub + Vec3{0, Radius + 0.6f, -1}});
    Clip clip;
    for (int i = 0; i < 18; ++i) {
        // The same name goes to the object and to its clip track; if they differ, that bit does
        // not move.
        const std::string name = "Bit" + std::to_string(i);
        Art::Add(burst, name, Art::Box{{0.22f, 0.12f, 0.02f}, 0},
                 Material{Palette::Festive[i % 5]}.Glow(0.3f).NoShadow());
        // Spreads 18 bits evenly over the upper half, from 10 degrees for the first to 170 for the
        // last. The factor runs through 2.5, 2.65, 2.8 and 2.95, so that they do not fly as one
        // even arc.
        const Vec2 out = OnCircle(10 + 160.0f * float(i) / 17) * (2.5f + 0.15f * float(i % 4));
        clip.On(name)
            .X({{0, 0}, {1.6f, out.x * 1.6f}})
            .Y({{0, 0}, {0.6f, out.y}, {1.8f, out.y - 3.5f}})
            .Roll({{0, 0}, {1.8f, 540.0f + 40.0f * float(i)}})
            .Scale({{0, 0}, {0.1f, 1}, {1.5f, 1}, {1.8f, 0}});
    }
    burst.Add<Animator>({.realTime = true}).StartIn("Burst", clip);
    burst.Add<Particles>();
    // Begins switched off, since being switched on is what starts the burst; Wheel does that when
    // a spin ends.
    burst.SetActive(false);
    return burst;
}

/// A ring of light behind the mega wheel that flares while it spins.
Animator& BuildShine(SceneObject& holder) {
    SceneObject& glow = holder.AddChild("Glow", {{0, 0, 0.3f}});
    Art::Add(glow, "Halo", Art::Ring{Radius + 0.35f, 0.3f}, Material{Palette::Sun}.Glow(1).NoShadow(),
             {{}, {90, 0, 0}});
    // Two flares, peaking at 0.3 and 0.9 seconds, then steady up to 3 seconds before the state
    // passes on to the gentle swing of "Rest".
    Clip shine;
    shine.On("Halo").Scale({{0, 1}, {0.3f, 1.08f}, {0.6f, 1}, {0.9f, 1.08f}, {1.2f, 1}, {3, 1}});
    Clip rest;
    rest.On("Halo").Scale(Curve::Swing(1, 1.02f, 1.5f)).Loop();
    auto& animator = glow.Add<Animator>({.realTime = true});
    // RewardedWheel::RotateWheel plays this state by its name, so the two strings must stay equal.
    animator.StartIn("Rest", rest).AddState("Mega_Wheel_Gold_Shine", shine, {.next = "Rest", .fade = 0});
    return animator;
}

// The wheel component sits on the holder, which Activate and Deactivate scale, and the spin turns
// only the "WheelObject" child. Whatever must stand still during a spin therefore belongs on the
// holder, and whatever turns belongs on the child.
template <class WheelKind>
WheelKind& BuildWheel(SceneObject& booth, std::string name, const WheelLook& look, Vec3 showAt) {
    SceneObject& holder = booth.AddChild(std::move(name), {Hub});
    SceneObject& wheel = holder.AddChild("WheelObject");
    Art::Add(wheel, Art::Cylinder{Radius, Thickness * 0.8f, 0.08f}, Palette::Darker(look.rim, 0.3f),
             {{0, 0, 0.05f}, {90, 0, 0}});
    std::vector<Ref<Slice>> slices;
    for (int i = 0; i < SliceCount; ++i) {
        // Slices are added in index order because Wheel::RotateWheel picks the winner by its place
        // in this list; a different order would pay out a slice other than the one under the
        // pointer.
        slices.emplace_back(BuildSlice(wheel, i, look.money[std::size_t(i)], look.paints[std::size_t(i % 2)], showAt));
    }
    Art::Add(wheel, Art::Ring{Radius, 0.2f}, Material{look.rim}.Gloss(0.9f), {{0, 0, -0.1f}, {90, 0, 0}});
    // Eighteen lamps, 20 degrees apart. An even number keeps the two colours alternating where the
    // ring closes.
    for (int i = 0; i < 18; ++i) {
        const Vec2 at = OnCircle(20.0f * float(i)) * Radius;
        Art::Add(wheel, Art::Ball{0.13f}, Material{i % 2 ? Palette::Sun : Palette::Cream}.Glow(0.8f).NoShadow(),
                 {{at, -0.28f}});
    }
    Art::Add(wheel, Art::Ball{0.45f}, Material{Palette::Brass}.Gloss(0.95f), {{0, 0, -0.25f}, {}, {1, 1, 0.6f}});

    // The pointer's origin is just above the rim, and Wheel::Tick tilts it about that point.
    SceneObject& pointer = holder.AddChild("Pointer", {{0, Radius + 0.25f, -0.45f}});
    Art::Add(pointer, Art::Cone{0.38f, 0.8f}, Material{Palette::Coral}.Gloss(0.9f), {{0, -0.15f, 0}, {180, 0, 0}});
    Art::Add(pointer, Art::Ball{0.26f}, Material{Palette::Brass}.Gloss(0.95f), {{0, 0.3f, 0}});

    auto& collider = holder.Add<Collider>({.volume = Volume::Box({2 * Radius, 2 * Radius, 1})});
    WheelSetup base{.WheelObject = wheel,
                    .Slices = std::move(slices),
                    .Particles = BuildParticles(booth),
                    ._pointer = pointer,
                    ._collider = collider};
    // SoftWheel takes the shared setup alone. The other kind has a setup of its own for the
    // animator, and only then is the ring of light built.
    if constexpr (std::is_same_v<WheelKind, SoftWheel>) {
        return holder.Add<SoftWheel>(std::move(base));
    } else {
        return holder.Add<WheelKind>({._animator = BuildShine(holder)}, std::move(base));
    }
}

// Collider, animator and component go on the outer object, while the clips scale just its "Face"
// child, so the area that takes a tap keeps its size as the face swings.
Wheel3DButton& BuildButton(SceneObject& booth, std::string name, std::string text, Color color, Vec3 at, float width,
                           bool video) {
    SceneObject& button = booth.AddChild(std::move(name), {at});
    SceneObject& face = button.AddChild("Face");
    Art::Add(face, Art::Box{{width, 0.9f, 0.4f}, 0.3f}, Material{color}.Gloss(0.7f));
    // A dark copy, 0.1 larger each way, a little lower and further back, which shows as an edge
    // round the face.
    Art::Add(face, Art::Box{{width + 0.1f, 1.0f, 0.3f}, 0.3f}, Palette::Ink, {{0, -0.06f, 0.08f}});
    WorldCanvas& sign = AddWorldCanvas(face, "Sign", {{0, 0.02f, -0.22f}}, {width * 100, 90});
    // The sign has 100 units to one unit of width, so a 3.8 wide button gets 380. With a video
    // icon on the left, the text moves 30 to the right to make room.
    Art::AddTitle(sign.Object(), "Text", std::move(text), 54,
                  {.position = {video ? 30.0f : 0.0f, 0}, .size = {width * 100 - 40, 0}});
    if (video) Art::AddImage(sign.Object(), "Video", Art::Icons::Video(), {Anchor::Left, {60, 0}, Vec2{64}});
    button.Add<Collider>({.volume = Volume::Box({width, 0.9f, 0.4f})});

    Clip open;
    open.On("Face").Scale({{0, 0}, {0.25f, 1.12f}, {0.4f, 1}});
    Clip idle;
    idle.On("Face").Scale(Curve::Swing(1, 1.05f, 1.2f)).Loop();
    Clip spin;
    spin.On("Face").Scale({{0, 1}, {0.08f, 0.85f}, {0.3f, 1}});
    Clip close;
    // The event comes as the face reaches zero size, and Wheel3DButton::OnAnimEvent answers it by
    // switching the object off. Without it the shrunken button would stay active with its
    // collider.
    close.On("Face").Scale({{0, 1}, {0.2f, 0}}).At(0.2f, "Closed");
    auto& animator = button.Add<Animator>({.realTime = true});
    // Wheel3DButton sets "Open" and "Spin" by these names. Opening runs on into "Idle", while
    // "Spin" and "Close" name no next state.
    animator.OnTrigger("Open", open, {.next = "Idle", .fade = 0})
        .AddState("Idle", idle, {.fade = 0})
        .OnTrigger("Spin", spin, {.fade = 0})
        .OnTrigger("Close", close, {.fade = 0});
    return button.Add<Wheel3DButton>(
        {._animator = animator, ._animEventTriggerDetector = button.Add<Utilities::AnimEventTriggerDetector>()});
}

void BuildBackdrop(SceneObject& booth) {
    const Material canvas{Palette::Sky, Pattern::Stripes(Palette::Cream, 1.3f)};
    Art::Add(booth, Art::Box{{34, 24, 0.4f}, 0}, canvas, {{0, 6, 7}});
    for (const float side : {-1.0f, 1.0f}) Art::Add(booth, Art::Box{{0.4f, 24, 14}, 0}, canvas, {{side * 11, 6, 0}});
    // One unit thick and centred at -0.5, so the floor's top is at y = 0, where the post and the
    // props stand.
    Art::Add(booth, Art::Box{{30, 1, 10}, 0.1f}, Art::Timber(Palette::Wood, 0.3f, 1.4f), {{0, -0.5f, 0}});
    // The post reaches from the floor to 5.5, behind the wheel, whose lower edge is at 6.3 - 3 =
    // 3.3, so its top end is hidden.
    Art::Add(booth, Art::Box{{1.2f, 5.5f, 0.8f}, 0.1f}, Art::Timber(Palette::Wood), {{0, 2.75f, 0.6f}});
    Art::AddBunting(booth, {-8, 11, 4}, {8, 11, 4}, 1.4f, 0.8f);
    Art::AddBulbs(booth, {-6.5f, 12.4f, 5}, {6.5f, 12.4f, 5}, 14, 0.16f);
    Art::AddBalloons(booth, {Palette::Coral, Palette::Sun, Palette::Mint}, {{-5.4f, 0, -0.5f}, {}, 1.2f});
    Art::AddBalloons(booth, {Palette::Blue, Palette::Coral, Palette::Sun}, {{5.4f, 0, -0.5f}, {}, 1.2f});
    Art::AddPresent(booth, "Present", {{-4.2f, 0, -2.5f}, {0, 20, 0}, 1.2f});
    Art::AddCoins(booth, {{4.3f, 0, -2.6f}, {}, 1.6f});
}

}  // namespace

MiniGames::MicroGameManager& BuildWheelOfFortune(SceneObject& parent) {
    // The canvas keeps to an unmoved object; the booth's things stand far off.
    SceneObject& root = parent.AddChild("WheelOfFortune");
    SceneObject& place = root.AddChild("Booth", {BoothPlace});
    // Far enough back that the pointer stands clear below the title, and the buttons above the banner.
    Camera& camera = place.AddChild("Camera", {{0, 6.4f, -18}, {2, 0, 0}})
                         .Add<Camera>({.fieldOfView = 50, .order = ViewOrder::MetaGameCamera});
    // A world position, because the slices get it as the target of a world move while their parent
    // stands at some angle. At z = -9.5 it is 8.5 in front of the camera, so a won slice comes out
    // close to the player.
    const Vec3 showAt = place.ToWorld({0, 6, -9.5f});
    SceneObject& booth = place.AddChild("Level");
    BuildBackdrop(booth);
    Canvas& canvas = AddCanvas(root, "Canvas", ViewOrder::MetaGameCanvas);
    Art::AddRibbon(canvas.Object(), "Title", "Spin the wheel!", Palette::Coral, {Anchor::Top, {0, -300}, {860, 160}});

    // Both wheels share one hub and are told apart by type and look. The spin and mega buttons
    // also share a spot; "No thanks" is lower, its top at 1.55 against 1.9 for the mega button's
    // lower edge.
    auto& level = booth.Add<WheelOfFortuneLevelManager>({
        .SoftWheel = BuildWheel<SoftWheel>(booth, "SoftWheel", Soft, showAt),
        .RewardedWheel = BuildWheel<RewardedWheel>(booth, "RewardedWheel", Mega, showAt),
        .TurnButton = BuildButton(booth, "TurnButton", "Spin!", Palette::Mint, {0, 2.2f, -1.5f}, 3.4f, false),
        .NoThanksButton = BuildButton(booth, "NoThanks", "No thanks", Palette::Wood, {0, 1.1f, -2.5f}, 2.8f, false),
        .RewardedButton =
            BuildButton(booth, "RewardedButton", "Mega spin", Palette::Mint, {0, 2.35f, -1.5f}, 3.8f, true),
    });
    return root.Add<WheelOfFortuneManager>({._fortuneLevels = {level}}, {.microGameType = MicroGameTypes::Spinner,
                                                                         .camera = camera,
                                                                         .canvas = canvas,
                                                                         .render = {.sky = Sky{.height = 0.3f}}});
}

}  // namespace GameMechBehaviours::MicroMiniGames::Spinner
