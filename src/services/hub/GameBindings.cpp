/*
 * Keeps a registry of the game's types, each with its property names and static events, plus one
 * callback that describes the running level. Callers look things up by text and get false, null or
 * nothing for what was not registered.
 */
#include "services/hub/GameBindings.h"

void GameBindings::AddType(const std::string& typeName, std::vector<std::string> properties) {
    _registry->types[typeName].properties = std::move(properties);
}

void GameBindings::AddEvent(const std::string& typeName, const std::string& eventName, StaticEvent event) {
    // Creates the type if it is new, so HasType turns true without AddType.
    _registry->types[typeName].events[eventName] = std::move(event);
}

bool GameBindings::HasType(const std::string& typeName) { return _registry->types.contains(typeName); }

bool GameBindings::HasProperty(const std::string& typeName, const std::string& property) {
    const auto type = _registry->types.find(typeName);
    return type != _registry->types.end() && std::ranges::count(type->second.properties, property) > 0;
}

// The pointer stays good while others register, since map entries don't move; adding the same
// event again changes what it points to.
const GameBindings::StaticEvent* GameBindings::FindEvent(const std::string& typeName, const std::string& eventName) {
    const auto type = _registry->types.find(typeName);
    if (type == _registry->types.end()) return nullptr;
    const auto event = type->second.events.find(eventName);
    return event == type->second.events.end() ? nullptr : &event->second;
}

void GameBindings::SetLevelFacts(std::function<std::optional<LevelFacts>()> facts) {
    _registry->level = std::move(facts);
}

std::optional<GameBindings::LevelFacts> GameBindings::CurrentLevel() {
    return _registry->level ? _registry->level() : std::nullopt;
}
