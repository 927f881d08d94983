/*
 * Builds the floating balloons and the key slots on a plane of their own, with a camera that looks
 * at it. Each overlay object marks a starting place and hosts an item; the item carries the
 * collider and the floating element, and the body inside it carries the animator. The clips find
 * "Skin" and "Burst" by name below the body, so those names have to match. The handler is added at
 * the end with the camera and the plane, from which it measures the visible area.
 */
#include "ui/overlays/FloatingLayout.h"

#include "art/Rewards.h"
#include "art/ViewOrder.h"
#include "art/Widgets.h"
#include "metagames/balloons/Balloons.h"
#include "ui/overlays/KeySlotsRect3DOverlayUI.h"

namespace UI::Overlays {
namespace {

using namespace GameMechBehaviours::MetaGames::Chestroom;
using GameMechBehaviours::MetaGames::MoneyBubble::Floating3DRewardedMoneyBubbleOverlayUI;

/// Far below the world, where no game builds.
const Vec3 PlaneCamera{0, -2000, 0};
// Has to stay between the camera's near and far clip distances, 1 and 40, or the items are not
// drawn.
constexpr float PlaneDepth = 10;
// Set on the item, so it also shrinks the collider and the edge margin: a radius of 1 counts as
// 0.62 on the plane.
constexpr float BalloonScale = 0.62f;
constexpr float BalloonSpeed = 0.9f;  ///< Plane units a second: slow enough for a thumb.

/// The balloon sways and bobs while it floats, wobbles when it meets an edge, bursts on "Pop" and comes back on
/// "Reset".
Animator& AnimateBalloon(SceneObject& balloon, bool withCue) {
    Clip floating = Clip{}.Loop();
    // Roll and height swing with different periods, 2.2 and 1.5 seconds, so the motion does not
    // look like a short loop.
    floating.On("Skin").Roll(Curve::Swing(-6, 6, 2.2f)).Y(Curve::Swing(-0.05f, 0.05f, 1.5f));
    Clip hit;
    // Width and height move against each other, so the balloon seems to squash and spring back.
    hit.On("Skin")
        .ScaleX({{0, 1}, {0.1f, 1.15f}, {0.3f, 0.95f}, {0.45f, 1}})
        .ScaleY({{0, 1}, {0.1f, 0.88f}, {0.3f, 1.05f}, {0.45f, 1}});
    Clip pop;
    // The skin is gone at 0.14 seconds while the burst goes on growing and fades out by 0.5, after
    // which it is switched off.
    pop.On("Skin")
        .Scale({{0, 1}, {0.08f, 1.3f}, {0.14f, 0}})
        .On("Burst")
        .Active({{0, 1}, {0.5f, 1}, {0.51f, 0}})
        .Scale({{0, 0.3f}, {0.35f, 1.6f}})
        .Opacity({{0, 1}, {0.5f, 0}});
    // The cue comes after the burst is switched off at 0.51 seconds, so whoever waits for it does
    // not cut the pop short.
    if (withCue) pop.At(0.55f);
    auto& animator = balloon.Add<Animator>({.realTime = true});
    animator.StartIn("Floating", floating)
        .OnTrigger("Hit", hit, {.next = "Floating", .fade = 0})
        .OnTrigger("Pop", pop, {.fade = 0})
        .OnTrigger("Reset", floating, {.fade = 0});
    return animator;
}

/// A ring of confetti bits that the pop throws out.
void AddBurst(SceneObject& balloon, Color color) {
    // The body sits 0.85 below the item, so this offset puts the burst at the item's own centre.
    SceneObject& burst = balloon.AddChild("Burst", {{0, 0.85f, 0}});
    for (int i = 0; i < 10; ++i) {
        // Ten bits, 36 degrees apart, fill the circle; each is also turned by its own angle.
        const Vec2 out = OnCircle(36.0f * float(i)) * 0.9f;
        // Five colours over ten bits, so each colour comes twice, on opposite sides.
        Art::Add(burst, Art::Box{{0.16f, 0.1f, 0.03f}}, Material{Palette::Festive[i % 5]}.Glow(0.4f).NoShadow(),
                 {{out.x, out.y, 0}, {0, 0, 36.0f * float(i)}});
    }
    Art::Add(burst, Art::Ring{0.7f, 0.04f}, Material{color}.Glow(0.6f).NoShadow(), {{}, {90, 0, 0}});
    // Off until the pop clip's Active track switches it on.
    burst.SetActive(false);
}

SceneObject& BuildBalloon(SceneObject& overlay, Color color) {
    SceneObject& item = overlay.AddChild("Balloon", {.scale = BalloonScale});
    SceneObject& balloon = Art::AddBalloon(item, "Body", color, {{0, -0.85f, 0}});
    AddBurst(balloon, color);
    return item;
}

void BuildKeyBalloon(SceneObject& plane) {
    // The item goes back to local zero on each opening, so this place is where the balloon
    // appears.
    SceneObject& overlay = plane.AddChild("KeyBalloon", {{-1.3f, -1.2f, 0}});
    SceneObject& item = BuildBalloon(overlay, Palette::Blue.WithAlpha(0.5f));
    SceneObject& body = item.GetChild("Body");
    // Hung from the skin, so that it sways and wobbles with the balloon.
    SceneObject& key = Art::AddKey(body.GetChild("Skin"), "Key", {{0, 1.3f, 0}, {0, 0, 20}, 0.8f});
    // Sits on the item and not on the animated skin, so the touch area keeps its size during a
    // wobble. On the plane its radius is 0.95 * 0.62, about 0.59.
    auto& collider = item.Add<Collider>({.volume = Volume::Sphere(0.95f), .centre = {0, 0.1f, 0}});
    // This balloon travels from edge to edge, and the margin of 1 is a little more than the
    // collider's radius.
    auto& element = item.Add<Floating3DRewardedKeyBubbleUIElement>(
        {._keyObject = key, ._animator = AnimateBalloon(body, false), ._colliders = {collider}},
        {._speed = BalloonSpeed, ._radius = 1, ._onlyBounceFromEdges = true});
    overlay.Add<Floating3DRewardedKeyBubbleOverlayUI>(element);
}

void BuildMoneyBalloon(SceneObject& plane, OverlayTypes type, Color color, Vec3 start) {
    SceneObject& overlay = plane.AddChild(std::string{NameOf(type)}, {start});
    SceneObject& item = BuildBalloon(overlay, color);
    SceneObject& body = item.GetChild("Body");
    SceneObject& skin = body.GetChild("Skin");
    // In front of the skin: the camera is on the side of lower z.
    WorldCanvas& sign = AddWorldCanvas(skin, "Sign", {{0, 0.9f, -0.82f}}, {150, 150});
    // Any type other than the primary money gets the gem.
    Art::AddImage(
        sign.Object(), "Coin",
        type == OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI ? Art::Icons::Coin() : Art::Icons::Gem(),
        {.position = {0, 20}, .size = Vec2{95}});
    Art::AddTitle(sign.Object(), "Amount", "500", 46, {.position = {0, -48}, .size = {150, 0}});
    Animator& animator = AnimateBalloon(body, true);
    // On the same object as the animator, whose pop clip was given a cue for this balloon.
    auto& cue = body.Add<Utilities::AnimEventTriggerDetector>();
    auto& collider = item.Add<Collider>({.volume = Volume::Sphere(0.95f), .centre = {0, 0.1f, 0}});
    // Without the edge setting, its targets lie anywhere in the visible rectangle. It is also
    // slower, at 0.9 * 0.8 = 0.72 units a second.
    auto& element = item.Add<Floating3DRewardedMoneyBubbleUIElement>(
        {._moneyBubbleType = type, ._animator = animator, ._animEventTriggerDetector = cue, ._colliders = {collider}},
        {._speed = BalloonSpeed * 0.8f, ._radius = 1});
    overlay.Add<Floating3DRewardedMoneyBubbleOverlayUI>(type, element);
}

void BuildKeyBar(SceneObject& plane) {
    using Rect3DOverlayUIElements::KeySlotRect3DOverlayUIElement;
    SceneObject& overlay = plane.AddChild("KeySlots");
    std::vector<Ref<KeySlotRect3DOverlayUIElement>> slots;
    for (int i = 0; i < 3; ++i) {
        SceneObject& slot = overlay.AddChild("Slot");
        Art::Add(slot, Art::Cylinder{0.3f, 0.06f}, Palette::Ink.WithAlpha(0.35f), {{0, 0, 0.1f}, {90, 0, 0}});
        Art::Add(slot, Art::Ring{0.3f, 0.04f}, Material{Palette::Cream}.Glow(0.3f), {{0, 0, 0.05f}, {90, 0, 0}});
        SceneObject& key = Art::AddKey(slot, "Key", {{0, 0.28f, 0}, {0, 0, 35}, 0.42f});
        // Slots are 0.6 wide and 0.68 apart, centred on the middle one: the left runs from -0.98
        // to -0.38, the middle from -0.3 to 0.3, the right from 0.38 to 0.98.
        const Rect place{{-0.3f + 0.68f * float(i - 1), -0.3f}, {0.3f + 0.68f * float(i - 1), 0.3f}};
        slots.emplace_back(slot.Add<KeySlotRect3DOverlayUIElement>({._activeKey = key},
                                                                   {.RectTransform = place, .Anchor = {0.5f, 0.135f}}));
    }
    // One key shared by all three slots, hidden at first.
    SceneObject& moving = Art::AddKey(overlay, "MovingKey", {.scale = 0.5f});
    moving.SetActive(false);
    overlay.Add<KeySlotsRect3DOverlayUI>({._movingKey = moving, ._keySlots = std::move(slots)});
}

}  // namespace

void BuildFloatingItems(SceneObject& uiRoot) {
    SceneObject& root = uiRoot.AddChild("FloatingItems", {PlaneCamera});
    // Draws only the UI layer and clears nothing behind it, so the items appear over what is
    // already on the screen.
    auto& camera = root.Add<Camera>({.nearClip = 1,
                                     .farClip = 40,
                                     .order = ViewOrder::FloatingItems,
                                     .mask = Layer::UI,
                                     .backdrop = Backdrop::Nothing,
                                     .ownLight = true});
    SceneObject& plane = root.AddChild("Plane", {{0, 0, PlaneDepth}});
    BuildKeyBalloon(plane);
    // Each comes up in a place of its own, and floats off from there.
    BuildMoneyBalloon(plane, OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI, Palette::Coral, {1.3f, 0.2f, 0});
    BuildMoneyBalloon(plane, OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI, Palette::Mint, {-1, 1.9f, 0});
    BuildKeyBar(plane);
    // Comes after everything is built under the root, because the camera's mask leaves out things
    // on other layers.
    root.SetLayer(Layer::UI);
    root.Add<Floating3DItemOverlayUIsHandler>({._camera = camera, ._overlaysParent = plane});
}

}  // namespace UI::Overlays
