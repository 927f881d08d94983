/*
 * Cuts an enumerator list at its commas and drops the spaces, so "A, B" gives "A" at index 0 and
 * "B" at 1.
 */
#include "engine/core/NamedEnum.h"

namespace Engine::Detail {

std::vector<std::string> SplitEnumerators(std::string_view list) {
    std::vector<std::string> names(1);
    for (const char c : list) {
        if (c == ',') {
            names.emplace_back();
        } else if (c != ' ') {
            names.back() += c;
        }
    }
    return names;
}

}  // namespace Engine::Detail
