#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Device.h"

namespace Engine::Gl {

/// Draws canvases, on the screen and in space, as one stream of triangles.
class QuadPass final : private QuadList {
public:
    explicit QuadPass(Device& device);

    void DrawScreen(SceneObject& canvas);
    /// After the camera's scene, whose depths it tests against; with `depthsCleared` false, the scene drew nothing
    /// and the depths are cleared first if any canvas shows.
    void DrawWorld(const Camera& camera, bool depthsCleared);

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Texel color;
        Texel outline;
        Vec4 shape;
        Vec4 style;
    };
    /// Triangles that share a program and a picture.
    struct Run {
        const Program* program;
        const Texture* picture;
        std::size_t first;
    };

    void Gather(SceneObject& canvas, const Mat4& adjustment);
    void Add(const Quad& quad) override;
    void SetPlacement(const Mat4& placement) override { _placement = _adjustment * placement; }
    void Flush(const Mat4& viewProjection);
    void BindGlyphs();

    Device& _device;
    Program _shapeProgram;
    Program _pictureProgram;
    Program _flatProgram;
    Program _glyphProgram;
    VertexArray _layout;
    Buffer _buffer;
    TextureName _glyphs;
    std::size_t _glyphVersion = 0;

    std::vector<Corner> _corners;
    std::vector<Run> _runs;
    std::vector<const WorldCanvas*> _canvases;
    Mat4 _adjustment{1};
    Mat4 _placement{1};
    float _opacity = 1;
};

}  // namespace Engine::Gl
