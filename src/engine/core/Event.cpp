/*
 * Keeps an event's handlers in a list that is copied, changed and swapped in whole, never edited
 * in place. Every such copy also drops the entries whose owners have died, while queries and
 * raises merely skip them.
 */
#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace Engine::Detail {

struct Subscribers::Entry {
    Ref<const Tracked> owner;
    // Tells a handler that never had an owner, which lives on, from one whose owner has died.
    bool owned;
    Key key;
    std::shared_ptr<Call> call;

    bool IsAlive() const { return !owned || owner; }
    bool Is(const Tracked* who, const Key& what) const { return IsAlive() && owner.Get() == who && key == what; }
};

Subscribers::List Subscribers::Living() const {
    List living;
    if (_list) std::ranges::copy_if(*_list, std::back_inserter(living), &Entry::IsAlive);
    return living;
}

void Subscribers::Add(const Tracked* owner, const Key& key, Call call) {
    List list = Living();
    list.push_back({owner, owner != nullptr, key, std::make_shared<Call>(std::move(call))});
    _list = std::make_shared<const List>(std::move(list));
}

void Subscribers::RemoveLast(const Tracked* owner, const Key& key) {
    if (!Has(owner, key)) return;
    List list = Living();
    const auto last =
        std::find_if(list.rbegin(), list.rend(), [&](const Entry& entry) { return entry.Is(owner, key); });
    // A reverse iterator's base lies one past its element, hence the step; the check above
    // guarantees a match.
    list.erase(std::next(last).base());
    _list = std::make_shared<const List>(std::move(list));
}

void Subscribers::RemoveAll(const Tracked* owner) {
    List list = Living();
    std::erase_if(list, [&](const Entry& entry) { return entry.owner.Get() == owner; });
    _list = std::make_shared<const List>(std::move(list));
}

bool Subscribers::Has(const Tracked* owner, const Key& key) const {
    return _list && std::ranges::any_of(*_list, [&](const Entry& entry) { return entry.Is(owner, key); });
}

bool Subscribers::Any() const { return _list && std::ranges::any_of(*_list, &Entry::IsAlive); }

void Subscribers::Raise(void* arguments) const {
    // Holds this list while handlers add or remove others: additions wait for the next raise, and
    // a removed handler still runs in this one if its owner lives.
    const auto list = _list;
    if (!list) return;
    for (const Entry& entry : *list) {
        // Checked just before each call, since an earlier handler may have ended this owner.
        if (entry.IsAlive()) Guarded(entry.owner, [&] { (*entry.call)(arguments); });
    }
}

}  // namespace Engine::Detail
