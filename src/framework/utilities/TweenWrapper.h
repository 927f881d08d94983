#pragma once

#include "engine/Engine.h"

namespace Utilities {

/// Holds one tween so that it can be stopped or changed later. A tween converts to one; an empty one ignores every
/// call. It does not notice its tween's natural end.
class TweenWrapper {
public:
    TweenWrapper() = default;
    TweenWrapper(Tween tween) : _descr(tween), _isRunning(true) {}

    bool HasActiveTween() const { return _descr.has_value(); }
    bool IsRunning() const { return _isRunning; }

    void Cancel(bool callOnComplete = false) {
        _isRunning = false;
        // Let go first: the completion may put the next tween into this very wrapper.
        if (auto tween = std::exchange(_descr, std::nullopt)) tween->Cancel(callOnComplete);
    }
    void Pause() {
        Held().Pause();
        _isRunning = false;
    }
    void Resume() {
        Held().Resume();
        _isRunning = HasActiveTween();
    }
    /// A new duration; the tween keeps the fraction of the way that it has come.
    void SetTimer(float time) { Held().SetDuration(time); }
    void UpdateFromAndTo(Vec3 from, Vec3 to) { Held().SetFromAndTo(from, to); }
    void UpdateFromAndTo(float from, float to) { UpdateFromAndTo({from, 0, 0}, {to, 0, 0}); }

private:
    Tween Held() const { return _descr.value_or(Tween{}); }

    std::optional<Tween> _descr;
    bool _isRunning = false;
};

namespace TweenExtension {

inline TweenWrapper GetWrapped(Tween tween) { return tween; }
inline Tween AddOnComplete(Tween tween, Action additionalOnComplete) {
    return tween.OnComplete(std::move(additionalOnComplete));
}

}  // namespace TweenExtension
}  // namespace Utilities
