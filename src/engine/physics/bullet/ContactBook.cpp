/*
 * Gathers the contacts of one step, then tells the receivers on both sides which pairs began, went
 * on or ended. Notes pile up in `_now` until `Report` sorts them, drops repeats and compares them
 * with `_before`, which is the sorted list of the previous report. `Report` therefore has to run
 * once per step, after the last note.
 */
#include "engine/physics/bullet/ContactBook.h"

#include "engine/core/Guard.h"
#include "engine/physics/Body.h"
#include "engine/physics/bullet/ColliderShape.h"

namespace Engine::Detail {

void ContactBook::Note(const Contact& contact, bool trigger) {
    if (!contact.own || !contact.other) return;
    // The key is the same whichever side comes first: serials 7 and 3 give {3, 7}. The contact
    // itself keeps its sides.
    const auto [low, high] =
        std::minmax(ColliderShape::Of(*contact.own).serial, ColliderShape::Of(*contact.other).serial);
    _now.push_back({{low, high, trigger}, _now.size(), contact});
}

void ContactBook::Report() {
    // Arrival breaks ties, so of several notes for one pair, as from several substeps, `unique`
    // keeps the earliest. Both lists stay sorted by key, which the binary search needs.
    std::ranges::sort(_now, {}, [](const Pair& pair) { return std::pair{pair.key, pair.arrival}; });
    _now.erase(std::ranges::unique(_now, {}, &Pair::key).begin(), _now.end());
    const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.key, {}, &Pair::key);
    };
    for (const Pair& pair : _before) {
        if (!holds(_now, pair)) Tell(pair, Phase::Exit);
    }
    for (const Pair& pair : _now) Tell(pair, holds(_before, pair) ? Phase::Stay : Phase::Enter);
    _before.swap(_now);
    _now.clear();
}

void ContactBook::Tell(const Pair& pair, Phase phase) {
    const Contact& c = pair.contact;
    // Checked for each pair, since an earlier call may have destroyed or stopped a collider. Such
    // a pair gets no call, not even its exit.
    if (!c.own || !c.other || !c.own->IsRunning() || !c.other->IsRunning()) return;
    const bool trigger = std::get<bool>(pair.key);
    TellSide(c, trigger, phase);
    // The other side gets the same point, with normal and velocity turned round to its own view.
    TellSide({c.own, c.other, c.point, -c.normal, -c.relativeVelocity}, trigger, phase);
}

void ContactBook::TellSide(const Contact& contact, bool trigger, Phase phase) {
    constexpr std::array TriggerCalls{&ContactReceiver::OnTriggerEnter, &ContactReceiver::OnTriggerStay,
                                      &ContactReceiver::OnTriggerExit};
    constexpr std::array CollisionCalls{&ContactReceiver::OnCollisionEnter, &ContactReceiver::OnCollisionStay,
                                        &ContactReceiver::OnCollisionExit};
    const auto tell = [&](SceneObject& object) {
        object.ForEach<ContactReceiver>([&](ContactReceiver& receiver) {
            // Asked again before each receiver, because the one before may have turned the object
            // off.
            if (!object.IsActiveInScene()) return;
            Guarded(object, [&] {
                trigger ? (receiver.*TriggerCalls[std::size_t(phase)])(*contact.other)
                        : (receiver.*CollisionCalls[std::size_t(phase)])(contact);
            });
        });
    };
    SceneObject& object = contact.own->Object();
    const Ref<Body> body = ColliderShape::Of(*contact.own).body;
    tell(object);
    // A body on a parent object hears of its parts' contacts too; one on the collider's own object
    // was told just above.
    if (body && &body->Object() != &object) tell(body->Object());
}

}  // namespace Engine::Detail
