#pragma once

#include "engine/core/NamedEnum.h"

/// The names are also ad placements and parts of save keys, and the values give the game codes.
NAMED_ENUM(MiniGameTypes, CandyChallenge, RedLightGreenLight, GlassBridge, ClosestMarble, Tuho, TugOfWar, HopScotch,
           KendamaTime, Ddakji, SimonMemory, WhacAMole, OddOrEven, UnblockMe, SimonSays, DollShoot, ShellGame, RedHands,
           DollMaze, PhotoBooth, CandyMatch, EggBalance, XoX, HideArena, JackGame, ClimbMaster, DodgeBall, BasketShoot,
           ObstacleJump, UnlockSuitcase, RPSMinigame, Pinata, FingerWrestling, TiltMaze, ClawMachine, BallRace,
           RingGame, IHaveYou, CanKnockdown, ObjectStackTower, PumpkinCarving, TeethBreak, RailRunner, Bullseye)
