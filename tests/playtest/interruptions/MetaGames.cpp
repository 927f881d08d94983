#include <set>

#include "framework/managers/LevelManager.h"
#include "playtest/Bots.h"

namespace {

/// What a person sees of a balloon: it is up, and still whole.
const SceneObject* WholeBalloon(Player& player, std::string_view overlay) {
    const SceneObject* balloon = player.See(fmt::format("{}/Balloon", overlay));
    if (!balloon) return nullptr;
    const SceneObject* skin = balloon->FindChild("Skin", Search::Active);
    return skin && skin->WorldScale().x > 0.4f * balloon->WorldScale().x ? balloon : nullptr;
}

constexpr std::string_view Balloons[] = {"KeyBalloon", "Floating3DRewardedPrimaryMoneyOverlayUI",
                                         "Floating3DRewardedSecondaryMoneyOverlayUI"};

bool PlaysAlong(Player& player) { return player.Kind() == Bot::win || player.Kind() == Bot::lose; }

/// The balloons this player has tried, with the level they tried them on: each is worth one try a level.
struct Tries {
    std::set<std::pair<int, std::string_view>> made;
};
Static<Tries> tries;

const SceneObject* UntriedBalloon(Player& player, std::string_view* name = nullptr) {
    const int level = Managers::LevelManager::Session().CurrentLevelIndex;
    for (const auto balloon : Balloons) {
        if (tries->made.contains({level, balloon})) continue;
        if (const SceneObject* whole = WholeBalloon(player, balloon)) {
            if (name) *name = balloon;
            return whole;
        }
    }
    return nullptr;
}

bool BalloonUp(Player& player) { return PlaysAlong(player) && player.Playing() && UntriedBalloon(player); }

/// Chases a whole balloon and taps it where it is now.
Routine PopBalloon(Player& player) {
    co_await player.React();
    std::string_view name;
    if (const SceneObject* balloon = UntriedBalloon(player, &name)) {
        tries->made.insert({Managers::LevelManager::Session().CurrentLevelIndex, name});
        co_await player.Tap(*balloon);
    }
    co_await RealSeconds(0.4f);
}

bool InChestRoom(Player& player) { return PlaysAlong(player) && player.See("ChestRoom/Camera"); }

bool IsClosed(const SceneObject& chest) {
    const float lid = chest.GetChild("Lid").LocalEuler().x;
    return lid < 5 || lid > 355;
}

/// The closed chests of that name that the player can see.
std::vector<const SceneObject*> ClosedChests(Player& player, std::string_view name) {
    std::vector<const SceneObject*> closed;
    const_cast<SceneObject&>(player.Find("ChestRoom")).Visit([&](SceneObject& object) {
        if (object.Name() == name && IsClosed(object)) closed.push_back(&object);
    });
    return closed;
}

int KeysLeft(Player& player) {
    int keys = 0;
    for (int i = 0; i < 3; ++i) keys += player.See(fmt::format("ChestRoom/Keys/Key{}/Model", i)) != nullptr;
    return keys;
}

/// Opens a chest for every key; playing to win, it also opens the mega chest and takes the three more keys.
Routine OpenChests(Player& player) {
    co_await RealSeconds(0.8f);
    bool triedMega = false;
    while (true) {
        const auto closed = ClosedChests(player, "Chest");
        if (KeysLeft(player) > 0 && !closed.empty()) {
            co_await player.Tap(player.Luck().Pick(closed)->GetChild("Lid"));
            co_await RealSeconds(0.7f);
            continue;
        }
        const auto mega = ClosedChests(player, "MegaChest");
        if (player.Kind() == Bot::win && !mega.empty() && !std::exchange(triedMega, true)) {
            co_await player.Tap(mega.front()->GetChild("Lid"));
            co_await RealSeconds(1.2f);
            continue;
        }
        if (player.See("ChestRoom/Canvas/Watch") && player.Kind() == Bot::win) {
            co_await player.Tap(player.Find("ChestRoom/Canvas/Watch"));
        } else if (player.See("ChestRoom/Canvas/NoThanks")) {
            co_await player.Tap(player.Find("ChestRoom/Canvas/NoThanks"));
        }
        co_await RealSeconds(0.6f);
    }
}

bool AtTheWheel(Player& player) { return PlaysAlong(player) && player.See("WheelOfFortune/Camera"); }

/// Spins for free, then tries the mega spin once if it plays to win, and otherwise or after that declines.
Routine SpinTheWheel(Player& player) {
    co_await RealSeconds(1);
    bool triedMega = false;
    while (true) {
        if (const SceneObject* spin = player.See("WheelOfFortune/TurnButton/Face")) {
            co_await player.Tap(*spin);
        } else if (player.See("WheelOfFortune/RewardedButton/Face")) {
            const bool mega = player.Kind() == Bot::win && !std::exchange(triedMega, true);
            co_await player.Tap(
                player.Find(mega ? "WheelOfFortune/RewardedButton/Face" : "WheelOfFortune/NoThanks/Face"));
        }
        co_await RealSeconds(1.5f);
    }
}

bool OfferShown(Player& player) { return PlaysAlong(player) && player.See("Offer/NoThanks"); }

/// Tries to take the item once when it plays to win, and otherwise or after that declines it.
Routine AnswerOffer(Player& player) {
    co_await RealSeconds(0.8f);
    bool tried = false;
    while (true) {
        const SceneObject* take = player.See("Offer/Watch");
        const bool takes = take && player.Kind() == Bot::win && !std::exchange(tried, true);
        co_await player.Tap(takes ? *take : player.Find("Offer/NoThanks"));
        co_await RealSeconds(1.5f);
    }
}

const Listed<Interruption> offers{{20, OfferShown, AnswerOffer}};
const Listed<Interruption> balloons{{5, BalloonUp, PopBalloon}};
const Listed<Interruption> chestRoom{{20, InChestRoom, OpenChests}};
const Listed<Interruption> wheel{{20, AtTheWheel, SpinTheWheel}};

}  // namespace
