#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Engine.h"

/// What the service layer knows of the game: only what the app registers here at launch, found by name.
class GameBindings {
public:
    /// Subscribes `handler` to one of the game's static events for `owner`, or takes the subscription away.
    struct StaticEvent {
        std::function<void(const Tracked& owner, Action handler)> add;
        std::function<void(const Tracked& owner)> remove;
    };

    struct LevelFacts {
        int index = 0;
        std::string tag;
    };

    static void AddType(const std::string& typeName, std::vector<std::string> properties = {});
    static void AddEvent(const std::string& typeName, const std::string& eventName, StaticEvent event);
    static bool HasType(const std::string& typeName);
    static bool HasProperty(const std::string& typeName, const std::string& property);
    static const StaticEvent* FindEvent(const std::string& typeName, const std::string& eventName);

    /// The running level, while a level session exists.
    static void SetLevelFacts(std::function<std::optional<LevelFacts>()> facts);
    static std::optional<LevelFacts> CurrentLevel();

private:
    struct Type {
        std::vector<std::string> properties;
        std::map<std::string, StaticEvent> events;
    };
    struct Registry {
        std::map<std::string, Type> types;
        std::function<std::optional<LevelFacts>()> level;
    };
    static inline Static<Registry> _registry;
};

/// How remote configuration reaches the game's settings: each remote key that the game takes, bound by the app.
struct GameConfigBinding {
    struct Switch {
        std::function<bool()> get;
        std::function<void(bool)> set;
    };
    struct Number {
        std::function<int()> get;
        std::function<void(int)> set;
    };
    /// False when `game` names no mini-game.
    std::function<bool(const std::string& game, const std::string& key, const std::string& value)> setMiniGameConfig;
    std::function<void(const std::string& levelOrder)> levelOrderParser;
    std::map<std::string, std::function<void(std::vector<std::string>)>> gameLists;
    std::map<std::string, Switch> switches;
    std::map<std::string, Number> numbers;

    static GameConfigBinding& Current() { return *_current; }

private:
    static inline Static<GameConfigBinding> _current;
};
