/*
 * Pops a word up on a coloured plate and shrinks it away again. `_shown` tells whether a word is
 * up, and `_hide` holds the timer that takes it down; a new word resets both, whatever the plate
 * was doing.
 */
#include "minigames/common/Callout.h"

#include "art/Parts.h"
#include "art/Widgets.h"

namespace {

constexpr float PopSeconds = 0.18f;
constexpr float ShrinkSeconds = 0.15f;

}  // namespace

void Callout::Say(std::string text, Color color, std::optional<float> seconds) {
    _hide.Stop();
    _shown = true;
    _text->text = std::move(text);
    _plate->color = color;
    SceneObject& plate = _plate->Object();
    // A shrink still running would switch the plate off at its end, under the new word.
    Tween::CancelAll(plate);
    plate.SetActive(true);
    plate.SetLocalScale(Factors{0.4f});
    Tween::Scale(plate, Factors{1}, PopSeconds).Ease(Ease::OutBack);
    if (seconds) _hide = After(*seconds, [this] { Hide(); });
}

void Callout::Hide() {
    _hide.Stop();
    SceneObject& plate = _plate->Object();
    // A second call leaves a shrink already under way alone.
    if (!std::exchange(_shown, false)) return;
    Tween::CancelAll(plate);
    Tween::Scale(plate, Factors{0.01f}, ShrinkSeconds).OnComplete([&plate] { plate.SetActive(false); });
}

std::string Callout::Said() const { return _shown ? _text->text : std::string{}; }

Callout& AddCallout(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& holder = AddRect(parent, std::move(name), place);
    Label& text = Art::AddPill(holder, "Plate", "", {Anchor::Centre, {}, place.size});
    Panel& plate = text.Object().Parent()->Get<Panel>();
    plate.Object().SetActive(false);
    return holder.Add<Callout>({._plate = plate, ._text = text});
}
