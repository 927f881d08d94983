/*
 * Draws the models and sky that a camera sees, with shadows from one sun. Draw calls Aim to settle
 * the light, view planes and shadow map for this picture, and the drawables then hand their shapes
 * to Add, which sorts them into solid, see-through and shadow-casting batches. Solid models are
 * drawn first, then the sky, then see-through models from far to near. Prepare runs before each
 * model draw to choose the program, building it on first use, and to give it the picture's light.
 */
#include "engine/render/gl/ScenePass.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ShapeCache.h"
#include "engine/render/gl/Shaders.h"

namespace Engine::Gl {
namespace {

struct QualityRules {
    int shadowSize;
    int shadowTaps;
    float facetPixels;  ///< How far, in pixels of a 960-high picture, a mesh's edge may stray from the true curve.
};

// Rows are picked by the numeric value of the screen's quality, so their order must follow that
// enum. Zero taps mean no shadows.
constexpr QualityRules Qualities[] = {{0, 0, 2.5f}, {1024, 1, 1.35f}, {2048, 4, 0.4f}};
constexpr float SmallestCaster = 3.5f;  // Pixels of radius.
constexpr float SmallestSeen = 0.3f;
constexpr float ShadowFadeFrom = 0.85f;

const QualityRules& Rules() { return Qualities[int(Screen::GetQuality())]; }

/// The coarsest level of detail whose edge strays no further than the quality allows from a curve of `radius` pixels.
std::size_t DetailFor(float radius) {
    for (std::size_t detail = Shape::DetailCount - 1; detail > 0; --detail) {
        // This is how far the middle of a straight edge lies inside a circle of radius 1. With 16
        // segments it is 0.019, so a radius of 100 pixels strays 1.9: fine for a limit of 2.5, too
        // much for 1.35.
        const float stray = 1 - std::cos(Pi / float(RoundSegments[detail]));
        if (radius * stray <= Rules().facetPixels) return detail;
    }
    return 0;
}

Family FamilyOf(const Pattern& pattern) {
    switch (pattern.kind) {
        case Pattern::Kind::None: return Family::Plain;
        case Pattern::Kind::Polar: return Family::Polar;
        case Pattern::Kind::Wood: return Family::Wood;
        // A picture pattern without a picture becomes plain, so the Picture family is never drawn
        // with nothing to bind.
        case Pattern::Kind::Picture: return pattern.picture ? Family::Picture : Family::Plain;
        default: return Family::Grid;
    }
}

/// How fog is worked out, so that a scene pays only for its own kind: none, by distance, or by density.
int HazeOf(const Fog& fog) { return !fog.enabled ? 0 : fog.mode == FogMode::Linear ? 1 : 2; }

std::string Defines(Family family, int shadowTaps, int haze) {
    // The names are indexed by Family and must keep its order.
    constexpr const char* Names[] = {"PLAIN", "GRID", "POLAR", "WOOD", "PICTURE"};
    return fmt::format("#define {}\n#define SHADOW_TAPS {}\n#define HAZE {}\n{}", Names[int(family)], shadowTaps, haze,
                       family == Family::Plain ? "" : "#define PATTERNED\n");
}

// Each mode fills its own components and leaves the others zero. Log2E turns a power of e into a
// power of two.
Vec4 FogNumbers(const Fog& fog) {
    constexpr float Log2E = 1.442695f;
    if (!fog.enabled) return {};
    // The second number is the reciprocal of the fog's length: 20 to 70 gives 20 and 0.02. The
    // minimum length avoids a division by zero when both ends meet.
    if (fog.mode == FogMode::Linear) return {fog.start, 1 / std::max(fog.end - fog.start, 1e-3f), 0, 0};
    if (fog.mode == FogMode::Exponential) return {0, 0, fog.density * Log2E, 0};
    return {0, 0, 0, fog.density * fog.density * Log2E};
}

}  // namespace

ScenePass::ScenePass(Device& device)
    : _device(device),
      _depthProgram("#define DEPTH\n", Shaders::ModelVertex, Shaders::DepthFragment),
      _skyProgram("", Shaders::SkyVertex, Shaders::SkyFragment) {}

bool ScenePass::Draw(const Camera& camera, const Surface& surface) {
    // Aim must come before the drawables, since Add reads the camera, planes, pixel scale and
    // shadow settings it leaves behind.
    Aim(camera);
    for (Batches* batches : {&_solid, &_seeThrough, &_casters}) batches->Clear();
    Drawable::All().ForEachRunning([&](const Drawable& drawable) {
        if (camera.mask.Has(drawable.Object().GetLayer())) drawable.Draw(*this);
    });
    const bool skyShows = camera.backdrop == Backdrop::Sky && _lighting.sky;
    // False tells that the surface was neither bound nor cleared.
    if (_solid.Empty() && _seeThrough.Empty() && camera.backdrop == Backdrop::Nothing) return false;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(true);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // With nothing to throw a shadow, every point is in the sun, as the programs without shadows have it.
    if (_casters.Empty()) _shadowTaps = 0;
    if (_shadowTaps > 0 && !_shadowMap.Serves(camera)) DrawShadows();

    surface.Bind();
    const Color back = camera.background;
    // The background is multiplied by its alpha to suit the blending below: red at alpha 0.5
    // clears to (0.5, 0, 0, 0.5).
    glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
    // Without a backdrop the colours already on the surface stay; with a sky, clearing them would
    // be wasted work.
    glClear(GL_DEPTH_BUFFER_BIT | (camera.backdrop == Backdrop::Nothing || skyShows ? 0 : GL_COLOR_BUFFER_BIT));
    const auto prepare = [this](const Batches::Key& key) { Prepare(key); };
    // Other passes have switched programs since, and this camera's light differs from the last
    // one's, so both records start afresh.
    _inUse = nullptr;
    _litFamilies = 0;
    _solid.DrawGrouped(_device, prepare);

    // From here on depths are tested but not written, so see-through models cannot hide one
    // another.
    glDepthMask(false);
    if (skyShows) DrawSky(*_lighting.sky);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // DrawSky has put its own program in use. The families stay lit, because uniforms remain with
    // their program.
    _inUse = nullptr;
    _seeThrough.DrawInOrder(_device, prepare);

    // This picture's map is drawn after it for the next, unless it was drawn for this one.
    if (_shadowTaps > 0 && !_shadowMap.IsFresh()) {
        DrawShadows();
        surface.Bind();
    }
    return true;
}

void ScenePass::Aim(const Camera& camera) {
    _camera = &camera;
    _lighting = camera.ownLight ? Lighting{} : Lighting::Current();
    const Sun* sun = _lighting.sun && _lighting.sun->IsRunning() ? _lighting.sun.Get() : nullptr;
    // Without a running sun, the light direction follows the camera at a fixed angle. Its colour
    // is then black, unless the camera has its own light and gets a default sun's.
    _sunRotation = sun ? sun->Object().Rotation() : camera.Object().Rotation() * FromEuler({35, 25, 0});
    _sunColor = sun ? sun->color : camera.ownLight ? Sun{}.color : Color{0, 0, 0};

    const Mat4 projection = camera.ProjectionMatrix();
    _viewProjection = projection * camera.ViewMatrix();
    // Clip space spans 1 from the middle to the top, which is 480 pixels of a 960-high picture.
    // Detail thus does not depend on the real resolution.
    _pixelsPerUnit = projection[1][1] * 480;
    const Mat4 rows = glm::transpose(_viewProjection);
    for (int i = 0; i < 6; ++i) {
        // A point is in view while each of x, y and z lies between -w and w, and every pair of
        // planes tests one of them. Dividing by the normal's length makes the result a distance
        // that Sees can compare with a radius.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        _planes[std::size_t(i)] = plane / Length(Vec3{plane});
    }

    // Shadows need a positive distance, which also keeps SetLight from dividing by zero.
    _shadowTaps = sun && _lighting.shadowDistance > 0 ? Rules().shadowTaps : 0;
    if (_shadowTaps > 0) _shadowMap.Fit(camera, _sunRotation, _lighting.shadowDistance, Rules().shadowSize);
}

bool ScenePass::Sees(Vec3 centre, float radius) const {
    // A sphere is dropped once it lies wholly outside one plane. One just beyond a corner may
    // still pass, which costs a draw but loses nothing.
    return std::ranges::all_of(_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4{centre, 1}) > -radius; });
}

void ScenePass::Add(const Shape& shape, const Material& material, const Mat4& placement, float opacity) {
    const Bounds bounds = shape.GetBounds();
    const Vec3 centre{placement * Vec4{bounds.Centre(), 1}};
    // The lengths of the first three columns are the scales along the shape's own axes.
    const Vec3 scale{Length(Vec3{placement[0]}), Length(Vec3{placement[1]}), Length(Vec3{placement[2]})};
    const Vec3 half = bounds.Size() * scale / 2.0f;
    const float radius = Length(half);
    const float distance = Distance(centre, _camera->Object().Position());
    // Size on screen shrinks with distance only in perspective. The lower limit covers a camera
    // sitting at the model's centre.
    const float pixels = _pixelsPerUnit / (_camera->orthographic ? 1 : std::max(distance, 0.1f));
    if (opacity <= 0 || radius * pixels < SmallestSeen) return;

    // Facets show by a thing's girth and not by its length, and on a box only at its rounded edges.
    const float girth =
        half.x + half.y + half.z - std::max({half.x, half.y, half.z}) - std::min({half.x, half.y, half.z});
    // Girth is the middle one of the three half sizes: 5, 1 and 0.5 give 1, so a long rod is
    // judged by its thickness.
    const float curve = (shape.facetedAtEdges ? std::min(girth, 4 * shape.radius * scale.x) : girth) * pixels;
    const std::size_t detail = DetailFor(curve);

    const Mat4 rows = glm::transpose(placement);
    const Pattern& pattern = material.pattern;
    // Three rows are enough, as the last row of a placement is 0, 0, 0, 1. The kind is divided by
    // 255 so that the texel's byte holds the kind itself.
    const Instance instance{{rows[0], rows[1], rows[2]},
                            {shape.extent, shape.radius},
                            pattern.numbers,
                            Texel::From(material.color.Faded(opacity)),
                            Texel::From(pattern.color.Faded(opacity)),
                            Texel::From({material.gloss, material.glow, float(pattern.kind) / 255})};
    // Solid models are drawn without blending, so both colours must be fully opaque; an alpha of
    // 254 in either sends the model to the see-through ones.
    const bool solid = instance.color.a == 255 && instance.second.a == 255;
    // The view test guards only the visible batches, because a model outside the view can still
    // throw its shadow into it.
    if (Sees(centre, radius)) {
        const Batches::Key key{shape.meshes[detail].get(), FamilyOf(pattern), pattern.picture.get()};
        // Large things are mostly behind small ones, so drawn last they are shaded the least; and of one mesh, the
        // nearest first, so that a floor laid over the grass hides it before it is shaded.
        solid ? _solid.Add(key, instance, radius, distance) : _seeThrough.Add(key, instance, -distance);
    }
    const bool casts =
        _shadowTaps > 0 && material.castsShadow && instance.color.a > 200 && radius * pixels > SmallestCaster;
    if (casts && _shadowMap.Reaches(centre, radius)) {
        // A shadow is softer than the thing itself, and shows its facets less.
        const std::size_t coarser = std::min<std::size_t>(detail + 2, Shape::DetailCount - 1);
        // Depths need no pattern, so models of one mesh share a draw whatever their material, and
        // their order is left open by the equal rank.
        _casters.Add({shape.meshes[coarser].get(), Family::Plain, nullptr}, instance, 0);
    }
}

void ScenePass::DrawShadows() {
    // Unit 1 is the one SetLight names for the shadow map. Unit 0 is made active again at the end,
    // because Device::Bind uses whichever is active.
    glActiveTexture(GL_TEXTURE1);
    _shadowMap.BindForDrawing(*_camera);
    _depthProgram.Use();
    _depthProgram.Set("viewProjection", _shadowMap.ViewProjection());
    _casters.DrawGrouped(_device, [](const Batches::Key&) {});
    glBindTexture(GL_TEXTURE_2D, _shadowMap.Depths());
    glActiveTexture(GL_TEXTURE0);
}

void ScenePass::DrawSky(const Sky& sky) {
    const float half = std::tan(Radians(_camera->fieldOfView) / 2);
    // This stretches the view's rays to the edges of the screen: at 90 degrees `half` is 1, and a
    // 16 by 9 screen spreads them 1.78 sideways.
    const Vec3 spread{half * Screen::Width / Screen::Height, half, 1};
    _skyProgram.Use();
    _skyProgram.Set("toWorld", glm::scale(glm::mat4_cast(_camera->Object().Rotation()), spread));
    // The sky's height travels in the alpha of the zenith colour.
    _skyProgram.Set("zenith", sky.zenith.WithAlpha(sky.height));
    _skyProgram.Set("horizon", sky.horizon);
    // The triangle reads no attributes, and an empty vertex array keeps the last mesh's out of the
    // draw.
    glBindVertexArray(_noVertices);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    _device.Count(1);
}

void ScenePass::Prepare(const Batches::Key& key) {
    const ProgramKey programKey{key.family, _shadowTaps, HazeOf(_lighting.fog)};
    auto entry = _modelPrograms.find(programKey);
    if (entry == _modelPrograms.end()) {
        // The program is built in place, as it cannot be copied. The first use of a combination
        // therefore pays for compiling it.
        entry = _modelPrograms.try_emplace(entry, programKey, Defines(key.family, _shadowTaps, HazeOf(_lighting.fog)),
                                           Shaders::ModelVertex, Shaders::ModelFragment);
    }
    const Program& program = entry->second;
    if (std::exchange(_inUse, &program) != &program) program.Use();
    const unsigned family = 1u << unsigned(key.family);
    // One bit per family is enough, because shadow taps and haze stay fixed while a picture's
    // models are drawn. Polar, number 2, has bit 4.
    if (!(std::exchange(_litFamilies, _litFamilies | family) & family)) SetLight(program);
    if (key.picture) _device.Bind(*key.picture);
}

void ScenePass::SetLight(const Program& program) const {
    const bool fromSky = _lighting.ambientFromSky && _lighting.sky;
    const SceneObject& eye = _camera->Object();
    program.Set("viewProjection", _viewProjection);
    program.Set("eye", Vec4{eye.Position(), 1});
    program.Set("toSun", Vec4{_sunRotation * -Axis::Forward, 0});
    program.Set("sunColor", _sunColor);
    const Color above = fromSky ? _lighting.sky->ambientAbove : _lighting.ambientColor;
    const Color below = fromSky ? _lighting.sky->ambientBelow : _lighting.ambientColor;
    const Vec4 up{above.r, above.g, above.b, 0}, down{below.r, below.g, below.b, 0};
    // Middle plus half gives the light from above, middle minus half that from below: 0.8 and 0.2
    // become 0.5 and 0.3. Without sky light the half is zero.
    program.Set("ambientMiddle", (up + down) / 2.0f);
    program.Set("ambientHalf", (up - down) / 2.0f);
    program.Set("rimColor", _lighting.reflection ? _lighting.reflection->horizon : Color{});
    program.Set("fogColor", _lighting.fog.color);
    program.Set("fog", FogNumbers(_lighting.fog));
    if (_shadowTaps == 0) return;

    const float reach = _lighting.shadowDistance;
    program.Set("shadowMap", 1);
    program.Set("toShadow", _shadowMap.ToTexture());
    // Fading starts at 85 percent of the reach and ends at its full length: from 10 with a reach
    // of 40 it starts at 44, and the last number is 1/6.
    program.Set("shadowSettings",
                Vec4{_shadowMap.TexelLength() * 2, 1 / float(_shadowMap.Size()),
                     _camera->shadowsFrom + reach * ShadowFadeFrom, 1 / (reach * (1 - ShadowFadeFrom))});
}

}  // namespace Engine::Gl
