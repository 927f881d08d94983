/*
 * Treats a sequence of key and value pairs as a small map: lookups scan from the front, and
 * additions go to the end, which keeps the order. The other methods merge, pick or print such
 * sequences.
 */
#pragma once

#include <fmt/format.h>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

/// Maps kept in the order their entries were added, as events carry them.
class DictionaryUtilities {
public:
    enum class ConflictMode { SKIP, OVERWRITE };

    template <class Map>
    static auto Find(Map& map, const auto& key) {
        return std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == key; });
    }

    // Merging {a:2, b:3} into {a:1} gives {a:1, b:3} with SKIP and {a:2, b:3} with OVERWRITE. An
    // overwritten entry keeps its place.
    template <class Map>
    static void AddRange(Map& destination, const Map& source, ConflictMode mode) {
        for (const auto& entry : source) {
            auto found = Find(destination, entry.first);
            if (found == destination.end()) {
                destination.push_back(entry);
            } else if (mode == ConflictMode::OVERWRITE) {
                found->second = entry.second;
            }
        }
    }

    // The result follows the order of keys, not of the map. Absent keys are left out, and a
    // repeated key gives a repeated entry.
    template <class Map, class Keys>
    static Map GetSubDictionary(const Map& map, const Keys& keys) {
        Map result;
        for (const auto& key : keys) {
            auto found = Find(map, key);
            if (found != map.end()) result.push_back(*found);
        }
        return result;
    }

    template <class Map>
    static std::string LogKeys(const Map& map) {
        std::string text;
        bool first = true;
        // The exchange yields true only for the first entry, so no separator leads or trails.
        for (const auto& entry : map) text += (std::exchange(first, false) ? "" : ",") + fmt::format("{}", entry.first);
        return text;
    }

    template <class Map, class Show>
    static std::string ToPairedString(const Map& map, Show show) {
        std::string text;
        bool first = true;
        for (const auto& entry : map) {
            text += (std::exchange(first, false) ? "" : "\n") + fmt::format("{} : {}", entry.first, show(entry.second));
        }
        return text;
    }
};
