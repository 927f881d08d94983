/*
 * Hands each Tracked a slot and its current generation, which Ref compares with the table to tell
 * whether its target still exists.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

void Detail::ThrowEmptyRef() { throw std::logic_error("an empty Ref was used"); }

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free};
    return name ? name.get() : type.name();
}

Tracked::Tracked() {
    auto& generations = Detail::generations;
    if (freeSlots.empty()) {
        // The first object grows the table from 0 to 2 entries and takes slot 1, as slot 0 means
        // no target.
        generations.resize(std::max<std::size_t>(generations.size(), 1) + 1);
        freeSlots.push_back(std::uint32_t(generations.size() - 1));
    }
    _ticket = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    // From here on, handles to this object read as empty, so the slot can go to a new one.
    ++Detail::generations[_ticket.slot];
    freeSlots.push_back(_ticket.slot);
}

std::string Tracked::Describe() const { return TypeName(typeid(*this)); }

}  // namespace Engine
