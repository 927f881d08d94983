/*
 * Colours the board's bulbs, one show at a time: a score flashes its hole's colour, a win
 * alternates two colours. Both shows are coroutines held in one task, so starting either first
 * stops the one that is running.
 */
#include "minigames/set1/ball_race/Bulbs.h"

#include "minigames/set1/ball_race/Tuning.h"

namespace BallRace {

void BulbManager::OnScoreCondition(HoleColor color) {
    const Color flash = color == HoleColor::Yellow ? _bulbColor.Yellow
                        : color == HoleColor::Blue ? _bulbColor.Blue
                        : color == HoleColor::Red  ? _bulbColor.Red
                                                   : _bulbColor.White;
    sequence.Stop();
    // A show cut off halfway leaves its last colour on the bulbs, and the new one begins with a
    // wait, so they are reset here.
    Reset();
    sequence = Start(Flash(flash));
}

void BulbManager::WinCondition() {
    sequence.Stop();
    Reset();
    sequence = Start(Blink());
}

Routine BulbManager::Flash(Color color) {
    for (int i = 0; i < Tuning::Flashes; ++i) {
        co_await Seconds(Tuning::FlashSeconds);
        SetLights(color);
        co_await Seconds(Tuning::FlashSeconds);
        SetLights(_default);
    }
    Reset();
}

Routine BulbManager::Blink() {
    // No reset follows the loop, so the bulbs stay split in white and red after the last turn.
    for (int i = 0; i < Tuning::WinBlinks; ++i) {
        co_await Seconds(Tuning::WinBlinkSeconds);
        SetLightsDivided(_bulbColor.Red, _bulbColor.White);
        co_await Seconds(Tuning::WinBlinkSeconds);
        SetLightsDivided(_bulbColor.White, _bulbColor.Red);
    }
}

void BulbManager::SetLights(Color color) {
    for (const auto& light : _lights) light->material.color = color;
}

void BulbManager::SetLightsDivided(Color first, Color second) {
    for (std::size_t i = 0; i < _lights.size(); ++i) _lights[i]->material.color = i % 2 == 0 ? first : second;
}

}  // namespace BallRace
