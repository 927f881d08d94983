#include "ui/overlays/Layout.h"

#include "art/Widgets.h"
#include "ui/overlays/FeedbackUI.h"
#include "ui/overlays/TutorialHandOverlayUI.h"

namespace UI::Overlays {
namespace {

/// The glove comes down at `time`, and a ring spreads from its fingertip.
Clip PressAt(float time) {
    Clip clip;
    clip.On("Ripple").Scale({{time, 0.2f}, {time + 0.5f, 1}}).Opacity({{time - 0.01f, 0}, {time, 1}, {time + 0.5f, 0}});
    return clip.On("Glove");
}

void BuildTutorialHand(SceneObject& canvas) {
    SceneObject& overlay = AddRect(canvas, "TutorialHand");
    SceneObject& hand = AddRect(overlay, "Hand", {.anchor = Anchor::BottomLeft});
    AddRect(hand, "Ripple", {.size = Vec2{200}})
        .Add<Panel>({.color = Palette::White.Faded(0.3f), .radius = 100, .outline = Palette::White, .outlineWidth = 12})
        .Object()
        .SetOpacity(0);
    Art::AddImage(hand, "Glove", Art::Icons::Glove(), {.size = Vec2{250}, .pivot = Art::Icons::GloveTip})
        .Object()
        .SetLocalEuler({0, 0, 25});

    auto& animator = hand.Add<Animator>();
    animator.OnTrigger("Free", {})
        .OnTrigger("Click", PressAt(0.3f).Scale({{0, 1.1f}, {0.3f, 0.86f}, {0.55f, 0.86f}, {1, 1.1f}}).Loop())
        .OnTrigger("Drag", PressAt(0.5f).Scale({{0.2f, 1.1f}, {0.5f, 0.86f}}).Opacity({{0, 0}, {0.2f, 1}}), {.fade = 0})
        .OnTrigger("DragEnd", Clip{}.On("Glove").Scale({{0, 0.86f}, {0.3f, 1.1f}}).Opacity({{0.6f, 1}, {0.9f, 0}}));
    overlay.Add<TutorialHandOverlayUI>({._handTransform = hand.Get<UiRect>(), ._handAnimator = animator});
}

void BuildFeedback(SceneObject& canvas) {
    SceneObject& overlay = AddRect(canvas, "Feedback");
    Label& text = Art::AddPill(overlay, "Message", "", {.position = {0, 640}, .size = {760, 130}}, Palette::Sun);
    SceneObject& message = *text.Object().Parent();
    message.SetActive(false);

    Clip show;
    show.On("Message")
        .Active({{1.99f, 1}, {2, 0}})
        .Scale({{0, 0.5f}, {0.15f, 1.08f}, {0.3f, 1}})
        .Opacity({{1.6f, 1}, {2, 0}});
    auto& animator = overlay.Add<Animator>({.realTime = true}).OnTrigger("Show", show, {.fade = 0});
    overlay.Add<FeedbackUI>({._feedbackText = text, ._feedbackAnimator = animator});
}

}  // namespace

void BuildOverlays(SceneObject& canvas) {
    BuildTutorialHand(canvas);
    BuildFeedback(canvas);
}

}  // namespace UI::Overlays
