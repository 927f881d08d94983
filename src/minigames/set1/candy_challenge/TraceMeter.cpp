/*
 * Each frame turns the watched count into a share of its target, for the bar and the percentage,
 * until the watched object goes inactive.
 */
#include "minigames/set1/candy_challenge/TraceMeter.h"

namespace CandyChallenge {

void TraceMeter::OnFrame() {
    if (!_watch->Object().IsActive()) return Object().SetActive(false);
    // The floor of 1 keeps the division valid when the target is 0.
    const float done = Clamp01(float(_watch->Counter->Count()) / std::max(_watch->PaintValue, 1.0f));
    _fill->fill.amount = done;
    const int percent = int(done * 100);
    // The text is rebuilt only when the whole percentage changes; starting from -1 makes the first
    // frame write it.
    if (percent == std::exchange(_shown, percent)) return;
    _label->text = std::to_string(percent) + "%";
}

}  // namespace CandyChallenge
