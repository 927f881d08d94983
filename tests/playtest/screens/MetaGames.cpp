/*
 * Registers the screens around the levels: balloons, chest room, wheel, badge, item offers, gift
 * box and tool set. Each entry pairs options, which set up configuration and stored values before
 * launch, with steps that tap and wait until the wanted moment. The waits are tuned to the
 * animations, so changing one changes what the picture catches. The helpers build on each other,
 * as when the chest shots first go through the key balloon.
 */
#include "framework/GameData.h"
#include "playtest/Fixture.h"
#include "playtest/MetaGameSettings.h"
#include "playtest/Playtest.h"

namespace {

constexpr auto Race = MiniGameTypes::RedLightGreenLight;
// Numbered as by NumberOf below: one more than the enumerator's value.
constexpr int Wheel = int(MicroGameTypes::Spinner) + 1;

PlaytestOptions WithMetaGames() {
    // Unattended, so no room or offer is answered on the player's behalf, and with consent already
    // given, so the dialog does not cover the screen.
    return {.game = Race, .prepare = [] { TurnOnMetaGames(Race); }, .attended = false, .consent = true};
}

PlaytestOptions TwoKeysHeld() {
    return {.game = Race,
            .prepare =
                [] {
                    TurnOnMetaGames(Race);
                    // With two keys stored, the balloon's key fills the third slot and leads to
                    // the chest room.
                    Store::SetInt(GameData::REWARDEDKEYKEY, 2);
                },
            .attended = false,
            .consent = true};
}

PlaytestOptions WheelFirst() {
    return {.game = Race, .prepare = [] { TurnOnMetaGames(Race, Wheel); }, .attended = false, .consent = true};
}

PlaytestOptions BadgeNearlyDone() {
    return {.game = Race,
            .prepare =
                [] {
                    TurnOnMetaGames(Race);
                    // No key and no balloons: a balloon that drifts under the runner's thumb would open its video.
                    GameConfig::SetKeyUsingGames({});
                    GameConfig::SetPrimaryMoneyBubbleGames({});
                    GameConfig::SetSecondaryMoneyBubbleGames({});
                    GameConfig::SetBadgeMod(5);
                    // Four towards a badge of five, so the single win in WinIntoBadge completes
                    // it.
                    Store::SetInt("__BADGE", 4);
                },
            .attended = false,
            .consent = true};
}

void WinIntoBadge(Playtest& game) {
    game.SetBot(Bot::win);
    game.RunUntil([&] { return game.Shows("BadgeOpening/Medal"); }, 120);
    // Takes the winning bot off, so it does not play on while the medal comes in.
    game.SetBot(Bot::none);
    game.RunFor(1.1f);
}

void TapKeyBalloon(Playtest& game) {
    // The balloon must be up before Tap looks for it by path.
    game.RunFor(1.5f);
    game.Tap("KeyBalloon/Balloon");
}

void ReachChestRoom(Playtest& game) {
    TapKeyBalloon(game);
    game.RunUntil([&] { return game.Shows("ChestRoom/Camera"); }, 5);
    game.RunFor(1);
}

/// The closed key chests, front ones first.
std::vector<const SceneObject*> ClosedChests(Playtest& game) {
    std::vector<const SceneObject*> chests;
    const_cast<SceneObject&>(game.GetPlayer().Find("ChestRoom")).Visit([&](SceneObject& object) {
        // A lid tilted by less than 5 degrees counts as closed: 3 is closed, 40 is open.
        if (object.Name() == "Chest" && object.GetChild("Lid").LocalEuler().x < 5) chests.push_back(&object);
    });
    std::ranges::sort(chests, {}, [](const SceneObject* chest) { return chest->Position().z; });
    return chests;
}

void BurstAChest(Playtest& game) {
    ReachChestRoom(game);
    // Needs at least one closed chest, which holds because the room has just been entered.
    game.Do(game.GetPlayer().Tap(ClosedChests(game).front()->GetChild("Lid")));
    game.RunFor(0.4f);
}

void OpenThreeChests(Playtest& game) {
    ReachChestRoom(game);
    for (int i = 0; i < 3; ++i) {
        // The list is built anew for each key, in the scene's order and not front to back. The 0.4
        // seconds after a tap let the lid pass 5 degrees; otherwise the same chest would be picked
        // again.
        std::vector<const SceneObject*> chests;
        const_cast<SceneObject&>(game.GetPlayer().Find("ChestRoom")).Visit([&](SceneObject& object) {
            if (object.Name() == "Chest" && object.GetChild("Lid").LocalEuler().x < 5) chests.push_back(&object);
        });
        game.Do(game.GetPlayer().Tap(chests.front()->GetChild("Lid")));
        game.RunFor(0.4f);
    }
    game.RunFor(1.2f);
}

void SpinOnce(Playtest& game) {
    game.RunFor(1.2f);
    game.Tap("WheelOfFortune/TurnButton/Face");
    game.RunFor(3.3f);
}

void ReachMegaWheel(Playtest& game) {
    SpinOnce(game);
    // The rewarded button takes the place of the free spin once the wheel has finished, so the
    // free spin has to come first.
    game.RunUntil([&] { return game.Shows("WheelOfFortune/RewardedButton/Face"); }, 8);
    game.RunFor(1);
}

// An enumerator of value 0 gives 1.
constexpr int NumberOf(MicroGameTypes type) { return int(type) + 1; }

PlaytestOptions Offer(MicroGameTypes type) {
    // The score is stored before launch, so the item sold for money finds 1000 already there.
    return Fixture::Options(NumberOf(type), -1, [] { Store::SetInt(GameData::SCOREKEY, 1000); });
}

void AfterItOpens(Playtest& game) { game.RunFor(1.2f); }

void GrantOffer(Playtest& game) {
    game.RunFor(0.8f);
    game.Tap("Offer/Watch");
    game.RunFor(0.5f);
}

PlaytestOptions Tools() {
    return Fixture::Options(-1, -1, [] {
        // Tools are turned on for the fixture's game alone, while the emptied lists keep balloons
        // and keys out of the picture.
        GameConfig::SetToolsetUsingGames({GameCodeOf(Fixture::Type)});
        GameConfig::SetPrimaryMoneyBubbleGames({});
        GameConfig::SetSecondaryMoneyBubbleGames({});
        GameConfig::SetKeyUsingGames({});
        Store::SetInt(GameData::SCOREKEY, 1000);
        Store::SetInt(GameData::LEVELKEY, 4);
    });
}

// Offer needs a type but an entry's options take no argument, hence the lambdas. They also put off
// the work until the screen is asked for, instead of doing it during static initialization.
const Listed<ScreenShot> screens[] = {
    {{"balloons-and-key-bar", WithMetaGames, [](Playtest& game) { game.RunFor(2.5f); }}},
    {{"key-flying-to-its-slot", WithMetaGames,
      [](Playtest& game) {
          TapKeyBalloon(game);
          game.RunFor(0.45f);
      }}},
    {{"chest-room", TwoKeysHeld, ReachChestRoom}},
    {{"chest-bursting-open", TwoKeysHeld, BurstAChest}},
    {{"chest-room-opened", TwoKeysHeld, OpenThreeChests}},
    {{"wheel", WheelFirst, [](Playtest& game) { game.RunFor(1.2f); }}},
    {{"wheel-paying", WheelFirst, SpinOnce}},
    {{"mega-wheel", WheelFirst, ReachMegaWheel}},
    {{"new-badge", BadgeNearlyDone, WinIntoBadge}},
    {{"item-offer", [] { return Offer(MicroGameTypes::SashimiCharacterRW); }, AfterItOpens}},
    {{"item-offer-granted", [] { return Offer(MicroGameTypes::SashimiCharacterRW); }, GrantOffer}},
    {{"item-offer-on-its-stage", [] { return Offer(MicroGameTypes::SashimiItemRW); }, AfterItOpens}},
    {{"item-for-money", [] { return Offer(MicroGameTypes::SashimiItemWithMoney); }, AfterItOpens}},
    {{"gift-box", [] { return Offer(MicroGameTypes::MysteryBox); }, AfterItOpens}},
    {{"gift-box-opened", [] { return Offer(MicroGameTypes::MysteryBox); }, GrantOffer}},
    {{"tool-set", Tools,
      [](Playtest& game) {
          game.RunFor(0.5f);
          game.Tap("ToolSet/Tool1");
          game.RunFor(1.5f);
      }}},
};

}  // namespace
