#pragma once

#include <deque>

#include "engine/Engine.h"

/// A few objects that are made once and used again in turn: bags, dolls, sweets. The one handed out is the one that
/// has rested longest, so a small pool only repeats one that is still in use when more are asked for than it holds.
template <class T>
class Pool {
public:
    Pool() = default;
    explicit Pool(const std::vector<Ref<T>>& items) : _queue(items.begin(), items.end()) {}

    void Add(T& item) { _queue.emplace_back(item); }
    /// The next in turn, which goes to the back of the queue.
    T& Next() {
        Ref<T> item = _queue.front();
        _queue.pop_front();
        _queue.push_back(item);
        return *item;
    }
    std::size_t Size() const { return _queue.size(); }
    bool Empty() const { return _queue.empty(); }
    auto begin() const { return _queue.begin(); }
    auto end() const { return _queue.end(); }

private:
    std::deque<Ref<T>> _queue;
};
