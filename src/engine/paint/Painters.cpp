/*
 * Turns a moving position or a finger into strokes on several surfaces at once. Each frame, a
 * painter asks its surfaces for a hit and hands it to that surface's StrokeTrail, which joins it
 * to the last one. A miss clears the last point, so the next hit starts a new stroke and draws no
 * line across the gap. Enabling rebuilds the trails, so no stroke spans a disabled spell.
 */
#include "engine/paint/Painters.h"

#include "engine/input/Input.h"

namespace Engine {
namespace {

std::vector<StrokeTrail> TrailsFor(const std::vector<Ref<PaintableTexture>>& paintables) {
    std::vector<StrokeTrail> trails;
    for (const auto& paintable : paintables) trails.push_back({paintable});
    return trails;
}

}  // namespace

void StrokeTrail::Reach(const SurfaceHit& hit, const Brush& brush) {
    // A brush radius of 0.05 at 200 texels per unit is 10 texels. It is worked out at each hit,
    // since the density can differ from triangle to triangle.
    const float radius = brush.radius * hit.texelsPerUnit;
    if (last) {
        paintable->Stroke(*last, hit.texel, radius, brush, travel);
    } else {
        travel = 0;
        paintable->Dab(hit.texel, radius, brush);
    }
    last = hit.texel;
}

// The new trail serves at once, and the entry in the setup list brings it back when OnEnable
// rebuilds the trails.
void ProximityPainter::AddPaintable(PaintableTexture& paintable) {
    paintables.emplace_back(paintable);
    _trails.push_back({paintable});
}

void ProximityPainter::OnEnable() { _trails = TrailsFor(paintables); }

void ProximityPainter::OnAfterFrame() {
    const Vec3 here = Object().Position();
    for (StrokeTrail& trail : _trails) {
        if (!trail.paintable) continue;
        const auto hit = trail.paintable->Project(here);
        if (!hit || std::abs(hit->distance) > reach) {
            trail.last.reset();
            continue;
        }
        trail.Reach(*hit, brush);
    }
}

void ScreenPainter::OnEnable() {
    _trails = TrailsFor(paintables);
    _finger = -1;
    _heldBefore.clear();
    for (const Finger& finger : Input::Fingers()) {
        if (!finger.IsLifted()) _heldBefore.push_back(finger.pointer.id);
    }
}

void ScreenPainter::OnFrame() {
    std::erase_if(_heldBefore, [](int id) {
        return std::ranges::none_of(
            Input::Fingers(), [id](const Finger& finger) { return finger.pointer.id == id && !finger.IsLifted(); });
    });
    const Finger* touching = nullptr;
    for (const Finger& finger : Input::Fingers()) {
        if (std::ranges::find(_heldBefore, finger.pointer.id) != _heldBefore.end()) continue;
        // The finger that is already painting wins over those listed before it, even once lifted,
        // so that its lift ends the stroke below. Another finger can take over in the next frame.
        if (finger.pointer.id == _finger || (!touching && !finger.IsLifted())) touching = &finger;
        if (finger.pointer.id == _finger) break;
    }
    if (!touching || touching->IsLifted() || !camera) {
        _finger = -1;
        for (StrokeTrail& trail : _trails) trail.last.reset();
        return;
    }
    _finger = touching->pointer.id;
    const Ray ray = camera->ScreenRay(touching->pointer.position);
    for (StrokeTrail& trail : _trails) {
        const auto hit = trail.paintable ? trail.paintable->Cast(ray) : std::nullopt;
        if (!hit) {
            trail.last.reset();
            continue;
        }
        trail.Reach(*hit, brush);
    }
}

}  // namespace Engine
