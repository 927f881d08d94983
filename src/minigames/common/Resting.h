#pragma once

/// When something set moving counts as at rest: once its speed falls under a bound, or, so that nothing waits on it
/// for ever, once it has been watched for a time without doing so.
struct RestBound {
    float speed = 0.1f;  ///< Metres a second, under which it is still.
    float seconds = 4;   ///< Of watching, after which it counts as at rest wherever it is.
    float stillFor = 0;  ///< Seconds it must stay under the speed; nought takes the first step under it.
};

/// Watches one moving thing, a physics step at a time, and tells once when it has come to rest.
class Resting {
public:
    enum class Rest { Moving, Still, OutOfTime };

    explicit Resting(RestBound bound = {}) : _bound(bound) {}

    /// Starts watching, with the clock at nought.
    void Watch() {
        _watching = true;
        _seconds = 0;
        _still = 0;
    }
    void Stop() { _watching = false; }
    bool Watching() const { return _watching; }

    /// Its speed now, and the seconds since the last step. `Still` or `OutOfTime` come once, and then it stops
    /// watching; while it does not watch, every step is `Moving`.
    Rest Step(float speed, float seconds) {
        if (!_watching) return Rest::Moving;
        _seconds += seconds;
        _still = speed < _bound.speed ? _still + seconds : 0;
        if (speed < _bound.speed && _still >= _bound.stillFor) return Stopped(Rest::Still);
        if (_seconds >= _bound.seconds - Slack) return Stopped(Rest::OutOfTime);
        return Rest::Moving;
    }

private:
    /// Of a second: steps summed to the bound are taken as at it.
    static constexpr float Slack = 1e-4f;

    Rest Stopped(Rest rest) {
        _watching = false;
        return rest;
    }

    RestBound _bound;
    bool _watching = false;
    float _seconds = 0;
    float _still = 0;
};
