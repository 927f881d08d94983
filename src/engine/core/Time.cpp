/*
 * Advances one clock per launch: BeginFrame moves game and real time by a frame, and Skip moves
 * real time alone, which Calendar adds to the launch date.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Static.h"

namespace Engine::Time {
namespace {

struct Clock {
    float scale = 1;
    float delta = Step;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
    Date launch;
};

Static<Clock> clock;

}  // namespace

float Delta() { return clock->delta; }
double Now() { return clock->now; }
double RealNow() { return clock->realNow; }
std::int64_t FrameCount() { return clock->frame; }
float Scale() { return clock->scale; }
void SetScale(float scale) { clock->scale = std::max(scale, 0.0f); }

Date Calendar() {
    return clock->launch + std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>{clock->realNow});
}

void Control::Start(Date calendar) { clock->launch = calendar; }

void Control::BeginFrame(bool paused) {
    ++clock->frame;
    // At scale 0.5 a frame adds 1/120 of a second to now and 1/60 to realNow; a pause holds now
    // still.
    clock->delta = paused ? 0 : Step * clock->scale;
    clock->now += clock->delta;
    clock->realNow += Step;
}

void Control::Skip(double seconds) { clock->realNow += std::max(seconds, 0.0); }

}  // namespace Engine::Time
