/*
 * Holds the settings of the screen, with the drawing resolution kept as a share of the native one.
 */
#include "engine/render/Screen.h"

namespace Engine::Screen {
namespace {

struct State {
    Quality quality = Quality::High;
    Pixels native{1080, 1920};
    Vec2 ratio{1};
    Event<float> presented;
};

Static<State> state;

}  // namespace

Quality GetQuality() { return state->quality; }
void SetQuality(Quality quality) { state->quality = quality; }
Pixels NativeResolution() { return state->native; }
Pixels Resolution() { return glm::max(Pixels{glm::round(Vec2{state->native} * state->ratio)}, 1); }
// Asking for 540 by 960 of 1080 by 1920 stores 0.5, so a native size of 1440 by 2560 then gives
// 720 by 1280.
void SetResolution(Pixels pixels) { state->ratio = glm::min(Vec2{pixels} / Vec2{state->native}, 1.0f); }
Event<float>& Presented() { return state->presented; }
void Control::SetNativeResolution(Pixels pixels) { state->native = glm::max(pixels, 1); }

}  // namespace Engine::Screen
