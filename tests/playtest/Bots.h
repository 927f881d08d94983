#pragma once

#include "framework/MiniGameTypes.h"
#include "playtest/Player.h"

using Script = std::function<Routine(Player&)>;

/// Collects the constants of a type that other files define, so that adding one changes nothing else.
template <class T>
struct Listed {
    static std::vector<T>& All() {
        static std::vector<T> all;
        return all;
    }

    Listed(T entry) { All().push_back(std::move(entry)); }
};

/// How a game is played. A bot is started for every attempt and dropped when that ends, and must also cope with a
/// game that someone else has begun. List it as `const Listed<Bots> bots{{MiniGameTypes::X, Win, Lose}};`.
struct Bots {
    MiniGameTypes game;
    Script win;
    Script lose;          ///< None when the game can't be lost.
    bool chancy = false;  ///< Chance can beat good play, or save bad play.
    /// Chance alone decides: no play changes the odds, so the bot that means to lose loses only when chance falls
    /// that way, and on a level tuned to be won, seldom.
    bool luckOnly = false;

    /// Throws when the game has none.
    static const Bots& Of(MiniGameTypes game);
};

/// Something that takes a player's attention from the game: a popup, an ad, a meta-game. While one shows, the game's
/// bot lifts its fingers and waits. The monkey gives it no attention.
struct Interruption {
    int priority;  ///< Of those that show, the highest is dealt with.
    std::function<bool(Player&)> shows;
    Script dealWith;    ///< Started again for as long as it shows, and dropped when it no longer does.
    bool isAd = false;  ///< An ad or the consent dialog, which a test of the meta-games leaves to the player.
};

/// Random taps, holds, drags, swipes, second fingers and pauses, anywhere.
Routine Monkey(Player& player);
