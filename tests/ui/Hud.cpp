// The heads-up display: its money counters and its restart button around the chest room.

#include <gtest/gtest.h>

#include "framework/managers/GameDataManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "playtest/Fixture.h"
#include "ui/panels/GamePanelUI.h"

namespace {

using Managers::GameDataManager;

// Looks a part up by its full path from the scene root, so moving or renaming an object in the
// hierarchy means changing the paths here.
const SceneObject& Part(std::string_view path) { return World::Current().Root().GetChild(path); }
const std::string& Text(std::string_view path) { return Part(path).Get<Label>().text; }

TEST(Hud, MoneyCountsInRealTimeFromTheOldTotalAndALossShowsItsSize) {
    Playtest game{MiniGameTypes::RedLightGreenLight};
    constexpr std::string_view Total = "UIManager/Panels/GamePanel/Counters/Money/Pill/Total";
    GameDataManager::OnBonusGameScored(500);
    EXPECT_EQ(Text("UIManager/Panels/GamePanel/Counters/Money/Gained"), "+500");
    game.RunFor(1);
    EXPECT_EQ(Text(Total), "500");

    Time::SetScale(0);
    // With the scale at 0 only real time can move the counter. It goes from 500 towards 350, so
    // 0.4 seconds in it must show something strictly between the two.
    GameDataManager::OnSpendMoney(150);
    EXPECT_EQ(Text("UIManager/Panels/GamePanel/Counters/Money/Lost"), "-150");
    game.RunFor(0.4f);
    const int midway = std::stoi(Text(Total));
    EXPECT_LT(midway, 500);
    EXPECT_GT(midway, 350);

    GameDataManager::OnBonusGameScored(0);
    EXPECT_EQ(Text("UIManager/Panels/GamePanel/Counters/Money/Lost"), "-0") << "No change takes the loss path";
    // A tenth of a second is enough because the new count starts and ends at 350. Had the first
    // count gone on, the text would still be on its way down.
    game.RunFor(0.1f);
    EXPECT_EQ(Text(Total), "350") << "The first count stopped, and the second runs from the total less nothing";
    Time::SetScale(1);
}

PlaytestOptions WithKeys(int keys) {
    // The key count is captured by value because the callback can run after this function has
    // returned.
    return Fixture::Options(-1, -1, [keys] { Store::SetInt(GameData::REWARDEDKEYKEY, keys); });
}

void OpenTheChestRoom(Playtest& game) {
    game.RunFor(1);
    game.Tap("KeyBalloon/Balloon");
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ChestRoom/Camera"); }, 3));
    game.RunFor(0.5f);
}

/// Opens chests until the room offers its way out, and takes it.
void LeaveTheChestRoom(Playtest& game) {
    for (int opened = 0; opened < 3; ++opened) {
        const SceneObject* lid = nullptr;
        // Takes the first chest whose lid is still shut, meaning turned by less than one degree,
        // and whose lid can really be tapped: the pick at its place on screen must hit something
        // within the same chest. Chests covered by something else are passed over. The cast is
        // there only to walk the tree, and nothing is changed.
        const_cast<SceneObject&>(game.GetPlayer().Find("ChestRoom")).Visit([&](SceneObject& object) {
            const SceneObject* hit =
                object.Name() == "Lid" && object.Parent()->Name() == "Chest" && std::abs(object.LocalEuler().x) < 1
                    ? View::Pick(game.GetPlayer().ScreenOf(object)).object
                    : nullptr;
            if (!lid && hit && hit->IsWithin(*object.Parent())) lid = &object;
        });
        ASSERT_TRUE(lid);
        game.Do(game.GetPlayer().Tap(*lid));
        // Gives the lid time to turn past one degree, so that the next pass chooses another chest.
        game.RunFor(0.4f);
    }
    game.RunFor(1.2f);
    game.Tap("ChestRoom/Canvas/NoThanks");
    game.RunFor(1);
}

// The room must restore the button's earlier state and not simply switch it on. In the third case
// the button was hidden before the room opened, so it has to be hidden afterwards too.
TEST(Hud, TheChestRoomHidesTheRestartButtonAndGivesBackWhatItFound) {
    constexpr std::string_view Restart = "UIManager/Panels/GamePanel/Hideable/Restart";
    const struct {
        bool hiddenByTheGame;
        bool leftByRestarting;  ///< Which puts the room away without its own closing.
    } cases[] = {{false, false}, {false, true}, {true, false}};
    for (const auto [hiddenByTheGame, leftByRestarting] : cases) {
        SCOPED_TRACE(fmt::format("hidden by the game {}, left by restarting {}", hiddenByTheGame, leftByRestarting));
        Playtest game{WithKeys(2)};
        if (hiddenByTheGame) Managers::MiniGameSystemManager::MiniGameStartedWithHideRestartOption();
        OpenTheChestRoom(game);
        EXPECT_FALSE(Part(Restart).IsActive());
        if (leftByRestarting) {
            UI::Panels::GamePanelUI::RestartLevelClicked();
            game.RunFor(1);
        } else {
            LeaveTheChestRoom(game);
        }
        EXPECT_FALSE(game.Shows("ChestRoom/Camera"));
        EXPECT_EQ(Part(Restart).IsActive(), !hiddenByTheGame);
    }
}

}  // namespace
