#include "minigames/common/PaintCounter.h"

PaintCounter::PaintCounter(float paint, Ref<ChangeCounter> counter, Trend trend)
    : RemainingPaint(paint),
      Counter(std::move(counter)),
      _onTrending(trend == Trend::Descending ? &PaintCounter::DescendingTrend : &PaintCounter::AscendingTrend) {}

void PaintCounter::Tick() {
    // A count of 0 means nothing was painted yet, or the counter has not counted: it never ends the watch.
    if (Count() == 0 || (this->*_onTrending)()) return;
    if (OnPaintEnd.HasSubscribers()) OnPaintEnd();
}

PaintRatio::PaintRatio(float paint, Ref<ChangeCounter> counter, Trend trend, float error)
    : RemainingPaint(paint),
      Counter(std::move(counter)),
      Error(error),
      _onTrending(trend == Trend::Descending ? &PaintRatio::DescendingTrend : &PaintRatio::AscendingTrend) {}

void PaintRatio::Tick() {
    if (IsCountZero() || (this->*_onTrending)()) return;
    if (OnPaintEnd.HasSubscribers()) OnPaintEnd();
}
