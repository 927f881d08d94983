#pragma once

#include <memory>

#include "minigames/common/PaintCounter.h"

struct ChangeCounterBehaviourSetup {
    Ref<ChangeCounter> Counter;
    float PaintValue = 0;  ///< The count to reach.
    Trend _trend = Trend::Ascending;
    std::vector<Action> _onPaintEnd;  ///< Called first when the watch ends.
};

/// Watches a change counter once a frame and raises `OnPaintEnd` once, when the count has crossed `PaintValue`.
/// It then disables itself; enabling it and setting it running again tests the same watch anew.
class ChangeCounterBehaviour final : public ComponentWith<ChangeCounterBehaviourSetup> {
public:
    using ChangeCounterBehaviourSetup::Counter;
    using ChangeCounterBehaviourSetup::PaintValue;
    using ComponentWith::ComponentWith;

    /// After the listeners of the setup, in the order they were added.
    Event<> OnPaintEnd;

    /// Builds the watch now, before the first frame would.
    void ForceInitialize();
    void SetRun(bool run) { _run = run; }
    void DestroyCounter() { Remove(); }

    PaintCounter& GetPaintCounter() const { return *_paintCounter; }
    void SetPaintCounter(std::unique_ptr<PaintCounter> counter) { _paintCounter = std::move(counter); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Build();
    void HandlePaintEnd();

    std::unique_ptr<PaintCounter> _paintCounter;
    bool _run = false;
    bool _initialized = false;
};
