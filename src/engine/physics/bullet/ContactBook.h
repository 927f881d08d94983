#pragma once

#include "engine/physics/Collider.h"

namespace Engine::Detail {

/// Compares the pairs that touch in this step with the last step's, and makes the enter, stay and exit calls.
class ContactBook {
public:
    void NoteCollision(const Contact& contact) { Note(contact, false); }
    void NoteTrigger(Collider& trigger, Collider& other) { Note({.other = other, .own = trigger}, true); }
    void Report();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Pair {
        std::tuple<std::uint64_t, std::uint64_t, bool> key;  ///< The two serials, and whether it is a trigger's.
        std::size_t arrival;
        Contact contact;
    };

    void Note(const Contact& contact, bool trigger);
    static void Tell(const Pair& pair, Phase phase);
    static void TellSide(const Contact& contact, bool trigger, Phase phase);

    std::vector<Pair> _now;
    std::vector<Pair> _before;
};

}  // namespace Engine::Detail
