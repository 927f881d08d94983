#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Engine.h"

/// Reads the parameters of one deep link a launch: the link the game was opened with, or else the first that
/// arrives. A link reads as "...?key,value/key,{value}".
class DeepLinkManager {
public:
    DeepLinkManager();

    static void OnDeepLinkActivated(const std::string& url);
    /// Nothing for a key the link did not give; the empty text before any link was read.
    static std::optional<std::string> GetDeepLinkParameter(const std::string& key);

    /// The well-formed pairs of a link; a key given twice keeps its first value.
    static std::map<std::string, std::string> Parse(const std::string& url);

private:
    struct State {
        std::optional<std::map<std::string, std::string>> deepLinkParameters;
        bool inited = false;
    };
    static inline Static<State> _state;
};
