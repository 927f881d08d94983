#pragma once

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Objects.h"

namespace Engine::Gl {

/// What the sun sees of the space in front of a camera.
///
/// A map is planned for each picture, and drawn either for it or, after it, for the next one. A software rasteriser
/// must finish a map before any shading can read it, which would leave the drawing thread waiting each picture; a map
/// drawn after the last picture spares that wait, at the cost of shadows one picture old where things move.
class ShadowMap {
public:
    /// Plans the map for the camera's view from its `shadowsFrom` to `distance` beyond.
    void Fit(const Camera& camera, Quat sun, float distance, int size);
    /// Whether a ball can throw its shadow into the planned map.
    bool Reaches(Vec3 centre, float radius) const;
    /// Binds the map to be drawn as planned; from then on it holds the plan.
    void BindForDrawing(const Camera& camera);

    /// Whether the map it holds was drawn for this camera in this picture or the one before, with the view it has
    /// now: the camera has neither jumped nor turned far since, nor has the sun.
    bool Serves(const Camera& camera) const;
    /// Whether it holds a map drawn in this picture.
    bool IsFresh() const { return _held.frame == Time::FrameCount(); }

    GLuint Depths() const { return _depths; }
    const Mat4& ViewProjection() const { return _plan.viewProjection; }
    /// From the world to the held map's coordinates and depth.
    Mat4 ToTexture() const;
    /// The world length of a texel of the held map.
    float TexelLength() const { return _held.TexelLength(); }
    int Size() const { return _held.size; }

private:
    struct Plan {
        int size = 0;
        Quat toSunSpace;
        Bounds box;
        Mat4 viewProjection;

        float TexelLength() const { return std::max(box.Size().x, box.Size().y) / float(size); }
    };
    struct Held : Plan {
        Ref<const Camera> camera;
        std::int64_t frame = -2;
        Vec3 eye;
        Quat look;
        float distance = 0;
        float from = 0;
    };

    TextureName _depths;
    Framebuffer _framebuffer;
    int _allocated = 0;
    Plan _plan;
    Held _held;
    Vec3 _eye;
    Quat _look;
    float _distance = 0;
    float _from = 0;
};

}  // namespace Engine::Gl
