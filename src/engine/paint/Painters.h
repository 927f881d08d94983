#pragma once

#include <vector>

#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"

namespace Engine {

/// What a painter keeps of one surface between frames, so that its strokes join up.
struct StrokeTrail {
    Ref<PaintableTexture> paintable;
    std::optional<Vec2> last;
    float travel = 0;

    /// Paints from the last point to this one, or starts a new stroke there.
    void Reach(const SurfaceHit& hit, const Brush& brush);
};

struct ProximityPainterSetup {
    std::vector<Ref<PaintableTexture>> paintables;
    Brush brush;
    float reach = 0.1f;  ///< How far from a surface, in world units, it still paints.
};

/// Paints around its own position while it is enabled, on every listed surface that it is near.
/// It paints after the frame's motion, so a stroke follows what is drawn; a stroke ends when it is disabled.
class ProximityPainter final : public ComponentWith<ProximityPainterSetup> {
public:
    using ComponentWith::ComponentWith;
    using ProximityPainterSetup::brush;
    using ProximityPainterSetup::reach;

    void AddPaintable(PaintableTexture& paintable);

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    std::vector<StrokeTrail> _trails;
};

struct ScreenPainterSetup {
    Ref<Camera> camera;
    std::vector<Ref<PaintableTexture>> paintables;
    Brush brush;
};

/// Paints the listed surfaces under the first finger that touches the screen, while it is enabled. A finger that was
/// already down when it was enabled paints only once it has been lifted and put down again, so that a stroke begun
/// for something else does not run on into what comes next.
class ScreenPainter final : public ComponentWith<ScreenPainterSetup> {
public:
    using ComponentWith::ComponentWith;
    using ScreenPainterSetup::brush;

private:
    void OnEnable() override;
    void OnFrame() override;

    std::vector<StrokeTrail> _trails;
    int _finger = -1;
    std::vector<int> _heldBefore;
};

}  // namespace Engine
