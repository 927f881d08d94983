/*
 * Holds the saved values in memory: getters and setters touch just the map, and `Commit` hands the
 * file the keys changed since the last successful write. `Control::Open` replaces the whole map
 * with what the file holds, so it belongs before the first get or set.
 */
#include "engine/storage/Store.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Static.h"
#include "engine/storage/SaveFile.h"

namespace Engine::Store {
namespace {

struct State {
    SaveFile::Values values;
    SaveFile::Keys unsaved;
    bool changed = false;
    std::unique_ptr<SaveFile> file;
};

Static<State> state;

template <class T>
const T* Find(std::string_view key) {
    const auto entry = state->values.find(key);
    // A value stored under another type also gives null, so `GetInt` on a key set by `SetFloat`
    // returns its fallback.
    return entry == state->values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void MarkChanged(std::string_view key) {
    state->unsaved.emplace(key);
    state->changed = true;
}

void Set(std::string_view key, SaveFile::Value value) {
    const auto entry = state->values.find(key);
    // Setting an equal value leaves the key unmarked and so causes no write.
    if (entry != state->values.end() && entry->second == value) return;
    state->values.insert_or_assign(std::string{key}, std::move(value));
    MarkChanged(key);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const auto* value = Find<std::int64_t>(key);
    return value && std::in_range<int>(*value) ? int(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<double>(key);
    // NaN fails this comparison too, and 1e39 is beyond a float's range; both give the fallback.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? float(*value) : fallback;
}

std::string GetString(std::string_view key, std::string fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : fallback;
}

bool Has(std::string_view key) { return state->values.contains(key); }

void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Erase(std::string_view key) {
    // The key is marked though its value is gone: a marked key without a value tells `Write` to
    // delete its row.
    if (state->values.erase(std::string{key}) > 0) MarkChanged(key);
}

void Control::Open(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    state->file = std::make_unique<SaveFile>(folder);
    state->values = state->file->Load();
}

void Control::Commit() {
    if (!std::exchange(state->changed, false)) return;
    // Keys that could not be written stay unsaved and go with the next change, so the file never holds half a frame.
    if (!state->file || state->file->Write(state->values, state->unsaved)) state->unsaved.clear();
}

}  // namespace Engine::Store
