#include "app/ServiceBindings.h"

#include "framework/GameConfig.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "services/hub/GameBindings.h"

namespace {

using Managers::LevelManager;
using Managers::MiniGameSystemManager;

void BindEvents() {
    GameBindings::AddType("Managers.MiniGameSystemManager");
    GameBindings::AddType("Managers.LevelManager");
    GameBindings::AddType("Managers.LevelManager+SessionData");
    GameBindings::AddEvent(
        "Managers.MiniGameSystemManager", "MiniGameStarted",
        {.add = [](const Tracked& owner,
                   Action handler) { MiniGameSystemManager::MiniGameStarted.Add(&owner, std::move(handler)); },
         .remove = [](const Tracked& owner) { MiniGameSystemManager::MiniGameStarted.RemoveAll(&owner); }});
    GameBindings::AddEvent(
        "Managers.LevelManager", "LevelSessionStarted",
        {.add = [](const Tracked& owner,
                   Action handler) { LevelManager::LevelSessionStarted.Add(&owner, std::move(handler)); },
         .remove = [](const Tracked& owner) { LevelManager::LevelSessionStarted.RemoveAll(&owner); }});
    GameBindings::SetLevelFacts([]() -> std::optional<GameBindings::LevelFacts> {
        if (!LevelManager::IsInitialized()) return std::nullopt;
        const auto& session = LevelManager::Session();
        return GameBindings::LevelFacts{.index = session.CurrentLevelIndex, .tag = NameOf(session.CurrentLevelID)};
    });
}

void BindConfiguration() {
    GameConfigBinding& config = GameConfigBinding::Current();
    config.setMiniGameConfig = [](const std::string& game, const std::string& key, const std::string& value) {
        const auto type = ParseEnum<MiniGameTypes>(game);
        if (type) GameConfig::SetMiniGameConfig(*type, key, value);
        return type.has_value();
    };
    config.levelOrderParser = [](const std::string& order) { GameConfig::LevelOrderParser(order); };
    config.gameLists = {{"PrimaryMoneyBubbleGames", &GameConfig::SetPrimaryMoneyBubbleGames},
                        {"SecondaryMoneyBubbleGames", &GameConfig::SetSecondaryMoneyBubbleGames},
                        {"KeyUsingGames", &GameConfig::SetKeyUsingGames},
                        {"TutorialHandGames", &GameConfig::SetTutorialHandGames},
                        {"GamesHavingToolset", &GameConfig::SetToolsetUsingGames}};
    config.switches = {
        {"CanShowKeySlotsOverlay", {&GameConfig::CanShowKeySlotsOverlay, &GameConfig::SetCanShowKeySlotsOverlay}},
        {"GameDescriptions", {&GameConfig::IsDescriptionsActive, &GameConfig::SetDescriptionStatus}},
        {"ShowFailScreen", {&GameConfig::UseSkipFailScreen, &GameConfig::SetUseSkipFailScreen}},
        {"UseDelayForFailScreen", {&GameConfig::UseDelayForFail, &GameConfig::SetUseDelayForFail}},
        {"BadgeSystemEnabled", {&GameConfig::BadgeSystemEnabled, &GameConfig::SetBadgeSystemEnabled}},
        {"RedButton", {&GameConfig::BigRedButtonPushed, &GameConfig::SetBigRedButton}}};
    config.numbers = {
        {"RateUsShowInEachXCall", {&GameConfig::RateUsShowInEachXCall, &GameConfig::SetRateUsShowInEachXCall}},
        {"ShowRateUsAfterLevel", {&GameConfig::ShowRateUsAfterLevel, &GameConfig::SetShowRateUsAfterLevel}},
        {"BadgeMod", {&GameConfig::BadgeMod, &GameConfig::SetBadgeMod}}};
}

}  // namespace

void BindServices() {
    BindEvents();
    BindConfiguration();
}
