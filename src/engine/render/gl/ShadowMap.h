#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gl/Objects.h"

namespace Engine::Gl {

/// What the sun sees of the space in front of a camera.
class ShadowMap {
public:
    /// Covers the camera's view up to `distance`.
    void Fit(const Camera& camera, Quat sun, float distance, int size);
    /// Whether a ball can throw its shadow into the map.
    bool Reaches(Vec3 centre, float radius) const;
    void BindForDrawing();

    GLuint Depths() const { return _depths; }
    const Mat4& ViewProjection() const { return _viewProjection; }
    /// From the world to the map's coordinates and depth.
    Mat4 ToTexture() const;
    /// The world length of a texel.
    float TexelLength() const { return std::max(_box.Size().x, _box.Size().y) / float(_size); }
    int Size() const { return _size; }

private:
    TextureName _depths;
    Framebuffer _framebuffer;
    int _size = 0;
    int _allocated = 0;
    Quat _toSunSpace;
    Bounds _box;
    Mat4 _viewProjection;
};

}  // namespace Engine::Gl
