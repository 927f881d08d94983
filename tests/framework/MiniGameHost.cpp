// The host of the mini-games around the chest room: what lies over the game goes while the room is open, and comes
// back when the room closes or the level starts again under it.

#include <gtest/gtest.h>

#include "framework/GameConfig.h"
#include "framework/GameData.h"
#include "framework/GameManager.h"
#include "playtest/Fixture.h"
#include "ui/UIManager.h"
#include "ui/panels/GamePanelUI.h"

namespace {

constexpr OverlayTypes Hand = OverlayTypes::TutorialHandOverlayUI;
constexpr OverlayTypes Description = OverlayTypes::MiniGameDescriptionOverlayUI;
constexpr OverlayTypes KeyBalloon = OverlayTypes::Floating3DRewardedKeyOverlayUI;

bool IsOpen(OverlayTypes overlay) { return GameManager::UIManager().IsOverlayOpen(overlay); }

/// Pops the balloon that brings the third key, and waits for the room.
void OpenTheRoom(Playtest& game) {
    game.RunFor(1);
    ASSERT_TRUE(IsOpen(KeyBalloon));
    game.Tap("KeyBalloon/Balloon");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ChestRoom/Camera"); }, 3));
    game.RunFor(0.5f);
}

/// A lid of a closed chest that a finger would reach.
const SceneObject* ClosedLid(Playtest& game) {
    const SceneObject* found = nullptr;
    const_cast<SceneObject&>(game.GetPlayer().Find("ChestRoom")).Visit([&](SceneObject& chest) {
        if (found || chest.Name() != "Chest") return;
        const SceneObject& lid = chest.GetChild("Lid");
        const float angle = lid.LocalEuler().x;
        const SceneObject* hit = View::Pick(game.GetPlayer().ScreenOf(lid)).object;
        if ((angle < 5 || angle > 355) && hit && hit->IsWithin(chest)) found = &lid;
    });
    return found;
}

void CloseTheRoomWithItsButton(Playtest& game) {
    for (int i = 0; i < 3; ++i) {
        const SceneObject* lid = ClosedLid(game);
        ASSERT_TRUE(lid);
        game.Do(game.GetPlayer().Tap(*lid));
        game.RunFor(0.3f);
    }
    game.RunFor(1.2f);
    game.Tap("ChestRoom/Canvas/NoThanks");
    ASSERT_TRUE(game.RunUntil([&] { return !game.Shows("ChestRoom/Camera"); }, 3));
}

void RestartTheLevel(Playtest& game) {
    UI::Panels::GamePanelUI::RestartLevelClicked();
    ASSERT_TRUE(game.RunToPlay());
    EXPECT_FALSE(game.Shows("ChestRoom/Camera"));
}

TEST(MiniGameHost, TheChestRoomClosesTheOverlaysOverTheGameUntilItHasGone) {
    struct Case {
        const char* name;
        void (*leave)(Playtest&);
    };
    for (const Case& test : {Case{"closed", CloseTheRoomWithItsButton}, Case{"restarted", RestartTheLevel}}) {
        SCOPED_TRACE(test.name);
        Playtest game{Fixture::Options(-1, -1, [] {
            Store::SetInt(GameData::REWARDEDKEYKEY, 2);
            GameConfig::SetDescriptionStatus(true);
        })};
        ASSERT_TRUE(IsOpen(Hand));
        ASSERT_TRUE(IsOpen(Description));
        OpenTheRoom(game);
        EXPECT_FALSE(IsOpen(Hand));
        EXPECT_FALSE(IsOpen(Description));
        EXPECT_FALSE(IsOpen(KeyBalloon));
        test.leave(game);
        EXPECT_TRUE(IsOpen(Hand));
        EXPECT_TRUE(IsOpen(Description));
    }
}

}  // namespace
