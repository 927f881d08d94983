#pragma once

namespace XoX {

struct BrushSetup {
    Ref<SceneObject> _tip;     ///< The point of the bristles.
    Ref<SceneObject> _canvas;  ///< What the strokes are laid on; its top is at its object's height.
    Material _paint;
    float _width = 0.24f;
    float _reach = 0.1f;  ///< How near the surface the tip must come to leave paint.
};

/// Lays a stroke of paint wherever its tip touches the board while it is enabled. Each touch down starts a new stroke.
class Brush final : public ComponentWith<BrushSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Between stroke points, in world units: shorter moves add nothing.
    static constexpr float Spacing = 0.06f;

    void SetPaint(Color color) { _paint.color = color; }

private:
    void OnEnable() override { _stroke = {}; }
    void OnFrame() override;

    Ref<Line> _stroke;
};

}  // namespace XoX
