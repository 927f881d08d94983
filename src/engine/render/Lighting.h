#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A gradient behind everything, and the ambient light that it gives.
struct Sky {
    Color zenith = Color::Hex(0x55B0FF);
    Color horizon = Color::Hex(0xEAF6F0);
    float height = 0.35f;  ///< The sine of the angle above the horizon at which the zenith's colour is reached.
    Color ambientAbove{0.73f, 0.73f, 0.85f};
    Color ambientBelow{0.72f, 0.58f, 0.58f};
};

/// Light that shines along its object's forward axis.
class Sun final : public Component {
public:
    explicit Sun(Color color = {0.33f, 0.32f, 0.18f}) : color(color) {}

    Color color;
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
    bool enabled = false;
    FogMode mode = FogMode::Linear;
    Color color = Sky{}.horizon;
    float start = 0;
    float end = 300;
    float density = 0.01f;
};

/// The light that the whole scene is drawn in.
struct Lighting {
    std::optional<Sky> sky = Sky{};
    Ref<Sun> sun;
    bool ambientFromSky = true;
    Color ambientColor{0.73f, 0.7f, 0.76f};
    std::optional<Sky> reflection;  ///< What glossy rims mirror; white light when there is none.
    float shadowDistance = 30;
    Fog fog;

    static Lighting& Current() {
        static Static<Lighting> lighting;
        return *lighting;
    }
};

}  // namespace Engine
