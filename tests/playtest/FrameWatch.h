#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

/// Tells, from a thread of its own, when no frame has ended for `patience` of the wall clock's time: a game or a bot
/// that spins within a frame stops all else, and only another thread can still say so.
class FrameWatch {
public:
    FrameWatch(std::chrono::milliseconds patience, std::function<void()> onStall)
        : _patience(patience), _onStall(std::move(onStall)), _thread([this] { Watch(); }) {}
    FrameWatch(const FrameWatch&) = delete;
    ~FrameWatch() {
        {
            const std::lock_guard lock{_mutex};
            _ending = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    /// A frame has ended.
    void Tick() { _frames.fetch_add(1, std::memory_order_relaxed); }

private:
    void Watch() {
        std::unique_lock lock{_mutex};
        for (long seen = -1; !_ending;) {
            const long now = _frames.load(std::memory_order_relaxed);
            if (now == seen) return _onStall();
            seen = now;
            _wake.wait_for(lock, _patience, [this] { return _ending; });
        }
    }

    std::chrono::milliseconds _patience;
    std::function<void()> _onStall;
    std::atomic<long> _frames{0};
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _ending = false;
    std::thread _thread;
};
