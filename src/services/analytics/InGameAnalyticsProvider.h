#pragma once

#include "engine/Engine.h"
#include "services/analytics/AnalyticParameters.h"

/// Watches the newest finger each frame and tells the progress tracing when it comes down or goes up.
class TouchTrackingManager final : public Component {
public:
    static inline StaticEvent<int> TouchDownTracked;
    static inline StaticEvent<int> TouchUpTracked;

private:
    void OnFrame() override;
};

/// What the game-progress tracing reads of the game: the touched element, the level, the last ad opportunity.
class InGameAnalyticsProvider {
public:
    static void Initialize();
    static AnalyticParameters GetGameProgressTracingParameters();
    /// The ad code calls this after every show request.
    static void UpdateLastLevelIndex();

    static void GetCurrentLevelIndex(const std::function<void(int)>& callback);
    static void GetCurrentLevelTag(const std::function<void(const std::string&)>& callback);
    static void GetAdditionalAnalytics(const std::function<void(const AnalyticParameters&)>& callback);

    static void OnTouchDownTracked(int touchCount);
    static void OnTouchUpTracked(int touchCount);
    /// The finger's record, or null.
    static const PointerEvent* GetLastPointerEventDataForPointer(int touchId);

private:
    struct State {
        bool isInitialized = false;
        int lastLevelIndex = -1;
        std::string manuallyTrackedName = "[NO_CLICKS_YET]";
    };
    static inline Static<State> _state;
};
