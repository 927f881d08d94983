#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares, at namespace scope, an enumeration counted from 0 whose names can be read at run time.
#define NAMED_ENUM(Type, ...)        \
    enum class Type { __VA_ARGS__ }; \
    constexpr std::string_view EnumeratorList(Type) { return #__VA_ARGS__; }

namespace Engine {

namespace Detail {
std::vector<std::string> SplitEnumerators(std::string_view list);
}

/// An enumeration declared with `NAMED_ENUM`.
template <class Enum>
concept NamedEnumeration = std::is_enum_v<Enum> && requires(Enum value) {
    EnumeratorList(value);
};

template <class Enum>
const std::vector<std::string>& NamesOf() {
    static const auto names = Detail::SplitEnumerators(EnumeratorList(Enum{}));
    return names;
}

/// The enumerator's name, or its number when it has none.
template <class Enum>
std::string NameOf(Enum value) requires requires {
    EnumeratorList(value);
}
{
    const auto& names = NamesOf<Enum>();
    return std::size_t(value) < names.size() ? names[std::size_t(value)] : std::to_string(int(value));
}

/// The enumerator's name, read in place from the list of names, or empty when it has none.
template <NamedEnumeration Enum>
std::string_view NameView(Enum value) {
    const auto& names = NamesOf<Enum>();
    return std::size_t(value) < names.size() ? std::string_view{names[std::size_t(value)]} : std::string_view{};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto& names = NamesOf<Enum>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return Enum(i);
    }
    return {};
}

}  // namespace Engine
