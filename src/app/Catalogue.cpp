#include "app/Catalogue.h"

MiniGamesPrefabList Catalogue() {
    using enum MiniGameTypes;
    return {{
        // One game a line, in the order of MiniGameTypes.
        // clang-format off
        CatalogueEntry<CandyChallenge>(),
        CatalogueEntry<RedLightGreenLight>(),
        CatalogueEntry<GlassBridge>(),
        CatalogueEntry<ClosestMarble>(),
        CatalogueEntry<Tuho>(),
        CatalogueEntry<TugOfWar>(),
        CatalogueEntry<HopScotch>(),
        CatalogueEntry<KendamaTime>(),
        CatalogueEntry<Ddakji>(),
        CatalogueEntry<SimonMemory>(),
        CatalogueEntry<WhacAMole>(),
        CatalogueEntry<OddOrEven>(),
        CatalogueEntry<UnblockMe>(),
        CatalogueEntry<SimonSays>(),
        CatalogueEntry<DollShoot>(),
        CatalogueEntry<ShellGame>(),
        CatalogueEntry<RedHands>(),
        CatalogueEntry<DollMaze>(),
        CatalogueEntry<PhotoBooth>(),
        CatalogueEntry<CandyMatch>(),
        CatalogueEntry<EggBalance>(),
        CatalogueEntry<XoX>(),
        CatalogueEntry<HideArena>(),
        CatalogueEntry<JackGame>(),
        CatalogueEntry<ClimbMaster>(),
        CatalogueEntry<DodgeBall>(),
        CatalogueEntry<BasketShoot>(),
        CatalogueEntry<ObstacleJump>(),
        CatalogueEntry<UnlockSuitcase>(),
        CatalogueEntry<RPSMinigame>(),
        CatalogueEntry<Pinata>(),
        CatalogueEntry<FingerWrestling>(),
        CatalogueEntry<TiltMaze>(),
        CatalogueEntry<ClawMachine>(),
        CatalogueEntry<BallRace>(),
        CatalogueEntry<RingGame>(),
        CatalogueEntry<IHaveYou>(),
        CatalogueEntry<CanKnockdown>(),
        CatalogueEntry<ObjectStackTower>(),
        CatalogueEntry<PumpkinCarving>(),
        CatalogueEntry<TeethBreak>(),
        CatalogueEntry<RailRunner>(),
        CatalogueEntry<Bullseye>(),
        // clang-format on
    }};
}

GameMechBehaviours::Level::LevelDataList LevelTableFor(const MiniGamesPrefabList& games) {
    GameMechBehaviours::Level::LevelDataList table;
    for (const MiniGamePrefab& game : games.MiniGamePrefabs) {
        for (int letter = 0; letter < LevelLetters; ++letter) {
            table.Levels.push_back({LevelIdOf(game.GameType, letter), game.GameType, letter});
        }
    }
    return table;
}
