#pragma once

#include "playtest/Player.h"

/// A bot's swipe at something it throws: from where, to where, and how fast.
struct Throw {
    Vec2 from;
    Vec2 to;
    float speed = 3000;
};

/// For as long as the level plays: each time `waiting` shows a thing to throw, a reaction later the bot swipes as
/// `aim` says from where that thing stands on the screen, and then rests `rest` real seconds. An aim of nothing waits
/// a frame and looks again. The bots of the games of throws play with it.
Routine ThrowEach(Player& player, std::function<const SceneObject*(Player&)> waiting,
                  std::function<std::optional<Throw>(Vec2 at)> aim, float rest = 0);
