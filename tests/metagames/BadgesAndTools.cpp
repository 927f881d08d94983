/*
 * Plays the fixture's game with prepared configuration and saved values to check the badge series
 * and the shop of tools, and checks stored item states and the merge camera's view size more
 * directly. The badge and tool tests tap buttons by their scene names, let time pass, then compare
 * the outcome, the saved state and what is on screen. Item states go through
 * RewardedObjectManager, so a purchase and the hat shown for it can be checked against each other.
 */
#include <gtest/gtest.h>

#include "framework/managers/GameDataManager.h"
#include "framework/managers/RewardedObjectManager.h"
#include "metagames/badges/BadgeSystemManager.h"
#include "metagames/camera/CameraMovement.h"
#include "playtest/Fixture.h"

namespace {

using Managers::GameDataManager;
using Managers::ItemStatus;
using Managers::RewardedObjectManager;

// The empty lists keep keys and money bubbles out of the game, so that they do not disturb the
// timing of the finish that the badge tests measure.
PlaytestOptions WithBadges(int mod, int count) {
    return Fixture::Options(-1, -1, [=] {
        GameConfig::SetKeyUsingGames({});
        GameConfig::SetPrimaryMoneyBubbleGames({});
        GameConfig::SetSecondaryMoneyBubbleGames({});
        GameConfig::SetBadgeMod(mod);
        Store::SetInt("__BADGE", count);
    });
}

int TicksShown(Playtest& game) {
    int ticks = 0;
    const_cast<SceneObject&>(game.GetPlayer().Find("Badges")).Visit([&](SceneObject& object) {
        ticks += object.Name() == "Tick";
    });
    return ticks;
}

// The win is the fifth point of five. The medal shows at 0.5 seconds, the attempt is still open at
// 2, and the outcome must come by 5.
TEST(Badges, TheWinThatFillsTheBarShowsTheBadgeAndTheFinishWaitsForIt) {
    Playtest game{WithBadges(5, 4)};
    EXPECT_EQ(TicksShown(game), 4);
    game.Tap("Win");
    game.RunFor(0.5f);
    EXPECT_TRUE(game.Shows("BadgeOpening/Medal"));
    EXPECT_EQ(game.RunFor(1.5f), Outcome::Open);
    EXPECT_EQ(game.RunFor(3), Outcome::Won);
    EXPECT_EQ(BadgeSystemManager::Count(), 5);
}

TEST(Badges, ALossAndASwitchedOffSeriesCountNothing) {
    // The cases are a loss, a win with the series switched off and a win with a mod of 0, which
    // also counts nothing. The count must stay at its starting 2 in each.
    for (const auto [mod, enabled, win] : {std::tuple{5, true, false}, {5, false, true}, {0, true, true}}) {
        Playtest game{WithBadges(mod, 2)};
        if (!enabled) GameConfig::SetBadgeSystemEnabled(false);
        game.Tap(win ? "Win" : "Lose");
        game.RunFor(3);
        EXPECT_EQ(BadgeSystemManager::Count(), 2) << mod << enabled << win;
    }
}

TEST(Badges, AFinishNeverWaitsForABadgeThatWillNotPlay) {
    // With one point a badge, the win after the last badge is counted as due but has nothing to show.
    Playtest game{WithBadges(1, 5)};
    game.Tap("Win");
    EXPECT_EQ(game.RunFor(3), Outcome::Won);
}

TEST(Badges, AnOddPointCountFillsTheFivePointBarInProportion) {
    // A remote mod far past any bar's size still counts in whole numbers, without overflow.
    for (const auto [mod, count, ticks] :
         {std::tuple{10, 4, 2}, {8, 3, 3}, {3, 2, 2}, {6, 5, 4}, {2'000'000'000, 1'500'000'000, 3}}) {
        Playtest game{WithBadges(mod, count)};
        EXPECT_EQ(TicksShown(game), ticks) << mod << " " << count;
    }
}

// The saved level defaults to 1 because the tools stay hidden at level 0.
PlaytestOptions WithTools(int money, int level = 1) {
    return Fixture::Options(-1, -1, [=] {
        GameConfig::SetToolsetUsingGames({GameCodeOf(Fixture::Type)});
        Store::SetInt(GameData::SCOREKEY, money);
        Store::SetInt(GameData::LEVELKEY, level);
    });
}

ItemStatus Tool(int index) { return RewardedObjectManager::GetItemData(Fixture::Type, index); }

// The inner block ends the first run before the second is built. The second is past the first
// level, so the missing entry in the list of games is what hides the tools.
TEST(ToolSet, OffOnTheFirstLevelAndForGamesNotListed) {
    {
        Playtest first{WithTools(1000, 0)};
        EXPECT_FALSE(first.Shows("ToolSet"));
        EXPECT_TRUE(first.Shows("Hat0"));
        EXPECT_FALSE(first.Shows("Hat1"));
    }
    Playtest unlisted{Fixture::Options(-1, -1, [] { Store::SetInt(GameData::LEVELKEY, 3); })};
    EXPECT_FALSE(unlisted.Shows("ToolSet"));
}

// Payment and ownership are checked straight after the tap, with no time passing between.
// Selection follows within 1.1 seconds, and the tool selected before drops back to Unlock.
TEST(ToolSet, BuyingWithExactlyThePriceStoresTheToolAtOnceAndSelectsItLater) {
    Playtest game{WithTools(Fixture::ToolPrice)};
    ASSERT_TRUE(game.Shows("ToolSet"));
    game.Tap("ToolSet/Tool1");
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(Tool(1), ItemStatus::Unlock) << "Paid for is owned, before any animation";
    game.RunFor(1.1f);
    EXPECT_EQ(Tool(1), ItemStatus::Selected);
    EXPECT_EQ(Tool(0), ItemStatus::Unlock);
    EXPECT_TRUE(game.Shows("Hat1"));
    EXPECT_FALSE(game.Shows("Hat0"));

    // Both tools are owned by now, so these quick taps only change the selection. The last tool
    // tapped wins, and the score stays at 0.
    game.Tap("ToolSet/Tool1");
    game.Tap("ToolSet/Tool0");
    game.Tap("ToolSet/Tool0");
    game.RunFor(0.2f);
    EXPECT_EQ(GameDataManager::Score(), 0) << "One purchase only";
    EXPECT_EQ(Tool(0), ItemStatus::Selected);
    EXPECT_TRUE(game.Shows("Hat0"));
}

// One coin short is the edge case: the tool stays locked and the money is untouched. The video
// tool is unlocked by 0.3 seconds but selected only later, like a bought one.
TEST(ToolSet, TooLittleMoneyBuysNothingAndTheVideoToolUnlocksAfterAVideo) {
    Playtest game{WithTools(Fixture::ToolPrice - 1)};
    game.Tap("ToolSet/Tool1");
    game.RunFor(1.2f);
    EXPECT_EQ(Tool(1), ItemStatus::Lock);
    EXPECT_EQ(GameDataManager::Score(), Fixture::ToolPrice - 1);
    game.Tap("ToolSet/Tool2");
    game.RunFor(0.3f);
    EXPECT_EQ(Tool(2), ItemStatus::Unlock);
    game.RunFor(1);
    EXPECT_EQ(Tool(2), ItemStatus::Selected);
    EXPECT_TRUE(game.Shows("Hat2"));
}

TEST(RewardItems, AbsentStatesAreWrittenAsAWholeSetWithItemZeroSelected) {
    const Playtest game{Fixture::Options()};
    EXPECT_EQ(Store::GetString("__RODI__"), "True");
    EXPECT_EQ(RewardedObjectManager::GetItemData(MiniGameTypes::TugOfWar, 0), ItemStatus::Selected);
    EXPECT_TRUE(Store::Has("TugOfWar_0"));
    EXPECT_EQ(RewardedObjectManager::GetSelectedItem(MiniGameTypes::TugOfWar), 0);

    // Three items are registered with no states written yet. Setting item 0 to Unlock as the first
    // access still leaves it Selected and the others locked, so the set keeps a selected item.
    GamesThatHaveRewardedObjects::Register(MiniGameTypes::HopScotch, 3);
    RewardedObjectManager::SetItemData(MiniGameTypes::HopScotch, 0, ItemStatus::Unlock);
    EXPECT_EQ(RewardedObjectManager::GetItemData(MiniGameTypes::HopScotch, 1), ItemStatus::Lock);
    EXPECT_EQ(RewardedObjectManager::GetItemData(MiniGameTypes::HopScotch, 0), ItemStatus::Selected);
    // Selecting moves the mark: item 0 goes back to Unlock, not to Lock, and remains owned.
    RewardedObjectManager::Select(MiniGameTypes::HopScotch, 2);
    EXPECT_EQ(RewardedObjectManager::GetSelectedItem(MiniGameTypes::HopScotch), 2);
    EXPECT_EQ(RewardedObjectManager::GetItemData(MiniGameTypes::HopScotch, 0), ItemStatus::Unlock);
}

TEST(CameraMovement, TheViewWidensWithTheOpenedTilesAndTheScreensShape) {
    using GameMechBehaviours::MetaGames::MergeGems::CameraMovement;
    const Vec2 portrait{1080, 1920};
    // The size grows from 7 with no tiles to 11.5 with 5, and stops at 15: 9 tiles and 40 give the
    // same view.
    for (const auto [tiles, size] : {std::pair{5.0f, 11.5f}, {0.0f, 7.0f}, {9.0f, 15.0f}, {40.0f, 15.0f}}) {
        EXPECT_NEAR(CameraMovement::SizeFor(tiles, portrait), size, 1e-4f) << tiles;
    }
}

}  // namespace
