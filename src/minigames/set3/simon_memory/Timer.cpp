/*
 * Gives the countdown its 30 seconds, kept in Tuning with the game's other times.
 */
#include "minigames/set3/simon_memory/Timer.h"

#include "minigames/set3/simon_memory/Tuning.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

void TimerBehaviour::StartTimer() { _textMesh->Run(Tuning::CountdownSeconds); }

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
