/*
 * Runs a three-word countdown as a routine on one label, then hides it and raises `Go`. Starting
 * again stops the running count first, so two never write to the label together.
 */
#include "minigames/common/ReadySetGo.h"

#include "art/Widgets.h"

namespace {

constexpr const char* Words[] = {"Ready", "Set", "Go!"};
constexpr float PopSeconds = 0.25f;

}  // namespace

void ReadySetGo::Play() {
    _count.Stop();
    _count = Start(Count());
}

Routine ReadySetGo::Count() {
    SceneObject& word = _word->Object();
    for (const char* text : Words) {
        _word->text = text;
        // Pointers are compared here, not characters: `text` is copied out of `Words`, so only the
        // third pass matches.
        _word->color = text == Words[2] ? Palette::Sun : Palette::White;
        word.SetActive(true);
        word.SetLocalScale(Vec3{0.4f});
        Tween::Scale(word, 1.0f, PopSeconds).Ease(Ease::OutBack);
        co_await ::Seconds(_beat);
    }
    word.SetActive(false);
    Go();
}

ReadySetGo& AddReadySetGo(Canvas& canvas, float beat) {
    SceneObject& sign = AddRect(canvas.Object(), "ReadySetGo", {.size = {900, 260}});
    Label& word = Art::AddTitle(sign, "Word", "", 190);
    word.Object().SetActive(false);
    return sign.Add<ReadySetGo>({._word = word, ._beat = beat});
}
