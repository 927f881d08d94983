#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/View.h"

namespace Engine {

/// What a camera puts behind its picture.
enum class Backdrop {
    Sky,
    Color,
    Nothing,  ///< The views below show through, and can be touched.
};

struct CameraSetup {
    float fieldOfView = 50;  ///< Degrees from the bottom of the screen to the top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height that it sees.
    float nearClip = 0.3f;
    float farClip = 600;
    int order = 0;
    LayerMask mask = LayerMask::All().Without(Layer::UI);
    Backdrop backdrop = Backdrop::Sky;
    Color background = Color::Hex(0x2B2140);
    bool ownLight = false;  ///< For things on the screens: a fixed light from the viewer's side, with no shadow or fog.
    /// How far from it the shadows begin; they reach the scene's shadow distance beyond. A camera that looks on from
    /// afar has them where it looks, as sharp as a near one's.
    float shadowsFrom = 0;
    TexturePtr target;  ///< Draws into this and not onto the screen.
};

/// Looks along its object's forward axis. Touches go through it to the colliders that have a receiver.
class Camera final : public View, public CameraSetup {
public:
    using Setup = CameraSetup;

    explicit Camera(CameraSetup setup = {}) : CameraSetup(std::move(setup)) {}

    /// Screen pixels, with the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    /// The same with x and y from 0 to 1.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 viewportPoint) const;
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 screenPoint) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Draws into `target` now, if this launch draws at all.
    void RenderNow() const;

    int Order() const override { return order; }
    ScreenHit HitAt(Vec2 screenPoint) const override;

private:
    /// Half the width and height that it sees at a distance.
    Vec2 HalfSizeAt(float distance) const;
};

}  // namespace Engine
