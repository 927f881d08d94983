/*
 * Shows a count as a number and as a dial whose fill glides to the matching share. `Activate`
 * resets and shows the display, `SetTimer` updates it at each count, and `DeActivate` stops the
 * glide and hides it.
 */
#include "minigames/common/CountdownTimer.h"

#include "art/Widgets.h"

void CountdownTimer::Activate() {
    _fillImage->fill.amount = 1;
    _countText->text = "";
    _parentModel->SetActive(true);
}

void CountdownTimer::SetTimer(int current, int total, bool reverse) {
    // Reversed, 3 of 10 shows 7 and fills 0.7 of the dial.
    _shown = reverse ? total - current : current;
    _countText->text = std::to_string(_shown);
    _animator->SetTrigger(CountdownKey::Count);
    Ref<Panel> fill = _fillImage;
    // A total of 0 or less shows an empty dial rather than a fill of no meaning.
    const float share = total > 0 ? float(_shown) / float(total) : 0.0f;
    // Starts from the amount now on the dial, so the sweep does not jump between counts.
    Tween::Value(Object(), fill->fill.amount, share, FillSeconds, [fill](float amount) {
        if (fill) fill->fill.amount = amount;
    });
}

void CountdownTimer::DeActivate() {
    // A glide left running would change the fill after the next `Activate` has set it to 1.
    if (Tween::AnyOn(Object())) Tween::CancelAll(Object());
    _parentModel->SetActive(false);
}

CountdownTimer& AddCountdownTimer(SceneObject& parent, const Place& place) {
    SceneObject& timer = AddRect(parent, "CountdownTimer", place);
    SceneObject& holder = AddRect(timer, "Display");
    SceneObject& dial = AddRect(holder, "Dial");
    Art::AddPlate(dial, "Face", Palette::Cream, Place::Fill());
    SceneObject& sweep = AddRect(dial, "Sweep", {.anchor = Anchor::Stretch, .size = Vec2{-28}});
    Panel& fill = sweep.Add<Panel>({.color = Palette::Sun, .radius = 1000, .fill = {1, Fill::Way::Clockwise}});
    AddRect(dial, "Hub", {.anchor = Anchor::Stretch, .size = Vec2{-64}})
        .Add<Panel>({.color = Palette::Cream, .radius = 1000});
    Label& count = Art::AddTitle(dial, "Count", "", place.size.y * 0.5f);
    Animator& animator = dial.Add<Animator>();
    animator.StartIn(CountdownKey::Still, Clip{})
        .OnTrigger(CountdownKey::Count, Clip{}.Scale({{0, 1}, {0.08f, 1.18f}, {0.3f, 1}}));
    // Only the holder is hidden; the timer's own object, which carries the tweens, is left as it
    // is.
    holder.SetActive(false);
    return timer.Add<CountdownTimer>(
        {._parentModel = holder, ._countText = count, ._fillImage = fill, ._animator = animator});
}
