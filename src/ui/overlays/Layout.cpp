/*
 * Builds the tutorial hand, description banner, feedback message and rating card as object trees
 * under the canvas. Each builder creates the rectangles, describes the animations as clips started
 * by named triggers, and hands references to both to the component that runs the overlay. Names
 * tie the parts together: a clip finds its target by the child's name, and the triggers and events
 * must match the strings the components use.
 */
#include "ui/overlays/Layout.h"

#include "art/Widgets.h"
#include "ui/overlays/AndroidRateUs.h"
#include "ui/overlays/FeedbackUI.h"
#include "ui/overlays/MiniGameDescriptionOverlayUI.h"
#include "ui/overlays/TutorialHandOverlayUI.h"

namespace UI::Overlays {
namespace {

/// The glove comes down at `time`, and a ring spreads from its fingertip.
Clip PressAt(float time) {
    Clip clip;
    // At time 0.3 the ring jumps from invisible at 0.29 to opaque at 0.3, then grows from 0.2 to
    // full size while fading out by 0.8.
    clip.On("Ripple").Scale({{time, 0.2f}, {time + 0.5f, 1}}).Opacity({{time - 0.01f, 0}, {time, 1}, {time + 0.5f, 0}});
    // The clip is returned with the glove selected, so the Scale and Opacity keys a caller chains
    // on apply to the glove and not to the ring.
    return clip.On("Glove");
}

void BuildTutorialHand(SceneObject& canvas) {
    SceneObject& overlay = AddRect(canvas, "TutorialHand");
    // The component places the hand in coordinates that start at the overlay's lower left corner,
    // so the anchor has to be there too.
    SceneObject& hand = AddRect(overlay, "Hand", {.anchor = Anchor::BottomLeft});
    AddRect(hand, "Ripple", {.size = Vec2{200}})
        .Add<Panel>({.color = Palette::White.Faded(0.3f), .radius = 100, .outline = Palette::White, .outlineWidth = 12})
        .Object()
        .SetOpacity(0);
    // With the fingertip as pivot, the tilt and the press scaling leave the tip on the point where
    // the hand is placed.
    Art::AddImage(hand, "Glove", Art::Icons::Glove(), {.size = Vec2{250}, .pivot = Art::Icons::GloveTip})
        .Object()
        .SetLocalEuler({0, 0, 25});

    auto& animator = hand.Add<Animator>();
    // The drag timings fit the one-second pauses in TutorialHandOverlayUI: the glove fades in by
    // 0.2 and is pressed at 0.5, before the hand sets off, and DragEnd lifts it by 0.3 and has
    // faded it out by 0.9, before the next leg begins.
    animator.OnTrigger("Free", {})
        .OnTrigger("Click", PressAt(0.3f).Scale({{0, 1.1f}, {0.3f, 0.86f}, {0.55f, 0.86f}, {1, 1.1f}}).Loop())
        .OnTrigger("Drag", PressAt(0.5f).Scale({{0.2f, 1.1f}, {0.5f, 0.86f}}).Opacity({{0, 0}, {0.2f, 1}}), {.fade = 0})
        .OnTrigger("DragEnd", Clip{}.On("Glove").Scale({{0, 0.86f}, {0.3f, 1.1f}}).Opacity({{0.6f, 1}, {0.9f, 0}}));
    overlay.Add<TutorialHandOverlayUI>({._handTransform = hand.Get<UiRect>(), ._handAnimator = animator});
}

void BuildFeedback(SceneObject& canvas) {
    SceneObject& overlay = AddRect(canvas, "Feedback");
    Label& text = Art::AddPill(overlay, "Message", "", {.position = {0, 640}, .size = {760, 130}}, Palette::Sun);
    // The label sits inside the pill, so its parent is what must be hidden and animated.
    SceneObject& message = *text.Object().Parent();
    message.SetActive(false);

    Clip show;
    // The message has faded out by second 2, when the Active track also switches the object off
    // again.
    show.On("Message")
        .Active({{1.99f, 1}, {2, 0}})
        .Scale({{0, 0.5f}, {0.15f, 1.08f}, {0.3f, 1}})
        .Opacity({{1.6f, 1}, {2, 0}});
    auto& animator = overlay.Add<Animator>({.realTime = true}).OnTrigger("Show", show, {.fade = 0});
    overlay.Add<FeedbackUI>({._feedbackText = text, ._feedbackAnimator = animator});
}

/// A ribbon below the heads-up display that pops in, stays a moment and fades.
void BuildDescription(SceneObject& canvas) {
    constexpr float ShownSeconds = 3.2f;
    SceneObject& overlay = AddRect(canvas, "Description");
    Label& text = Art::AddRibbon(overlay, "Banner", "", Palette::Plum, {Anchor::Top, {0, -330}, {900, 150}});
    SceneObject& banner = overlay.GetChild("Banner");
    // Keeps the empty banner invisible until the first "Show" plays.
    banner.SetOpacity(0);

    // The "Faded" event fires at 3.2 seconds, just as the opacity below reaches zero after holding
    // until 2.8. MiniGameDescriptionOverlayUI listens for that exact name.
    Clip show = Clip{}.At(ShownSeconds, "Faded");
    show.On("Banner")
        .Scale({{0, 0.4f}, {0.2f, 1.08f}, {0.35f, 1}})
        .Opacity({{0, 0}, {0.1f, 1}, {ShownSeconds - 0.4f, 1}, {ShownSeconds, 0}});
    auto& animator = overlay.Add<Animator>().OnTrigger("Show", show, {.fade = 0});
    overlay.Add<MiniGameDescriptionOverlayUI>({._descriptionText = text,
                                               ._animator = animator,
                                               ._maskableGraphics = banner,
                                               ._animEvents = overlay.Add<Utilities::AnimEventTriggerDetector>()});
}

/// A card with five stars that asks for a rating, with two buttons of the same size.
void BuildRateUs(SceneObject& canvas) {
    SceneObject& overlay = AddRect(canvas, "RateUs");
    Art::AddVeil(overlay);
    SceneObject& card =
        Art::AddPlate(overlay, "Card", Palette::Cream, {.position = {0, 60}, .size = {800, 720}}, 64).Object();
    Art::AddRibbon(card, "Title", "Enjoying the games?", Palette::Coral, {Anchor::Top, {0, -10}, {860, 160}});
    for (int star = -2; star <= 2; ++star) {
        // The centres run from -270 to 270 in steps of 135, which leaves 15 units between stars
        // 120 wide.
        Art::AddImage(card, "Star", Art::Icons::Star(), {Anchor::Top, {float(star) * 135, -250}, Vec2{120}});
    }
    Art::AddText(card, "Ask", "Tell the others in the store", 54, {Anchor::Top, {0, -380}, {700, 0}});
    Button& rate = Art::AddButton(card, "Rate", {.text = "Rate us"}, {Anchor::Bottom, {0, 200}, {520, 140}});
    Button& later = Art::AddButton(card, "NoThanks", {.text = "No thanks", .color = Palette::Wood},
                                   {Anchor::Bottom, {0, 55}, {520, 110}});
    overlay.SetOpacity(0);

    Clip open;
    open.Opacity({{0, 0}, {0.2f, 1}});
    open.On("Card").Scale({{0, 0}, {0.25f, 1.07f}, {0.4f, 1}});
    // The event falls at 0.25, the moment the card has shrunk to nothing and the overlay is
    // transparent; change the three times together.
    Clip close = Clip{}.At(0.25f, "Finished");
    close.Opacity({{0, 1}, {0.25f, 0}});
    close.On("Card").Scale({{0, 1}, {0.06f, 1.05f}, {0.25f, 0}});
    auto& animator = overlay.Add<Animator>({.realTime = true})
                         .OnTrigger("Open", open, {.fade = 0})
                         .OnTrigger("Close", close, {.fade = 0});
    overlay.Add<AndroidRateUs>({._animator = animator,
                                ._animEventTriggerDetector = overlay.Add<Utilities::AnimEventTriggerDetector>(),
                                ._noThanksButton = later,
                                ._rateButton = rate});
    overlay.SetActive(false);
}

}  // namespace

// The rating card's root is built inactive, whereas the feedback and description overlays keep
// their roots active and hide the message or banner inside.
void BuildOverlays(SceneObject& canvas) {
    BuildTutorialHand(canvas);
    BuildDescription(canvas);
    BuildFeedback(canvas);
    BuildRateUs(canvas);
}

}  // namespace UI::Overlays
