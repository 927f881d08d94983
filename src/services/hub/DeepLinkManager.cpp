/*
 * Takes key and value pairs out of a launch link and keeps them in state shared by the whole
 * program. Constructing an object does the set-up, reading the launch address or waiting for the
 * first link; lookups then go through the static getter.
 */
#include "services/hub/DeepLinkManager.h"

namespace {

std::string TrimBraces(std::string text) {
    const auto first = text.find_first_not_of("{}");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of("{}") - first + 1);
}

// Gives back at least one piece even for empty text, so calling front() on the result is valid.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
        pieces.push_back(text.substr(start, end - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

DeepLinkManager::DeepLinkManager() {
    State& state = *_state;
    if (std::exchange(state.inited, true)) return;
    state.deepLinkParameters.emplace();
    if (App().LaunchAddress().empty()) {
        App().LinkOpened.Add(&DeepLinkManager::OnDeepLinkActivated);
    } else {
        OnDeepLinkActivated(App().LaunchAddress());
    }
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    // Unsubscribing first means that only one arriving link is taken. On the direct call from the
    // constructor there is nothing to remove.
    App().LinkOpened.Remove(&DeepLinkManager::OnDeepLinkActivated);
    State& state = *_state;
    if (!state.deepLinkParameters) state.deepLinkParameters.emplace();
    for (auto& [key, value] : Parse(url)) state.deepLinkParameters->try_emplace(key, value);
}

std::optional<std::string> DeepLinkManager::GetDeepLinkParameter(const std::string& key) {
    const State& state = *_state;
    if (!state.deepLinkParameters) return std::string{};
    const auto found = state.deepLinkParameters->find(key);
    if (found == state.deepLinkParameters->end()) return std::nullopt;
    return found->second;
}

std::map<std::string, std::string> DeepLinkManager::Parse(const std::string& url) {
    std::map<std::string, std::string> pairs;
    const auto question = url.find('?');
    if (question == std::string::npos) return pairs;
    // Text after a second question mark is dropped. "x?{mode},{7}/tag/lang,en?y" leaves
    // "{mode},{7}/tag/lang,en", which gives mode=7 and lang=en; "tag" has no comma and is skipped.
    const std::string query = Split(url.substr(question + 1), '?').front();
    for (const std::string& pair : Split(query, '/')) {
        const auto parts = Split(pair, ',');
        if (parts.size() < 2) continue;
        // Braces are trimmed from the ends only, and a key of nothing but braces becomes empty and
        // is dropped.
        std::string key = TrimBraces(parts[0]);
        if (!key.empty()) pairs.try_emplace(std::move(key), TrimBraces(parts[1]));
    }
    return pairs;
}
