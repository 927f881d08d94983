#include "minigames/common/Stage.h"

Camera& AddGameCamera(SceneObject& parent, Vec3 position, Vec3 target, float fieldOfView) {
    SceneObject& object = parent.AddChild("Camera", {position});
    object.SetLocalRotation(Facing(target - position));
    return object.Add<Camera>({.fieldOfView = fieldOfView, .order = ViewOrder::GameCamera});
}

Canvas& AddGameCanvas(SceneObject& parent) { return AddCanvas(parent, "Canvas", ViewOrder::GameCanvas); }

SceneObject& AddTouchSurface(Canvas& canvas) {
    SceneObject& surface = AddRect(canvas.Object(), "TouchSurface");
    surface.Add<TouchArea>();
    return surface;
}

SceneObject& AddHint(Canvas& canvas, std::string text, std::string name) {
    const Vec2 size{std::min(130 + 29.0f * float(text.size()), 980.0f), 104};
    const Place place{Anchor::Bottom, {0, Art::BannerHeight + 85}, size};
    SceneObject& hint =
        *Art::AddPill(canvas.Object(), std::move(name), std::move(text), place, Palette::Sun).Object().Parent();
    Art::Animate(hint, Clip{}.Scale(Curve::Swing(1, 1.05f, 1.1f)));
    return hint;
}

std::vector<std::string_view> LinesOf(std::string_view drawing) {
    std::vector<std::string_view> lines;
    while (!drawing.empty()) {
        const std::size_t end = drawing.find('\n');
        lines.push_back(drawing.substr(0, end));
        drawing = end == std::string_view::npos ? std::string_view{} : drawing.substr(end + 1);
    }
    return lines;
}

RenderSettings OpenAirLight(SceneObject& root, const OpenAir& air) {
    RenderSettings light{
        .sky = Sky{.height = air.skyHeight}, .sun = Art::AddSun(root), .shadowDistance = air.shadowReach};
    if (air.fogTo > 0) light.fog = {.enabled = true, .start = air.fogFrom, .end = air.fogTo};
    return light;
}
