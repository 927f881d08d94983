/*
 * Plays a fixture level to check how keys are collected, how three of them open the chest room,
 * and how the room pays, closes and hands the level back. Most tests start with two stored keys,
 * so that the balloon's key is the third and opens the room, which takes the three keys and stops
 * time. The helpers read the result from the scene itself: lid angles, money labels and what a
 * finger at a given point would hit. The last tests cover the prize balloons, the path of a
 * floating balloon and the flight of a key into its slot.
 */
#include <gtest/gtest.h>

#include "framework/managers/GameDataManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "metagames/balloons/Balloons.h"
#include "metagames/keys/ChestRoom.h"
#include "metagames/keys/RewardedKeysManager.h"
#include "playtest/Fixture.h"
#include "ui/overlays/Floating3DItemOverlayUI.h"
#include "ui/overlays/KeySlotsRect3DOverlayUI.h"
#include "ui/overlays/MiniGameDescriptionOverlayUI.h"
#include "ui/overlays/TutorialHandOverlayUI.h"
#include "ui/panels/GamePanelUI.h"

namespace {

using namespace GameMechBehaviours::MetaGames::Chestroom;
using Managers::GameDataManager;

// The two -1 values leave the level without a micro game at its front and end, which would stop
// time too and stand in the way of the taps. The callback holds its own copy of the count because
// it runs after this function has returned.
PlaytestOptions WithKeys(int keys) {
    return Fixture::Options(-1, -1, [keys] { Store::SetInt(GameData::REWARDEDKEYKEY, keys); });
}

/// The money that the chest labels show, of the chests whose lids are up.
struct Chests {
    int open = 0;
    int shown = 0;
};

bool IsOpen(const SceneObject& chest);

// The name is compared first because IsOpen asks for a child called Lid, which other objects in
// the room need not have. The mega chest has another name and so never counts here.
bool IsClosedChest(const SceneObject& object) { return object.Name() == "Chest" && !IsOpen(object); }

bool IsOpen(const SceneObject& chest) {
    // The angle goes round a full circle, so a lid near shut can read just above 0 or just below
    // 360. With these limits 2 and 358 are shut, while 270 is open.
    const float lid = chest.GetChild("Lid").LocalEuler().x;
    return lid > 5 && lid < 355;
}

/// Counts the key chests; the money is of the mega chest too.
Chests Opened(Playtest& game) {
    Chests chests;
    // Find returns a const object and Visit is called on a mutable one, hence the cast; the
    // visitor itself changes nothing.
    const_cast<SceneObject&>(game.GetPlayer().Find("ChestRoom")).Visit([&](SceneObject& object) {
        if ((object.Name() != "Chest" && object.Name() != "MegaChest") || !IsOpen(object)) return;
        chests.open += object.Name() == "Chest";
        // The label has to begin with a number, or stoi throws and the test fails.
        chests.shown += std::stoi(object.GetChild("Money/Amount").Get<Label>().text);
    });
    return chests;
}

/// The lids of the key chests that a finger on them would reach, and not another chest in front.
std::vector<const SceneObject*> Lids(Playtest& game) {
    // The list is a snapshot in scene order. A chest that has just been tapped stays in a new list
    // until its lid has moved past 5 degrees, which is why the tests that ask again for the first
    // lid run 0.3 seconds between taps.
    std::vector<const SceneObject*> lids;
    const_cast<SceneObject&>(game.GetPlayer().Find("ChestRoom")).Visit([&](SceneObject& object) {
        if (!IsClosedChest(object)) return;
        const SceneObject& lid = object.GetChild("Lid");
        const SceneObject* hit = View::Pick(game.GetPlayer().ScreenOf(lid)).object;
        if (hit && hit->IsWithin(object)) lids.push_back(&lid);
    });
    return lids;
}

/// Taps a button of the game once no balloon floats in front of it.
void TapWhenClear(Playtest& game, std::string_view button) {
    // Looks up the button and picks again on every try, since the balloons move while the game
    // runs.
    const auto clear = [&] {
        const SceneObject& target = game.GetPlayer().Find(button);
        const SceneObject* hit = View::Pick(game.GetPlayer().ScreenOf(target)).object;
        return hit && hit->IsWithin(target);
    };
    // A fatal assertion leaves just this helper: on a timeout the tap is skipped, but the calling
    // test goes on.
    ASSERT_TRUE(game.RunUntil(clear, 10));
    game.Tap(button);
}

// Needs two keys in the store beforehand, as the popped balloon adds one and the room opens at
// three. Returns half a second after the room's camera shows, so that the caller can look for lids
// and tap them.
void PopKeyBalloonIntoRoom(Playtest& game) {
    game.RunFor(1);
    game.Tap("KeyBalloon/Balloon");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ChestRoom/Camera"); }, 3));
    game.RunFor(0.5f);
}

TEST(Keys, AStoredCountOutsideTheBarIsClamped) {
    // The bar holds 0 to 3 keys: -4 is raised to 0, 2 stays as it is and 9 is cut to 3.
    for (const auto [stored, kept] : {std::pair{-4, 0}, {2, 2}, {9, 3}}) {
        Playtest game{WithKeys(stored)};
        EXPECT_EQ(GameDataManager::KeyCount(), kept) << stored;
    }
}

TEST(Keys, APoppedBalloonFliesItsKeyIntoTheNextSlotAndCountsOncePerLevel) {
    Playtest game{WithKeys(1)};
    game.RunFor(1);
    game.Tap("KeyBalloon/Balloon");
    // The count rises with the tap itself; the moving key that follows is for show and lands
    // later.
    EXPECT_EQ(GameDataManager::KeyCount(), 2);
    EXPECT_TRUE(game.Shows("KeySlots/MovingKey"));
    game.RunFor(2.5f);
    EXPECT_FALSE(game.Shows("KeySlots/MovingKey"));
    // This count is what keeps the end of the level from popping the key a second time. The stored
    // count therefore stays at 2 after the win below.
    EXPECT_EQ(RewardedKeysManager::CollectedKeyCountOnThisLevel(), 1);
    TapWhenClear(game, "Win");
    EXPECT_EQ(game.RunFor(3), Outcome::Won);
    EXPECT_EQ(GameDataManager::KeyCount(), 2) << "The end of the level pops nothing more";
}

TEST(Keys, AKeyNobodyTookIsPoppedAtTheEnd) {
    Playtest game{WithKeys(0)};
    // Losing collects the key as well: the count goes from 0 to 1 without a tap on the balloon.
    TapWhenClear(game, "Lose");
    game.RunFor(1);
    EXPECT_EQ(GameDataManager::KeyCount(), 1);
}

TEST(ChestRoom, TheThirdKeyOpensItAndFastTapsSpendOneKeyEach) {
    Playtest game{WithKeys(2)};
    PopKeyBalloonIntoRoom(game);
    // Time stands still for the level, yet RunFor still moves the room on, as the lids opening
    // below show.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(GameDataManager::KeyCount(), 0);
    EXPECT_FALSE(game.GetPlayer().Find("Fixture").FindInChildren<Canvas>()->IsEnabled())
        << "The game's camera and canvas are off";
    // Both currencies are added up, so the check holds whichever of them a chest pays in.
    const int before = GameDataManager::Score() + GameDataManager::SecondaryScore();
    const auto lids = Lids(game);
    ASSERT_GE(lids.size(), 5u);
    // Ten taps meet three keys. The second tap on a chest must not cost another key, and the last
    // two chests must stay shut because no key is left, so exactly three end up open.
    for (int i = 0; i < 5; ++i) {
        game.Do(game.GetPlayer().Tap(*lids[std::size_t(i)]));
        game.Do(game.GetPlayer().Tap(*lids[std::size_t(i)]));
    }
    game.RunFor(1);
    const Chests chests = Opened(game);
    EXPECT_EQ(chests.open, 3);
    EXPECT_GE(chests.shown, 3 * GameConfig::NormalChestMinScore());
    EXPECT_LE(chests.shown, 3 * GameConfig::NormalChestMaxScore());
    EXPECT_EQ(GameDataManager::Score() + GameDataManager::SecondaryScore() - before, chests.shown);
    EXPECT_TRUE(game.Shows("ChestRoom/Canvas/Watch"));
    EXPECT_TRUE(game.Shows("ChestRoom/Canvas/NoThanks"));
}

TEST(ChestRoom, TheThirdKeyFromTheLevelsEndOpensItAndTheFinishWaitsForIt) {
    Playtest game{WithKeys(2)};
    TapWhenClear(game, "Win");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ChestRoom/Camera"); }, 3));
    EXPECT_EQ(game.RunFor(5), Outcome::Open) << "The level waits while the room is open";
    for (int i = 0; i < 3; ++i) {
        // The list is fetched anew for each key, so its first entry is a chest that is still shut.
        // If none can be reached, at throws and the test fails.
        game.Do(game.GetPlayer().Tap(*Lids(game).at(0)));
        game.RunFor(0.3f);
    }
    game.RunFor(1);
    game.Tap("ChestRoom/Canvas/NoThanks");
    // This moment lies after the room has closed but before the finish, which follows a second
    // after the closing. The next second then brings the win.
    game.RunFor(1.3f);
    EXPECT_FALSE(game.Shows("ChestRoom/Camera"));
    EXPECT_EQ(game.Outcomes().size(), 0u) << "and a second after it has closed";
    EXPECT_EQ(game.RunFor(1), Outcome::Won);
}

TEST(ChestRoom, TheLevelsEndMicroGameWaitsUntilARoomOpenedAtTheEndHasClosed) {
    constexpr int Wheel = int(MicroGameTypes::Spinner) + 1;
    Playtest game{Fixture::Options(-1, Wheel, [] { Store::SetInt(GameData::REWARDEDKEYKEY, 2); })};
    PopKeyBalloonIntoRoom(game);
    // The game ends on its own clock, in real time, while the room is open.
    Managers::MiniGameSystemManager::CurrentMiniGameManager()->FinishMiniGame(true, 0);
    // Watches the whole three seconds, so a wheel that showed up just briefly would be noticed
    // too.
    EXPECT_FALSE(game.RunUntil([&] { return game.Shows("WheelOfFortune"); }, 3)) << "The wheel waits for the room";
    for (int i = 0; i < 3; ++i) {
        game.Do(game.GetPlayer().Tap(*Lids(game).at(0)));
        game.RunFor(0.3f);
    }
    game.RunFor(1);
    EXPECT_FALSE(game.Shows("WheelOfFortune"));
    game.Tap("ChestRoom/Canvas/NoThanks");
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("WheelOfFortune/TurnButton/Face"); }, 5));
    EXPECT_FALSE(game.Shows("ChestRoom/Camera"));
}

TEST(ChestRoom, ItHidesTheGamesViewButNotWhatLivesOnTheGamesCamera) {
    Playtest game{WithKeys(2)};
    // Taken before the room opens, so that the checks below look at the level's own camera and not
    // at the room's.
    const Camera& camera = Managers::MiniGameSystemManager::CurrentMiniGameManager()->MiniGameCamera();
    PopKeyBalloonIntoRoom(game);
    std::vector<View*> views;
    View::Collect(views);
    // The camera has to leave the list of views while its object stays active. Hiding it by
    // switching off the object would pass this check and fail the next.
    EXPECT_EQ(std::ranges::count(views, static_cast<const View*>(&camera)), 0) << "The room is seen alone";
    EXPECT_TRUE(camera.Object().IsActiveInScene()) << "A camera move of the game's would start over";
}

TEST(ChestRoom, ThreeMoreKeysOnceAndTheLastEndsTheRoomByItself) {
    Playtest game{WithKeys(2)};
    PopKeyBalloonIntoRoom(game);
    // The wait lets the lid rise past the limit in IsOpen, so the next call finds another chest.
    const auto openOne = [&] {
        game.Do(game.GetPlayer().Tap(*Lids(game).at(0)));
        game.RunFor(0.3f);
    };
    for (int i = 0; i < 3; ++i) openOne();
    game.RunFor(1.2f);
    game.Tap("ChestRoom/Canvas/Watch");
    game.RunFor(0.5f);
    // With fresh keys in hand the way out is withdrawn; the room ends when these three are spent,
    // as nothing is tapped after the sixth chest.
    EXPECT_FALSE(game.Shows("ChestRoom/Canvas/NoThanks"));
    for (int i = 0; i < 3; ++i) openOne();
    EXPECT_EQ(Opened(game).open, 6);
    EXPECT_FALSE(game.Shows("ChestRoom/Canvas/Watch"));
    game.RunFor(1.7f);
    EXPECT_FALSE(game.Shows("ChestRoom/Camera"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.Shows("Fixture/Win"));
    // The level's key stays marked as taken when the room closes, so the balloon that floats on no
    // longer carries one.
    EXPECT_GT(RewardedKeysManager::CollectedKeyCountOnThisLevel(), 0) << "The level's key is taken";
    EXPECT_FALSE(game.Shows("KeyBalloon/Balloon/Body/Skin/Key"));
}

TEST(ChestRoom, AFailedExtraKeysVideoLeavesOnlyTheWayOut) {
    PlaytestOptions options = WithKeys(2);
    // A rate of 1 makes each video fail to play, so the tap on Watch below brings no keys.
    options.launch.settings.Set("ads.local_network.failToPlayRate", 1.0);
    Playtest game{options};
    PopKeyBalloonIntoRoom(game);
    // Fetched once, before anything opens: the first three entries take the keys and the fourth is
    // kept for a tap without one.
    const auto lids = Lids(game);
    for (int i = 0; i < 3; ++i) game.Do(game.GetPlayer().Tap(*lids[std::size_t(i)]));
    game.RunFor(1.2f);
    game.Tap("ChestRoom/Canvas/Watch");
    game.RunFor(1.5f);
    EXPECT_FALSE(game.Shows("ChestRoom/Canvas/Watch"));
    EXPECT_TRUE(game.Shows("ChestRoom/Canvas/NoThanks"));
    game.Do(game.GetPlayer().Tap(*lids[3]));
    EXPECT_EQ(Opened(game).open, 3) << "The video paid nothing";
    game.Tap("ChestRoom/Canvas/NoThanks");
    game.RunFor(1);
    EXPECT_FALSE(game.Shows("ChestRoom/Camera"));
}

TEST(ChestRoom, AChestOpenedJustBeforeTheRoomClosesIsStillPaid) {
    Playtest game{WithKeys(2)};
    PopKeyBalloonIntoRoom(game);
    const int before = GameDataManager::Score() + GameDataManager::SecondaryScore();
    game.Do(game.GetPlayer().Tap(*Lids(game).front()));
    // Closes the room directly, without waiting for the lid or for the button, so the payment is
    // still under way when the end comes.
    game.Get<ChestOpeningMetaMiniGameManager>().ChestGameFinished();
    game.RunFor(1);
    EXPECT_FALSE(game.Shows("ChestRoom/Camera"));
    EXPECT_GE(GameDataManager::Score() + GameDataManager::SecondaryScore() - before, GameConfig::NormalChestMinScore());
}

TEST(ChestRoom, TheKeyBarComesBackAfterTheRoomOnlyWhereItIsSwitchedOn) {
    // The run with the bar switched off catches a room that shows the bar on closing without
    // asking the setting.
    for (const bool bar : {true, false}) {
        Playtest game{Fixture::Options(-1, -1, [bar] {
            Store::SetInt(GameData::REWARDEDKEYKEY, 2);
            GameConfig::SetCanShowKeySlotsOverlay(bar);
        })};
        EXPECT_EQ(game.Shows("KeySlots/Slot"), bar);
        PopKeyBalloonIntoRoom(game);
        EXPECT_FALSE(game.Shows("KeySlots/Slot")) << "The room hides it";
        game.Get<ChestOpeningMetaMiniGameManager>().ChestGameFinished();
        game.RunFor(1);
        ASSERT_FALSE(game.Shows("ChestRoom/Camera"));
        EXPECT_EQ(game.Shows("KeySlots/Slot"), bar) << bar;
    }
}

TEST(ChestRoom, ARestartInsideLeavesTimeRunningAndTheGameShown) {
    Playtest game{WithKeys(2)};
    PopKeyBalloonIntoRoom(game);
    // Raises the button's event directly, since the button itself is not on show once the room is
    // coming.
    UI::Panels::GamePanelUI::RestartLevelClicked();
    game.RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.Shows("ChestRoom/Camera"));
    EXPECT_EQ(game.Get<UI::Overlays::TutorialHandOverlayUI>().Object().GetChild("Hand").Opacity(), 1)
        << "The hand may point again";
    EXPECT_TRUE(game.Get<UI::Overlays::MiniGameDescriptionOverlayUI>().Object().GetChild("Banner").IsActive())
        << "and the description show";
}

TEST(ChestRoom, ARestartWhileItOpensStillOpensItWithTheThreeKeys) {
    // The keys are taken as the room starts to open, and it shows half a second later.
    for (const bool byTheButton : {true, false}) {
        SCOPED_TRACE(byTheButton ? "the restart button" : "the game restarting itself");
        Playtest game{WithKeys(2)};
        game.RunFor(1);
        // The place is noted while the button can still be seen. The later tap goes to the bare
        // point, as a finger would that was already on its way.
        const Vec2 restart = game.GetPlayer().ScreenOf(game.GetPlayer().Find("GamePanel/Restart"));
        game.Tap("KeyBalloon/Balloon");
        // The three keys are gone by now, so a restart that called the room off would cost the
        // player all of them.
        ASSERT_EQ(GameDataManager::KeyCount(), 0);
        game.RunFor(0.1f);
        ASSERT_FALSE(game.Shows("ChestRoom/Camera"));
        if (byTheButton) {
            EXPECT_FALSE(game.Shows("GamePanel/Restart")) << "Nothing offers a restart once the room is on its way";
            game.Tap(restart);
        } else {
            Managers::MiniGameSystemManager::CurrentMiniGameManager()->RestartMiniGame();
        }
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ChestRoom/Camera"); }, 3));
        game.RunFor(0.5f);
        for (int i = 0; i < 3; ++i) {
            game.Do(game.GetPlayer().Tap(*Lids(game).at(0)));
            game.RunFor(0.3f);
        }
        EXPECT_EQ(Opened(game).open, 3);
        game.RunFor(1);
        game.Tap("ChestRoom/Canvas/NoThanks");
        game.RunFor(1);
        EXPECT_FALSE(game.Shows("ChestRoom/Camera"));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(game.Shows("Fixture/Win"));
        EXPECT_TRUE(game.Shows("GamePanel/Restart"));
        TapWhenClear(game, "Win");
        EXPECT_EQ(game.RunFor(3), Outcome::Won) << "The level plays on to its end";
    }
}

TEST(Balloons, APrizeBalloonPaysOnlyForItsOwnPlacement) {
    Playtest game{Fixture::Options()};
    game.RunFor(1);
    game.Tap("Floating3DRewardedPrimaryMoneyOverlayUI/Balloon");
    // Reports a reward under the other balloon's placement while the first balloon's video is
    // running. No secondary money may come of it, and the primary prize has to arrive once, on its
    // own outcome.
    QK_AdUtility::OnRewardedAdWatched("", "MoneyBubbleFloating3DRewardedSecondaryMoneyOverlayUI", AdResult::REWARD);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
    game.RunFor(1);
    EXPECT_EQ(GameDataManager::Score(), Floating3DRewardedMoneyBubbleUIElement::Prize);
    EXPECT_FALSE(game.Shows("Floating3DRewardedPrimaryMoneyOverlayUI/Balloon"));
    EXPECT_TRUE(game.Shows("Floating3DRewardedSecondaryMoneyOverlayUI/Balloon"));
}

TEST(Balloons, EdgeLegsNeverEndTwiceOnOneEdgeAndKeepTheBalloonInside) {
    Playtest game{Fixture::Options()};
    game.RunFor(0.5f);
    auto& balloon = game.Get<Floating3DRewardedKeyBubbleUIElement>();
    using Handler = UI::Overlays::Floating3DItemOverlayUIsHandler;
    const Vec3 topLeft = Handler::ViewportTopLeft();
    const Vec3 bottomRight = Handler::ViewportBottomRight();
    // Gives each edge its own number: 1 left, 2 top, 4 right, 8 bottom, and 0 for a point on none
    // of them. The edges are drawn in by the balloon's scale, so that its body and not just its
    // middle stays in view. A corner counts as left or right, because x is tested first.
    const auto edgeOf = [&](Vec3 point) {
        const float h = 1 * balloon.Object().WorldScale().x;
        if (std::abs(point.x - (topLeft.x + h)) < 1e-4f) return 1;
        if (std::abs(point.x - (bottomRight.x - h)) < 1e-4f) return 4;
        if (std::abs(point.y - (topLeft.y - h)) < 1e-4f) return 2;
        return std::abs(point.y - (bottomRight.y + h)) < 1e-4f ? 8 : 0;
    };
    // No edge has the number 0, so the first point is free to lie on any of them.
    int last = 0;
    for (int i = 0; i < 60; ++i) {
        const Vec3 point = balloon.GetRandomPointOnEdgesOfRectangle();
        const int edge = edgeOf(point);
        ASSERT_NE(edge, 0);
        EXPECT_NE(edge, last);
        EXPECT_TRUE(point.x >= topLeft.x && point.x <= bottomRight.x && point.y <= topLeft.y &&
                    point.y >= bottomRight.y);
        last = edge;
    }
}

TEST(KeyBar, AKeyFliesForTheSquareRootOfItsDistance) {
    Playtest game{WithKeys(0)};
    game.RunFor(0.5f);
    auto& bar = game.Get<UI::Overlays::KeySlotsRect3DOverlayUI>();
    const SceneObject& slot = game.GetPlayer().Find("KeySlots/Slot");
    // Four units below the slot, so the flight should take the square root of 4, which is 2
    // seconds. The checks stand at 1.95 and 2.05 seconds, one on either side of the landing.
    SceneObject& start = World::Current().Root().AddChild("Start", {slot.Position() + Vec3{0, -4, 0}});
    bool landed = false;
    bar.PlaceKey(0, start, [&landed] { landed = true; });
    game.RunFor(1.95f);
    EXPECT_FALSE(landed);
    game.RunFor(0.1f);
    EXPECT_TRUE(landed);
}

}  // namespace
