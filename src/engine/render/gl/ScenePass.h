#pragma once

#include <map>
#include <tuple>

#include "engine/render/Lighting.h"
#include "engine/render/gl/Batches.h"
#include "engine/render/gl/ShadowMap.h"

namespace Engine::Gl {

/// Draws what one camera sees of the drawables: shadows, solid things, the sky, then see-through things.
class ScenePass final : private DrawList {
public:
    explicit ScenePass(Device& device);

    /// False when nothing of the camera's shows: then it leaves the surface, its depths included, as they were.
    bool Draw(const Camera& camera, const Surface& surface);

private:
    void Aim(const Camera& camera);
    void Add(const Shape& shape, const Material& material, const Mat4& placement, float opacity) override;
    bool Sees(Vec3 centre, float radius) const;
    void DrawShadows();
    void DrawSky(const Sky& sky);
    void Prepare(const Batches::Key& key);
    void SetLight(const Program& program) const;

    Device& _device;
    Program _depthProgram;
    Program _skyProgram;
    /// A pattern's family, the shadow's taps and the kind of fog.
    using ProgramKey = std::tuple<Family, int, int>;
    std::map<ProgramKey, Program> _modelPrograms;
    VertexArray _noVertices;
    ShadowMap _shadowMap;
    Batches _solid;
    Batches _seeThrough;
    Batches _casters;

    const Camera* _camera = nullptr;
    Lighting _lighting;
    Quat _sunRotation;
    Color _sunColor;
    Mat4 _viewProjection;
    std::array<Vec4, 6> _planes;
    float _pixelsPerUnit = 1;  ///< At distance 1.
    int _shadowTaps = 0;
    const Program* _inUse = nullptr;
    unsigned _litFamilies = 0;
};

}  // namespace Engine::Gl
