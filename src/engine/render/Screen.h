#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

/// The screen that the game lays itself out on, and how finely it is drawn.
namespace Engine::Screen {

/// Logical pixels, with the origin at the bottom left. They never change, whatever the window's size.
inline constexpr float Width = 1080;
inline constexpr float Height = 1920;
inline const Vec2 Size{Width, Height};
inline const Vec2 Centre{Width / 2, Height / 2};

enum class Quality {
    Low,     ///< No shadows, coarse meshes.
    Medium,  ///< Shadows, fair meshes.
    High,    ///< Multisampling, soft shadows, fine meshes.
};

Quality GetQuality();
void SetQuality(Quality quality);

using Pixels = glm::ivec2;

/// The real pixels that the picture covers in the window.
Pixels NativeResolution();
/// The real pixels that the scene is drawn at.
Pixels Resolution();
/// Draws at this size, at most the native one, and stretches. The proportion is kept when the window is resized.
void SetResolution(Pixels pixels);

/// After each picture shown in a window, with the real seconds since the last.
Event<float>& Presented();

namespace Control {
void SetNativeResolution(Pixels pixels);
}

}  // namespace Engine::Screen
