#pragma once

namespace Engine::Gl::Shaders {

/// Models. One of GRID, POLAR, WOOD and PICTURE picks a family of patterns; SHADOW_TAPS is 0, 1 or 4.
/// With DEPTH only the position is made.
extern const char* const ModelVertex;
extern const char* const ModelFragment;
extern const char* const DepthFragment;

extern const char* const SkyVertex;
extern const char* const SkyFragment;

extern const char* const QuadVertex;
extern const char* const QuadFragment;

}  // namespace Engine::Gl::Shaders
