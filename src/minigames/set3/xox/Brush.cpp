#include "minigames/set3/xox/Brush.h"

namespace XoX {

void Brush::OnFrame() {
    const Vec3 tip = _tip->Position();
    const float surface = _canvas->Position().y;
    if (tip.y - surface > _reach) {
        _stroke = {};
        return;
    }
    // Laid just above the surface, so that a stroke never sinks into the tile it is on.
    const Vec3 point{tip.x, surface + _width * 0.3f, tip.z};
    if (!_stroke) {
        SceneObject& stroke = _canvas->AddChild("Stroke");
        _stroke = stroke.Add<Line>({.points = {point}, .width = _width, .material = _paint});
        return;
    }
    if (Distance(_stroke->points.back(), point) >= Spacing) _stroke->points.push_back(point);
}

}  // namespace XoX
