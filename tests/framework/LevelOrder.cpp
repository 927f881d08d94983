// The level sequence against the order it is given: entries without a level of this build, numbers that change
// during play, and a saved place that makes no sense.

#include <gtest/gtest.h>

#include "framework/GameConfig.h"
#include "framework/GameData.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "playtest/Fixture.h"

namespace {

using Managers::LevelManager;

/// A build with the fixture's game alone, and the given level order.
PlaytestOptions WithOrder(std::string order, int savedLevel = 0) {
    PlaytestOptions options = Fixture::Options(-1, -1, [order, savedLevel] {
        GameConfig::LevelOrderParser(order);
        Store::SetInt(GameDataBase::LEVELKEY, savedLevel);
    });
    options.game.reset();
    return options;
}

std::string Level(int letter) { return NameOf(LevelIdOf(Fixture::Type, letter)); }

void Win(Playtest& game) {
    Managers::MiniGameSystemManager::CurrentMiniGameManager()->FinishMiniGame(true, 0);
    ASSERT_EQ(game.RunFor(3), Outcome::Won);
    game.RunFor(3);
    ASSERT_TRUE(game.RunToPlay());
}

TEST(LevelOrder, MicroGameNumbersStayWithTheirEntriesWhenAnEntryHasNoLevel) {
    const std::string missing = NameOf(LevelIdOf(MiniGameTypes::RedLightGreenLight, 0));
    Playtest game{WithOrder(fmt::format(R"("7{}7","{}","8{}9")", missing, Level(0), Level(1)), 1)};
    const auto& session = LevelManager::Session();
    EXPECT_EQ(NameOf(session.CurrentLevelID), Level(1));
    EXPECT_EQ(session.ModdedLevelIndex, 1);
    EXPECT_EQ(session.FrontMicroGameNumber(), 8);  // Numbers with no micro-game, so that play goes on.
    EXPECT_EQ(session.EndMicroGameNumber(), 9);
    // An order fetched late in the run is shorter than the one the levels were laid out by.
    GameConfig::SetFrontMicroGameOrder({-1});
    GameConfig::SetEndMicroGameOrder({});
    EXPECT_EQ(session.FrontMicroGameNumber(), -1);
    EXPECT_EQ(session.EndMicroGameNumber(), -1);
    Win(game);
    EXPECT_EQ(NameOf(session.CurrentLevelID), Level(0));
    EXPECT_EQ(session.FrontMicroGameNumber(), -1);
}

TEST(LevelOrder, ANegativeSavedLevelStartsFromTheFirst) {
    Playtest game{WithOrder(fmt::format(R"("{}","{}")", Level(0), Level(1)), -5)};
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex, 0);
    EXPECT_EQ(NameOf(LevelManager::Session().CurrentLevelID), Level(0));
    Win(game);
    EXPECT_EQ(Store::GetInt(GameDataBase::LEVELKEY), 1);
}

}  // namespace
