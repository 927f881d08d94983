#pragma once

#include <chrono>
#include <cstdint>

/// The engine's clock, the only source of time for the game. Real time is counted in frames too, so runs repeat.
namespace Engine::Time {

/// The length of a frame in real seconds.
inline constexpr float Step = 1.0f / 60;

/// The game seconds that this frame lasts: `Step` times the time scale, and 0 during a pause.
float Delta();
/// Game seconds since launch.
double Now();
/// Real seconds since launch, pauses included.
double RealNow();
std::int64_t FrameCount();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

using Date = std::chrono::system_clock::time_point;
Date Calendar();

/// The application drives the clock through these.
namespace Control {

void Start(Date calendar);
void BeginFrame(bool paused);
/// Real time in which no frame ran.
void Skip(double seconds);

}  // namespace Control
}  // namespace Engine::Time
