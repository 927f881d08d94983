/*
 * Works out which element the player touched and joins it with the level data into the tracing
 * parameters sent with analytic events. Each frame the newest finger's phase may raise a touch
 * event, whose handler caches an element name in the shared state. When parameters are requested,
 * the fingers then on screen are searched first, and the cached name stands in if they yield none.
 * The state also holds the level index of the last ad opportunity, which the ad code moves
 * forward.
 */
#include "services/analytics/InGameAnalyticsProvider.h"

#include "services/hub/GameBindings.h"
#include "services/hub/KestriumLogger.h"

namespace {

/// The nearest button at or above `target`, else the nearest receiver of touches.
SceneObject* ElementAbove(SceneObject* target) {
    // A label inside a button resolves to the button, so the whole button reports one name. Only
    // if no ancestor is a button does the search restart from the original target for a touch
    // receiver.
    for (SceneObject* object = target; object; object = object->Parent()) {
        if (object->Find<Button>()) return object;
    }
    return ReceiverAbove(target);
}

// The parent's name is put in front to tell apart elements that share a name: Play under Menu
// gives Menu/Play.
std::string ElementName(const SceneObject& element) {
    return element.Parent() && !element.Parent()->Name().empty() ? element.Parent()->Name() + "/" + element.Name()
                                                                 : element.Name();
}

SceneObject* PressedTarget(const PointerEvent& record) { return record.pressed.Get(); }

// Prefers what lies under the finger now, then what lay there at the press, then the object that
// took the press.
SceneObject* HitTarget(const PointerEvent& record) {
    if (record.hit) return record.hit.Get();
    if (record.hitAtPress) return record.hitAtPress.Get();
    return PressedTarget(record);
}

/// The name of the first element found from the newest finger down, or nothing.
std::optional<std::string> FindElement(int count, SceneObject* (*target)(const PointerEvent&), bool logMissing) {
    for (int i = count - 1; i >= 0; --i) {
        const PointerEvent* record = InGameAnalyticsProvider::GetLastPointerEventDataForPointer(i);
        // A missing record ends the search, whereas a record without a target only moves on to the
        // next older finger.
        if (!record) break;
        SceneObject* object = target(*record);
        if (!object) {
            if (logMissing) KestriumLogger::LogError(fmt::format("NO USABLE TOUCH FOUND FOR TOUCH INDEX {}", i));
            continue;
        }
        if (SceneObject* element = ElementAbove(object)) return ElementName(*element);
    }
    return std::nullopt;
}

}  // namespace

void TouchTrackingManager::OnFrame() {
    const auto fingers = Input::Fingers();
    const int count = int(fingers.size());
    if (count > 0 && fingers.back().phase == TouchPhase::Began) TouchDownTracked(count);
    if (count > 0 && fingers.back().phase == TouchPhase::Ended) TouchUpTracked(count);
}

void InGameAnalyticsProvider::Initialize() {
    State& state = *_state;
    // Keeps a second call from subscribing the handlers twice.
    if (state.isInitialized) return;
    TouchTrackingManager::TouchDownTracked.Add(&OnTouchDownTracked);
    TouchTrackingManager::TouchUpTracked.Add(&OnTouchUpTracked);
    // The callback runs before this call returns, or not at all when there is no current level;
    // the index then stays at -1.
    GetCurrentLevelIndex([&state](int index) { state.lastLevelIndex = index; });
    state.isInitialized = true;
}

const PointerEvent* InGameAnalyticsProvider::GetLastPointerEventDataForPointer(int touchId) {
    if (touchId < 0) return nullptr;
    // A query that comes before Initialize subscribes the touch handlers too, so later touches are
    // cached.
    if (!_state->isInitialized) Initialize();
    const auto fingers = Input::Fingers();
    return touchId < int(fingers.size()) ? &fingers[std::size_t(touchId)].pointer : nullptr;
}

AnalyticParameters InGameAnalyticsProvider::GetGameProgressTracingParameters() {
    const int count = int(Input::Fingers().size());
    std::string name = FindElement(count, &PressedTarget, true).value_or("");
    // An event sent after the finger has left the screen still gets the name cached by the touch
    // handlers.
    if (name.empty()) name = _state->manuallyTrackedName;

    AnalyticParameters tracing;
    if (!name.empty()) tracing.emplace_back("TriggerAction", name);
    GetCurrentLevelIndex([&](int index) { tracing.emplace_back("LevelIndex", index); });
    tracing.emplace_back("PrevOppLevelIndex", _state->lastLevelIndex);
    GetCurrentLevelTag([&](const std::string& tag) {
        if (!tag.empty()) tracing.emplace_back("LevelTag", tag);
    });
    GetAdditionalAnalytics([](const AnalyticParameters&) {});
    return tracing;
}

void InGameAnalyticsProvider::UpdateLastLevelIndex() {
    GetCurrentLevelIndex([](int index) { _state->lastLevelIndex = index; });
}

void InGameAnalyticsProvider::GetCurrentLevelIndex(const std::function<void(int)>& callback) {
    if (auto level = GameBindings::CurrentLevel()) callback(level->index);
}

void InGameAnalyticsProvider::GetCurrentLevelTag(const std::function<void(const std::string&)>& callback) {
    if (auto level = GameBindings::CurrentLevel()) callback(level->tag);
}

void InGameAnalyticsProvider::GetAdditionalAnalytics(const std::function<void(const AnalyticParameters&)>&) {
    Log::Warning("GetAdditionalAnalytics is NOT IMPLEMENTED!");
}

void InGameAnalyticsProvider::OnTouchDownTracked(int touchCount) {
    // Cleared first, so that a touch on nothing recognisable doesn't keep the previous element's
    // name; TriggerAction is then left out.
    _state->manuallyTrackedName = "";
    if (auto name = FindElement(touchCount, &HitTarget, false)) {
        _state->manuallyTrackedName = "[CachedTrack(Down)]" + *name;
    }
}

void InGameAnalyticsProvider::OnTouchUpTracked(int touchCount) {
    // Nothing is cleared here: if the release finds no element, the name from the touch down
    // stays.
    if (auto name = FindElement(touchCount, &PressedTarget, false)) {
        _state->manuallyTrackedName = "[CachedTrack(Up)]" + *name;
    }
}
