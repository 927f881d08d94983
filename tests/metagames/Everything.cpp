/*
 * Launches the game with everything.json as its remote configuration and checks that the file
 * leaves the catalogue's games and their extras playable. The first test compares the file's keys,
 * and the settings the running game then reports, with the catalogue. The tour plays eight levels
 * in a row with one bot, while a Ledger listens to the money events and keeps its own sum. At the
 * end the stored score has to equal that sum, and time has to run at normal speed again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Catalogue.h"
#include "framework/GameConfig.h"
#include "framework/GameData.h"
#include "framework/managers/GameDataManager.h"
#include "framework/managers/LevelManager.h"
#include "metagames/keys/RewardedKeysManager.h"
#include "playtest/Playtest.h"

namespace {

using Json = nlohmann::json;

/// The keys of the game's settings that a remote configuration may carry, and its id.
const std::set<std::string> GameKeys{"ConfigID",
                                     "MGConfigs",
                                     "LevelOrder",
                                     "PrimaryMoneyBubbleGames",
                                     "SecondaryMoneyBubbleGames",
                                     "KeyUsingGames",
                                     "CanShowKeySlotsOverlay",
                                     "TutorialHandGames",
                                     "RateUsShowInEachXCall",
                                     "ShowRateUsAfterLevel",
                                     "GameDescriptions",
                                     "GamesHavingToolset",
                                     "ShowFailScreen",
                                     "UseDelayForFailScreen",
                                     "BadgeSystemEnabled",
                                     "BadgeMod",
                                     "RedButton"};

// An absent or malformed file makes parse throw, so the test fails here and not at a misleading
// check further on.
Json Everything() { return Json::parse(std::ifstream{ExampleConfig("everything.json")}); }

/// A launch that takes the file as its remote configuration, as `--remote-config` does.
PlaytestOptions WithEverything(std::uint64_t seed = 1) {
    PlaytestOptions options{.seed = seed};
    options.launch.settings.Set("remote_config.source", ExampleConfig("everything.json").string());
    return options;
}

TEST(Everything, PlaysEveryGameOfTheCatalogueWithEveryMetaGameOn) {
    const Json config = Everything();
    for (const auto& [key, value] : config.items()) EXPECT_TRUE(GameKeys.contains(key)) << key;
    Playtest game{WithEverything()};
    const auto order = GameConfig::LevelOrder();
    for (const MiniGamePrefab& prefab : Catalogue().MiniGamePrefabs) {
        const std::string code = GameCodeOf(prefab.GameType);
        // Compares game codes and not whole level ids, so one level of a game anywhere in the
        // order is enough.
        EXPECT_TRUE(std::ranges::any_of(order, [&](LevelIDs level) { return GameCodeOf(level) == code; }))
            << NameOf(prefab.GameType) << " has no level in the order";
        EXPECT_TRUE(GameConfig::CanGameShowCollectableKeys(code)) << code;
        EXPECT_TRUE(GameConfig::CanGameShowPrimaryMoneyBubble(code)) << code;
        EXPECT_TRUE(GameConfig::CanGameTutorialHand(code)) << code;
    }
    // The micro game orders hold the type's number plus one. The sum below is non-zero when the
    // wheel stands in either order.
    const auto wheel = int(MicroGameTypes::Spinner) + 1;
    EXPECT_TRUE(std::ranges::count(GameConfig::FrontMicroGameOrder(), wheel) +
                std::ranges::count(GameConfig::EndMicroGameOrder(), wheel));
    EXPECT_TRUE(GameConfig::CanShowKeySlotsOverlay() && GameConfig::BadgeSystemEnabled() &&
                GameConfig::IsDescriptionsActive());
}

/// Money as the player earns it: a level's money counts once the level completes, all other money at once.
struct Ledger final : Tracked {
    std::int64_t booked = 0;
    // Money of the level in play, not yet booked. With 30 scored, a restart and then 20 scored,
    // completion books 20.
    std::int64_t level = 0;
    int outside = 0;

    Ledger() {
        Managers::LevelManager::Scored.Add(this, [this](int amount, const FeedbackList&) { level += amount; });
        Managers::LevelManager::LevelRestarted.Add(this, [this] { level = 0; });
        // The exchange empties the level's sum as it books it, so a second completion without new
        // money adds nothing.
        Managers::LevelManager::LevelSessionCompleted.Add(
            this, [this](const Managers::LevelResult&) { booked += std::exchange(level, 0); });
        Managers::GameDataManager::RealScoreUpdated.Add(this, [this](int amount, const FeedbackList&) {
            booked += amount;
            ++outside;
        });
    }
};

class EverythingTour : public testing::TestWithParam<Bot> {};

TEST_P(EverythingTour, SavesExactlyWhatWasPaidAndSpentAndNeverSticks) {
    constexpr float MonkeySeconds = 20;
    Playtest game{WithEverything(7)};
    Ledger ledger;
    bool roomOpened = false;
    RewardedKeysManager::RewardedGameOpened.Add(&ledger, [&roomOpened] { roomOpened = true; });
    for (int level = 0; level < 8; ++level) {
        // A level that the bot ends goes straight to the next round; one still open after it falls
        // through to GetPast. The win bot skips both lines and relies on GetPast alone.
        if (GetParam() == Bot::monkey && game.Play(Bot::monkey, MonkeySeconds) != Outcome::Open) continue;
        if (GetParam() == Bot::lose && game.Play(Bot::lose) != Outcome::Open) continue;
        ASSERT_NE(game.GetPast(), Outcome::Open) << "level " << level;
    }
    game.SetBot(Bot::none);
    game.RunFor(1);
    if (GetParam() != Bot::monkey) {
        EXPECT_TRUE(roomOpened);
        EXPECT_GT(ledger.outside, 8) << "Wheels, balloons and chests paid";
    }
    // Equality catches a payment that was never saved as well as one that was saved twice.
    EXPECT_EQ(Store::GetInt(GameData::SCOREKEY), ledger.booked);
    // The chest room and the micro games hold the scale at 0 while open, so a 0 here would mean
    // that one of them never gave time back.
    EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Bots, EverythingTour, testing::Values(Bot::win, Bot::lose, Bot::monkey),
                         [](const auto& info) { return std::string{NameOf(info.param)}; });

}  // namespace
