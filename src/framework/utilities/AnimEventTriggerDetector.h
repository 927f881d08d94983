/*
 * Sorts each animator cue by the kind of value it carries and raises the matching event.
 */
#pragma once

#include "engine/Engine.h"

namespace Utilities {

/// Raises the cues of the animator on its object as events.
class AnimEventTriggerDetector final : public Component, public CueReceiver {
public:
    void OnAnimEvent(const std::string& eventKey) { AnimEventOccured(eventKey); }
    void OnAnimEventWithFloat(float value) { AnimEventOccuredWithFloat(value); }
    void OnAnimEventNonParam() { AnimEventOccuredNonParam(); }

    Event<const std::string&> AnimEventOccured;
    Event<float> AnimEventOccuredWithFloat;
    Event<> AnimEventOccuredNonParam;

private:
    // `std::get_if` gives null when the cue holds another type, so the tests fall through in turn.
    // A cue with neither a string nor a float raises the event without a parameter.
    void OnCue(const Cue& cue) override {
        if (const auto* key = std::get_if<std::string>(&cue)) return OnAnimEvent(*key);
        if (const auto* value = std::get_if<float>(&cue)) return OnAnimEventWithFloat(*value);
        OnAnimEventNonParam();
    }
};

}  // namespace Utilities
