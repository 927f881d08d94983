#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Things of one kind in the order they joined. The dead drop out by themselves, and joining during a visit is safe.
template <class T>
class Roster {
public:
    void Join(T& member) {
        if (_visits == 0 && _members.size() >= _sweepAt) Sweep();
        _members.emplace_back(member);
    }

    /// Visits the living, those who join meanwhile included.
    template <class Visitor>
    void ForEach(Visitor&& visitor) {
        const Visit visit{*this};
        for (std::size_t i = 0; i < _members.size(); ++i) {
            if (T* member = _members[i].Get()) {
                visitor(*member);
            } else {
                _hasGaps = true;
            }
        }
    }

    /// Visits the components that are enabled on an active object.
    template <class Visitor>
    void ForEachRunning(Visitor&& visitor) {
        ForEach([&](T& member) {
            if (member.IsRunning()) visitor(member);
        });
    }

    /// Takes out the members for which `leaves` is true. Not during a visit.
    template <class Predicate>
    void Dismiss(Predicate&& leaves) {
        std::erase_if(_members, [&](const Ref<T>& member) { return !member || leaves(*member); });
    }

private:
    struct Visit {
        explicit Visit(Roster& roster) : roster(roster) { ++roster._visits; }
        ~Visit() {
            if (--roster._visits == 0 && roster._hasGaps) roster.Sweep();
        }
        Roster& roster;
    };

    void Sweep() {
        std::erase_if(_members, [](const Ref<T>& member) { return !member; });
        _sweepAt = 2 * _members.size() + 64;
        _hasGaps = false;
    }

    std::vector<Ref<T>> _members;
    std::size_t _sweepAt = 64;
    int _visits = 0;
    bool _hasGaps = false;
};

}  // namespace Engine
