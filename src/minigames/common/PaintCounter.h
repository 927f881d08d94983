#pragma once

#include "engine/Engine.h"
#include "engine/paint/ChangeCounter.h"

/// Which way a count must go to reach its target.
NAMED_ENUM(Trend, Ascending, Descending)

/// Decides, when asked, whether a change counter's count has crossed a target. It keeps no state of its own, so
/// it answers again on every call while the condition holds.
class PaintCounter final : public Tracked {
public:
    PaintCounter(float paint, Ref<ChangeCounter> counter, Trend trend);

    /// The target count; it may be rewritten while the watch runs.
    float RemainingPaint;
    Ref<ChangeCounter> Counter;

    Event<> OnPaintEnd;

    /// Raises `OnPaintEnd` when the count is not 0 and has crossed the target.
    void Tick();
    void CheckForPaintingEnd() { OnPaintEnd(); }

    bool AscendingTrend() const { return float(Count()) < RemainingPaint; }
    bool DescendingTrend() const { return float(Count()) > RemainingPaint; }
    bool IsCountZero() const { return Count() == 0; }

private:
    int Count() const { return Counter->Count(); }

    bool (PaintCounter::*_onTrending)() const;
};

/// The same watch on the counter's ratio of changed texels, with a margin for a near end.
class PaintRatio final : public Tracked {
public:
    PaintRatio(float paint, Ref<ChangeCounter> counter, Trend trend, float error);

    float RemainingPaint;
    Ref<ChangeCounter> Counter;
    float Error;

    Event<> OnPaintEnd;
    Event<> OnPaintApproximateEnd;

    void Tick();
    void CheckForPaintingEnd() { OnPaintEnd(); }
    void CheckForApproximateEnd() { OnPaintApproximateEnd(); }

    bool AscendingTrend() const { return Counter->Ratio() < RemainingPaint; }
    bool DescendingTrend() const { return Counter->Ratio() > RemainingPaint; }
    bool AscendingApproximateTrend() const { return Counter->Ratio() < RemainingPaint - Error; }
    bool DescendingApproximateTrend() const { return Counter->Ratio() > RemainingPaint - Error; }
    bool IsCountZero() const { return Counter->Count() == 0; }

private:
    bool (PaintRatio::*_onTrending)() const;
};
