/*
 * Plays the micro games that open before a level: the item offers and the wheel of fortune. The
 * number handed to the fixture's options picks the game, which stops time until it closes, so the
 * tests read the time scale to tell whether it is open. Taps and short runs drive it, and the
 * results are read from the score and from the status of the fixture's items. Presses count only
 * after the buttons have grown in, which is why most taps follow a wait.
 */
#include <gtest/gtest.h>

#include "framework/managers/GameDataManager.h"
#include "framework/managers/RewardedObjectManager.h"
#include "framework/micro/MicroGameSystemManager.h"
#include "playtest/Fixture.h"
#include "ui/panels/GamePanelUI.h"

namespace {

using Managers::GameDataManager;
using Managers::ItemStatus;
using Managers::RewardedObjectManager;
using enum MicroGameTypes;

// The orders and the fixture's options take the type's number plus one, while -1 stands for no
// micro game.
constexpr int NumberOf(MicroGameTypes type) { return int(type) + 1; }

ItemStatus StatusOf(int item) { return RewardedObjectManager::GetItemData(Fixture::Type, item); }
// The chest room stops time as well, so this answer holds just for tests in which that room does
// not open.
bool InMicroGame() { return Time::Scale() == 0; }

/// The item that the offer or wheel gave: the selected one, which was locked before.
int SelectedItem() { return RewardedObjectManager::GetSelectedItem(Fixture::Type); }

TEST(MicroGameHost, WithoutNumbersNoLevelHasOne) {
    Playtest game{Fixture::Options(-1, -1, [] {
        GameConfig::SetFrontMicroGameOrder({});
        GameConfig::SetEndMicroGameOrder({});
    })};
    // An empty order is not kept as it is: it reads back as a single -1, so there is still an
    // entry to look up.
    EXPECT_EQ(GameConfig::FrontMicroGameOrder(), std::vector<int>{-1});
    EXPECT_EQ(GameConfig::EndMicroGameOrder(), std::vector<int>{-1});
    EXPECT_TRUE(game.GetPlayer().Playing());
    EXPECT_FALSE(InMicroGame());
}

TEST(MicroGameHost, ARestartedLevelOpensNoneAndTheBaseWantsItemTwoLocked) {
    Playtest game{Fixture::Options()};
    const auto& host = game.Get<Managers::MicroGameSystemManager>();
    // These refused calls differ from the accepted one after the loop in their last three
    // arguments: true, 1, true here against false, 0, false there.
    for (const auto type : {SashimiCharacterRW, MysteryBox, Spinner, SashimiItemWithMoney, SashimiItemRW}) {
        EXPECT_FALSE(host.CheckMicroGameCanBeOpened(true, Fixture::Type, type, true, true, true, 1, true))
            << NameOf(type);
    }
    EXPECT_TRUE(host.CheckMicroGameCanBeOpened(true, Fixture::Type, SashimiCharacterRW, true, true, false, 0, false));
    // With items 1 and 2 both unlocked the character offer is refused, though the same call passed
    // a moment ago. The wheel does not depend on them and may still open.
    RewardedObjectManager::SetItemData(Fixture::Type, 1, ItemStatus::Unlock);
    RewardedObjectManager::SetItemData(Fixture::Type, 2, ItemStatus::Unlock);
    EXPECT_FALSE(host.CheckMicroGameCanBeOpened(true, Fixture::Type, SashimiCharacterRW, true, true, false, 0, false));
    EXPECT_TRUE(host.CheckMicroGameCanBeOpened(false, Fixture::Type, Spinner, true, false, false, 0, false));
}

TEST(ItemOffer, AWatchedVideoSelectsTheOfferedItemAfterItsAnimation) {
    Playtest game{Fixture::Options(NumberOf(SashimiCharacterRW))};
    EXPECT_TRUE(InMicroGame());
    EXPECT_EQ(game.GetPlayer().Find("Offer/Name").Get<Label>().text.empty(), false);
    game.RunFor(0.6f);
    game.Tap("Offer/Watch");
    game.RunFor(0.3f);
    EXPECT_TRUE(InMicroGame()) << "It waits for its animation";
    // Together with the step before, 1.9 seconds have gone by since the tap, which is enough for
    // the animation to end and the level to start.
    game.RunFor(1.6f);
    EXPECT_FALSE(InMicroGame());
    EXPECT_TRUE(game.GetPlayer().Playing());
    const int item = SelectedItem();
    EXPECT_TRUE(item == 1 || item == 2);
    EXPECT_EQ(StatusOf(0), ItemStatus::Unlock);
    // Items 1 and 2 add up to 3, so 3 - item is the one that was not given: for item 1 it is 2.
    // Item 0 was selected before and is now merely unlocked.
    EXPECT_EQ(StatusOf(3 - item), ItemStatus::Lock);
}

TEST(ItemOffer, NoThanksClosesAfterItsAnimationAndGivesNothing) {
    for (const auto type : {SashimiCharacterRW, MysteryBox, SashimiItemRW}) {
        Playtest game{Fixture::Options(NumberOf(type))};
        game.RunFor(0.6f);
        game.Tap("Offer/NoThanks");
        // Checked right after the tap, before the closing animation has had its time.
        EXPECT_TRUE(InMicroGame()) << NameOf(type);
        game.RunFor(0.5f);
        EXPECT_FALSE(InMicroGame()) << NameOf(type);
        EXPECT_EQ(SelectedItem(), 0);
        EXPECT_EQ(StatusOf(1), ItemStatus::Lock);
    }
}

TEST(ItemOffer, AnOutcomeForAnotherPlacementChangesNothing) {
    Playtest game{Fixture::Options(NumberOf(MysteryBox))};
    game.RunFor(0.6f);
    // The first outcome pays but names another placement; the second names this offer's own but
    // was closed early. Neither may give the item, and Watch has to stay enabled for another try.
    QK_AdUtility::OnRewardedAdWatched("", "SomethingElse", AdResult::REWARD);
    QK_AdUtility::OnRewardedAdWatched("", "ShellGameMysteryBox", AdResult::CLOSE);
    game.RunFor(0.5f);
    EXPECT_TRUE(InMicroGame());
    EXPECT_EQ(SelectedItem(), 0);
    EXPECT_TRUE(game.GetPlayer().Find("Offer/Watch").Get<Button>().IsEnabled());
}

TEST(ItemOffer, TheOfferForMoneyOpensOnlyForAPlayerWhoCanPay) {
    const auto withMoney = [](int money) {
        return Fixture::Options(NumberOf(SashimiItemWithMoney), -1,
                                [money] { Store::SetInt(GameData::SCOREKEY, money); });
    };
    {
        // One coin short of the price and the offer stays away. The inner scope ends this game
        // before the next one starts.
        Playtest poor{withMoney(Fixture::Price - 1)};
        EXPECT_FALSE(InMicroGame());
    }
    Playtest game{withMoney(Fixture::Price)};
    ASSERT_TRUE(InMicroGame());
    game.RunFor(0.6f);
    // The same button buys the item here: the score drops from the exact price to 0 at once,
    // without a video.
    game.Tap("Offer/Watch");
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_NE(SelectedItem(), 0);
    game.RunFor(2);
    EXPECT_FALSE(InMicroGame());
}

void SpinFree(Playtest& game) {
    game.RunFor(0.8f);
    game.Tap("WheelOfFortune/TurnButton/Face");
    game.RunUntil([&] { return game.Shows("WheelOfFortune/RewardedButton/Face"); }, 8);
    // The mega wheel's buttons take no press while they grow in, so a caller that taps one right
    // away needs this wait.
    game.RunFor(0.8f);
}

TEST(Wheel, OneFreeSpinPaysItsSliceAndTheMegaSpinLandsOnTheLockedItem) {
    Playtest game{Fixture::Options(NumberOf(Spinner))};
    const int soft[] = {100, 50, 200, 75, 300, 150};
    SpinFree(game);
    // The score starts at 0, so after one spin it has to equal one of the soft wheel's slices.
    EXPECT_TRUE(std::ranges::count(soft, GameDataManager::Score()));
    EXPECT_FALSE(game.Shows("WheelOfFortune/TurnButton/Face"));
    const int paid = GameDataManager::Score();

    game.Tap("WheelOfFortune/RewardedButton/Face");
    game.RunUntil([] { return !InMicroGame(); }, 10);
    EXPECT_TRUE(game.GetPlayer().Playing());
    EXPECT_EQ(GameDataManager::Score(), paid) << "The mega spin gave the item, not money";
    EXPECT_NE(SelectedItem(), 0);
    EXPECT_EQ(StatusOf(0), ItemStatus::Unlock);
}

TEST(Wheel, ASpinTurnsForThreeSecondsAndShowsItsSliceForOneAndAHalf) {
    Playtest game{Fixture::Options(NumberOf(Spinner))};
    game.RunFor(0.8f);
    game.Tap("WheelOfFortune/TurnButton/Face");
    // The checks follow one timeline from the tap. At 3.35 seconds nothing is paid, at 3.65 the
    // money is there, at 4.35 the button still shows and at 4.75 it is gone. The spin's end at 3 +
    // 1.5 = 4.5 seconds lies between the last two.
    game.RunFor(3.35f);
    EXPECT_EQ(GameDataManager::Score(), 0) << "Still turning, or on its way to the player";
    game.RunFor(0.3f);
    EXPECT_GT(GameDataManager::Score(), 0) << "Paid as it is held up";
    game.RunFor(0.7f);
    EXPECT_TRUE(game.Shows("WheelOfFortune/TurnButton/Face")) << "Going back to its place";
    game.RunFor(0.4f);
    EXPECT_FALSE(game.Shows("WheelOfFortune/TurnButton/Face")) << "The spin is over and the wheel leaves";
}

TEST(Wheel, WithNothingLockedTheMegaSpinPaysMoneyAndNoThanksLeaves) {
    // Leaves no item locked, so the mega spin has nothing to give and has to fall back on money.
    const auto unlocked = [] {
        RewardedObjectManager::SetFirstRunInit(true);
        RewardedObjectManager::SetItemData(Fixture::Type, 0, ItemStatus::Selected);
        for (int item = 1; item < Fixture::Items; ++item)
            RewardedObjectManager::SetItemData(Fixture::Type, item, ItemStatus::Unlock);
    };
    {
        Playtest game{Fixture::Options(NumberOf(Spinner), -1, unlocked)};
        SpinFree(game);
        const int paid = GameDataManager::Score();
        game.Tap("WheelOfFortune/RewardedButton/Face");
        game.RunUntil([] { return !InMicroGame(); }, 10);
        const int mega[] = {1000, 250, 600, 300, 750, 400};
        // The free spin's money is already in the score, so just the difference is compared with
        // the mega slices.
        EXPECT_TRUE(std::ranges::count(mega, GameDataManager::Score() - paid));
        EXPECT_EQ(SelectedItem(), 0);
    }
    Playtest game{Fixture::Options(NumberOf(Spinner), -1, unlocked)};
    SpinFree(game);
    const int paid = GameDataManager::Score();
    game.Tap("WheelOfFortune/NoThanks/Face");
    game.RunFor(0.8f);
    EXPECT_FALSE(InMicroGame());
    EXPECT_EQ(GameDataManager::Score(), paid);
}

TEST(Wheel, PressesWhileTheMegaWheelGrowsInLeaveItsButtonsAlive) {
    Playtest game{Fixture::Options(NumberOf(Spinner))};
    game.RunFor(0.8f);
    game.Tap("WheelOfFortune/TurnButton/Face");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("WheelOfFortune/NoThanks/Face"); }, 8));
    // A tenth of a second after the button first shows, the wheel is still growing. Both presses
    // have to be ignored without using the buttons up, as the later tap on NoThanks proves.
    game.RunFor(0.1f);
    game.Tap("WheelOfFortune/NoThanks/Face");
    game.Tap("WheelOfFortune/RewardedButton/Face");
    game.RunFor(1);
    ASSERT_TRUE(InMicroGame()) << "Both presses came while it grew in";
    game.Tap("WheelOfFortune/NoThanks/Face");
    game.RunFor(0.8f);
    EXPECT_FALSE(InMicroGame());
}

TEST(Wheel, ItStopsWithinHalfASliceOfTheSliceItPays) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        PlaytestOptions options = Fixture::Options(NumberOf(Spinner));
        options.seed = seed;
        Playtest game{options};
        game.RunFor(0.8f);
        game.Tap("WheelOfFortune/TurnButton/Face");
        // The turn takes 3 seconds, so the wheel is at rest when its angle is read. The money
        // comes a little later and then tells which slice was meant.
        game.RunFor(3.2f);
        const float angle = game.GetPlayer().Find("WheelOfFortune/SoftWheel/WheelObject").LocalEuler().z;
        // Slice s is at 30 + 60 ((6 - s) mod 6) degrees; it lands under the pointer when the wheel has turned back
        // by that much.
        const int soft[] = {100, 50, 200, 75, 300, 150};
        game.RunFor(1);
        const auto slice = std::ranges::find(soft, GameDataManager::Score()) - std::begin(soft);
        // Slice 2 is at 30 + 60 * 4 = 270 degrees, so the wheel should rest at 360 - 270 = 90.
        // Adding 720 keeps the value positive before the remainder is taken.
        const float nominal = std::fmod(360 - (30 + 60.0f * float((6 - slice) % 6)) + 720, 360);
        // Brings the difference into the range from -180 to 180, so that angles on both sides of 0
        // compare well: 350 against 10 gives -20 and not 340.
        const float off = std::fmod(angle - nominal + 540, 360) - 180;
        // A slice spans 60 degrees, 30 to each side of its middle. A limit of 22.5 keeps the
        // pointer at least 7.5 degrees from the border, and the hundredth allows for rounding.
        EXPECT_LE(std::abs(off), 22.5f + 0.01f) << "seed " << seed;
    }
}

TEST(Wheel, ThePointerIsInPlainViewOnBothWheels) {
    Playtest game{Fixture::Options(NumberOf(Spinner))};
    const auto inPlainView = [&](std::string_view wheel) {
        SCOPED_TRACE(wheel);
        const Camera& camera = game.GetPlayer().Find("WheelOfFortune/Camera").Get<Camera>();
        const SceneObject& pointer = game.GetPlayer().Find(fmt::format("WheelOfFortune/{}/Pointer", wheel));
        std::vector<const UiRect*> title;
        const_cast<SceneObject&>(game.GetPlayer().Find("WheelOfFortune/Canvas/Title")).Visit([&](SceneObject& part) {
            if (const auto* rect = part.Find<UiRect>()) title.push_back(rect);
        });
        // Its tip, its middle, its sides and the knob on top.
        for (const Vec3 local :
             {Vec3{0, -0.5f, 0}, Vec3{0, -0.1f, 0}, Vec3{-0.3f, 0.2f, 0}, Vec3{0.3f, 0.2f, 0}, Vec3{0, 0.5f, 0}}) {
            // The points are given in the pointer's own space and go through the wheel's camera,
            // so they can be compared with the screen and with the title's rectangles.
            const Vec3 at = camera.WorldToScreen(pointer.ToWorld(local));
            EXPECT_TRUE(at.x > 0 && at.x < Screen::Width && at.y > 0 && at.y < Screen::Height) << local.y;
            for (const UiRect* rect : title) EXPECT_FALSE(rect->Contains({at.x, at.y, 0})) << rect->Object().Path();
        }
    };
    game.RunFor(0.8f);
    inPlainView("SoftWheel");
    SpinFree(game);
    inPlainView("RewardedWheel");
}

TEST(Wheel, ARestartInTheMiddleLeavesTimeRunningAndDoesNotReopenIt) {
    Playtest game{Fixture::Options(NumberOf(Spinner))};
    game.RunFor(0.8f);
    game.Tap("WheelOfFortune/TurnButton/Face");
    // One second into a turn of three, so the restart cuts off a spin that has not paid yet.
    game.RunFor(1);
    UI::Panels::GamePanelUI::RestartLevelClicked();
    game.RunFor(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.Shows("WheelOfFortune/Camera"));
    EXPECT_TRUE(game.GetPlayer().Playing());
    EXPECT_TRUE(game.Shows("Fixture/Win"));
}

}  // namespace
