/*
 * Keeps one static Values object and lets the rest of the game read and replace its parts through
 * static functions. A field that no setter has touched reads as the default written in Values. The
 * list getters return copies, so changing a returned list leaves the configuration as it was. The
 * inline setters only store, so code that read a value earlier must read it again to see a change.
 * GameManager calls LevelOrderParse before it starts its managers, and an order set before that
 * call is kept.
 */
#pragma once

#include <map>

#include "engine/Engine.h"
#include "framework/LevelIDs.h"

/// The game's configuration: compiled-in defaults that remote configuration overwrites before the main scene loads.
class GameConfig {
public:
    using GameCodes = std::vector<std::string>;
    using MiniGameConfig = std::map<std::string, std::string>;

    // The level order, with each entry's front and end micro-game number (-1 for none).

    static std::vector<LevelIDs> LevelOrder() { return _values->levelOrder; }
    // Shares its index with the level order: entry i here belongs to entry i there.
    static std::vector<int> FrontMicroGameOrder() { return _values->frontMicroGameOrder; }
    static std::vector<int> EndMicroGameOrder() { return _values->endMicroGameOrder; }
    // Replaces one of three lists that belong together, without comparing lengths. Until the other
    // two are set to match, an index valid here may be out of range there, or pair a level with
    // another level's micro-game.
    static void SetLevelOrder(std::vector<LevelIDs> order) { _values->levelOrder = std::move(order); }
    static void SetFrontMicroGameOrder(std::vector<int> order) { _values->frontMicroGameOrder = std::move(order); }
    static void SetEndMicroGameOrder(std::vector<int> order) { _values->endMicroGameOrder = std::move(order); }
    /// Applies the built-in order, unless there is one already.
    static void LevelOrderParse();
    /// Replaces the level order with the built-in one; false when it was that already.
    static bool UseBuiltInLevelOrder();
    /// Takes quoted entries such as `"Aa","2Ba3"`. One bad entry leaves all three lists as they were.
    static void LevelOrderParser(std::string_view levelOrderCSV);
    static std::vector<std::string> CSVToStringArray(std::string_view csv);

    // What each game has, by its code.

    static GameCodes GamesHavingPrimaryMoneyBubble() { return _values->primaryMoneyBubbleGames; }
    static GameCodes GamesHavingSecondaryMoneyBubble() { return _values->secondaryMoneyBubbleGames; }
    static GameCodes GamesHavingKeyBubble() { return _values->keyBubbleGames; }
    static GameCodes GamesHavingToolset() { return _values->toolsetGames; }
    static GameCodes GamesHavingTutorialHand() { return _values->tutorialHandGames; }
    // The game list setters replace and do not merge: the new list must repeat any code that is to
    // stay, and an empty one clears the list.
    static void SetPrimaryMoneyBubbleGames(GameCodes games) { _values->primaryMoneyBubbleGames = std::move(games); }
    static void SetSecondaryMoneyBubbleGames(GameCodes games) { _values->secondaryMoneyBubbleGames = std::move(games); }
    // Sets the list that GamesHavingKeyBubble returns.
    static void SetKeyUsingGames(GameCodes games) { _values->keyBubbleGames = std::move(games); }
    static void SetToolsetUsingGames(GameCodes games) { _values->toolsetGames = std::move(games); }
    static void SetTutorialHandGames(GameCodes games) { _values->tutorialHandGames = std::move(games); }
    static bool CanGameShowPrimaryMoneyBubble(std::string_view gameType);
    static bool CanGameShowSecondaryMoneyBubble(std::string_view gameType);
    static bool CanGameShowCollectableKeys(std::string_view gameType);
    static bool CanGameShowToolset(std::string_view gameType);
    static bool CanGameTutorialHand(std::string_view gameType);
    /// Empty for a code that has none.
    static std::string GetMiniGameDescription(std::string_view miniGameLabel);

    static void SetMiniGameConfig(MiniGameTypes game, const std::string& key, std::string value);
    static std::optional<MiniGameConfig> GetMiniGameConfig(MiniGameTypes game);

    // Switches and numbers

    static bool CanShowKeySlotsOverlay() { return _values->canShowKeySlotsOverlay; }
    static bool IsDescriptionsActive() { return _values->isDescriptionsActive; }
    static bool UseSkipFailScreen() { return _values->useSkipFailScreen; }
    static bool UseDelayForFail() { return _values->useDelayForFail; }
    static bool UseSound() { return _values->useSound; }
    static bool BadgeSystemEnabled() { return _values->badgeSystemEnabled; }
    static bool BigRedButtonPushed() { return _values->bigRedButtonPushed; }
    static int RateUsShowInEachXCall() { return _values->rateUsShowInEachXCall; }
    static int ShowRateUsAfterLevel() { return _values->showRateUsAfterLevel; }
    static int BadgeMod() { return _values->badgeMod; }
    static float Sensitivity() { return _values->sensitivity; }
    static float AdShowWithADelayAmount() { return _values->adShowWithADelayAmount; }
    // The chest bounds are constants outside Values, so no setter reaches them. The two ranges do
    // not meet: the normal one ends at 500 and the mega one starts at 750.
    static int NormalChestMinScore() { return 50; }
    static int NormalChestMaxScore() { return 500; }
    static int MegaChestMinScore() { return 750; }
    static int MegaChestMaxScore() { return 1500; }

    static void SetCanShowKeySlotsOverlay(bool value) { _values->canShowKeySlotsOverlay = value; }
    static void SetDescriptionStatus(bool value) { _values->isDescriptionsActive = value; }
    static void SetUseSkipFailScreen(bool value) { _values->useSkipFailScreen = value; }
    static void SetUseDelayForFail(bool value) { _values->useDelayForFail = value; }
    static void SetUseSound(bool value) { _values->useSound = value; }
    static void SetBadgeSystemEnabled(bool value) { _values->badgeSystemEnabled = value; }
    static void SetBigRedButton(bool value) { _values->bigRedButtonPushed = value; }
    // The inline number setters check no range, so zero or a negative value reaches the getter
    // unchanged.
    static void SetRateUsShowInEachXCall(int value) { _values->rateUsShowInEachXCall = value; }
    static void SetShowRateUsAfterLevel(int value) { _values->showRateUsAfterLevel = value; }
    static void SetBadgeMod(int value) { _values->badgeMod = value; }
    static void SetAdShowDelay(float delay) { _values->adShowWithADelayAmount = delay; }
    static void SetSensitivity(float sensitivity);

    // Carries no argument, so a handler has to read the value from Sensitivity().
    static inline StaticEvent<> SensitivityChanged;

private:
    // Everything that can change sits in this one struct, with each default beside its field.
    struct Values {
        // The three order lists start empty, so there is no level to look up until an order has
        // been applied.
        std::vector<LevelIDs> levelOrder;
        std::vector<int> frontMicroGameOrder;
        std::vector<int> endMicroGameOrder;
        // Looked up first by game and then by setting key, with each setting kept as text.
        std::map<MiniGameTypes, MiniGameConfig> miniGameConfigs;
        GameCodes primaryMoneyBubbleGames;
        GameCodes secondaryMoneyBubbleGames;
        GameCodes keyBubbleGames;
        GameCodes toolsetGames;
        // The one game list with a default. The codes are those of GameCodeOf: "AC" is 26 + 3 =
        // 29, one more than the enum value 28, which is UnlockSuitcase. Setting the list drops
        // these four unless they are named again.
        GameCodes tutorialHandGames{"B", "M", "V", "AC"};
        // All the switches start off, sound included, and stay so until their setters are called.
        bool useSound = false;
        bool useSkipFailScreen = false;
        bool useDelayForFail = false;
        bool canShowKeySlotsOverlay = false;
        bool isDescriptionsActive = false;
        bool badgeSystemEnabled = false;
        bool bigRedButtonPushed = false;
        int rateUsShowInEachXCall = 9999;
        int showRateUsAfterLevel = 9999;
        int badgeMod = 8;
        float sensitivity = 7;
        float adShowWithADelayAmount = 0;
    };

    static inline Static<Values> _values;
};
