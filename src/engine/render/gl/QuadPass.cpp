/*
 * Turns the graphics of canvases into triangles on the processor and draws them in the order they
 * were gathered. Gather sets the opacity and placement, then lets a graphic draw itself through
 * Add, which appends corners and opens a new run when the program or picture changes. Flush
 * uploads the corners, draws run by run and empties both lists. One Flush uses one view, so
 * whatever was gathered under other settings has to be flushed before they change.
 */
#include "engine/render/gl/QuadPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/Font.h"
#include "engine/render/gl/Shaders.h"

namespace Engine::Gl {
namespace {

/// Room around a shape for its smoothed edge.
constexpr float EdgeMargin = 2;

/// Calls `triangle` with the corners, as fractions of the quad, of the part that a fill shows.
template <class Triangle>
void Triangulate(const Fill& fill, Triangle triangle) {
    const float amount = Clamp01(fill.amount);
    // This relies on the round ways standing last in the enum. A full round fill drops through to
    // the plain rectangle below.
    if (fill.way >= Fill::Way::Clockwise && amount < 1) {
        const auto rim = [&](float degrees) {
            const Vec2 ray = OnCircle(fill.way == Fill::Way::Clockwise ? 90 - degrees : 90 + degrees);
            // Dividing by the longer component pushes the ray out to the square's border: (0.71,
            // 0.71) becomes (1, 1) and lands on the corner.
            return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
        };
        // Steps of 45 degrees meet every corner of the square, so no triangle cuts one off. An
        // amount of 0.3 is 108 degrees and gives 0 to 45, 45 to 90 and 90 to 108.
        for (float from = 0; from < amount * 360; from += 45) {
            triangle({0.5f, 0.5f}, rim(from), rim(std::min(from + 45, amount * 360)));
        }
        return;
    }
    Rect shown{{0, 0}, {1, 1}};
    if (fill.way == Fill::Way::FromLeft) shown.max.x = amount;
    if (fill.way == Fill::Way::FromRight) shown.min.x = 1 - amount;
    if (fill.way == Fill::Way::FromBottom) shown.max.y = amount;
    if (fill.way == Fill::Way::FromTop) shown.min.y = 1 - amount;
    triangle(shown.min, shown.At({1, 0}), shown.max);
    triangle(shown.min, shown.max, shown.At({0, 1}));
}

}  // namespace

QuadPass::QuadPass(Device& device)
    : _device(device),
      _shapeProgram("", Shaders::QuadVertex, Shaders::QuadFragment),
      _pictureProgram("#define PICTURE\n", Shaders::QuadVertex, Shaders::QuadFragment),
      _flatProgram("#define FLAT\n", Shaders::QuadVertex, Shaders::QuadFragment),
      _glyphProgram("#define GLYPH\n", Shaders::QuadVertex, Shaders::QuadFragment) {
    // The vertex array remembers the buffer bound while the attributes are set, so both must be
    // bound first. The indices have to match the inputs of the shared vertex shader.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    SetAttribute(0, 3, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 0, sizeof(Corner), offsetof(Corner, color));
    SetAttribute(3, 0, sizeof(Corner), offsetof(Corner, outline));
    SetAttribute(4, 4, sizeof(Corner), offsetof(Corner, shape));
    SetAttribute(5, 4, sizeof(Corner), offsetof(Corner, style));
    BindSmooth(_glyphs);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Font::AtlasSize, Font::AtlasSize);
    _glyphProgram.Use();
    // A sampler's unit is kept by its program, so setting it once is enough; it must be the unit
    // that BindGlyphs fills.
    _glyphProgram.Set("glyphs", 2);
}

void QuadPass::DrawScreen(SceneObject& canvas) {
    glDisable(GL_DEPTH_TEST);
    Gather(canvas, Mat4{1});
    Flush(glm::ortho(0.0f, Screen::Width, 0.0f, Screen::Height, -1e4f, 1e4f));
}

void QuadPass::DrawWorld(const Camera& camera, bool depthsCleared) {
    _canvases.clear();
    WorldCanvas::All().ForEachRunning([&](const WorldCanvas& canvas) {
        if (camera.mask.Has(canvas.Object().GetLayer())) _canvases.push_back(&canvas);
    });
    // False sorts before true, so canvases on top come last. Within each group the negated
    // distance puts the farthest first, as blending needs: distances 3 and 8 sort as -8, -3.
    std::ranges::sort(_canvases, {}, [&](const WorldCanvas* canvas) {
        return std::pair{canvas->alwaysOnTop, -Distance(canvas->Object().Position(), camera.Object().Position())};
    });

    if (!depthsCleared && !_canvases.empty()) {
        // glClear respects the depth mask, which ScenePass::Draw switches off for its see-through
        // models.
        glDepthMask(true);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const Mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    for (bool onTop = false; const WorldCanvas* canvas : _canvases) {
        // After the sort this happens at most once. The canvases gathered so far must be drawn
        // before the depth test goes off, or they would show through the scene too.
        if (std::exchange(onTop, canvas->alwaysOnTop) != canvas->alwaysOnTop) {
            Flush(viewProjection);
            glDisable(GL_DEPTH_TEST);
        }
        SceneObject& object = canvas->Object();
        // The turn undoes the object's own rotation and applies the camera's. It is made about the
        // object's position, because the graphics' matrices are already in world space.
        const Quat turn = canvas->facesCamera ? camera.Object().Rotation() * glm::conjugate(object.Rotation()) : Quat{};
        Gather(object,
               glm::translate(glm::translate(Mat4{1}, object.Position()) * glm::mat4_cast(turn), -object.Position()));
    }
    Flush(viewProjection);
}

void QuadPass::Gather(SceneObject& canvas, const Mat4& adjustment) {
    _adjustment = adjustment;
    VisitGraphics(canvas, [this](const Graphic& graphic) {
        _opacity = graphic.Object().WorldOpacity();
        SetPlacement(graphic.Object().Matrix());
        if (_opacity > 0) graphic.Draw(*this);
    });
}

void QuadPass::Add(const Quad& quad) {
    const Vec2 half = quad.rect.Size() / 2.0f;
    const bool invisible = quad.color.a <= 0 && quad.outlineWidth <= 0;
    if (half.x <= 0 || half.y <= 0 || quad.fill.amount <= 0 || invisible) return;

    // A plain sheet over much of the screen, such as a popup's veil, is worth a program of its own.
    const bool isShape = quad.kind == Quad::Kind::Shape;
    // The product is a quarter of the area: 500 by 500 gives 62500 and qualifies, 400 by 400 gives
    // 40000 and does not.
    const bool flat =
        isShape && half.x * half.y > 5e4f && quad.radius + quad.outlineWidth + quad.lip + quad.shine + quad.blur == 0;
    const Program* program = flat                             ? &_flatProgram
                             : quad.picture                   ? &_pictureProgram
                             : quad.kind == Quad::Kind::Glyph ? &_glyphProgram
                                                              : &_shapeProgram;
    // Comparing with the last run alone keeps the order of painting; merging with an earlier run
    // would put a quad beneath ones it should cover.
    if (_runs.empty() || _runs.back().program != program || _runs.back().picture != quad.picture) {
        _runs.push_back({program, quad.picture, _corners.size()});
    }

    const Rect rect = isShape && !flat ? quad.rect.Grown(EdgeMargin) : quad.rect;
    // A shape's uv is its offset from the centre in the quad's own units, margin included, while
    // `half` below keeps the true size without the margin.
    const Rect uv = isShape ? Rect::Around({}, rect.Size()) : quad.uv;
    // The radius is capped at the shorter half side: 30 on a quad of 100 by 20 becomes 10, which
    // makes round ends.
    Corner corner{.color = Texel::From(quad.color.Faded(_opacity)),
                  .outline = Texel::From(quad.outline.Faded(_opacity)),
                  .shape = {half, std::min({quad.radius, half.x, half.y}), quad.outlineWidth},
                  .style = {float(quad.kind), quad.lip, quad.shine, quad.blur}};
    Triangulate(quad.fill, [&](Vec2 a, Vec2 b, Vec2 c) {
        // Position and uv take the same fraction, so a partial fill cuts a picture off instead of
        // squeezing it.
        for (const Vec2 fraction : {a, b, c}) {
            corner.position = Vec3{_placement * Vec4{rect.At(fraction), 0, 1}};
            corner.uv = uv.At(fraction);
            _corners.push_back(corner);
        }
    });
}

void QuadPass::Flush(const Mat4& viewProjection) {
    if (_runs.empty()) return;
    BindGlyphs();
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // This blending expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span{_corners}.size_bytes()), _corners.data(), GL_STREAM_DRAW);
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        const Run& run = _runs[i];
        // A run ends where the next begins: with starts at 0 and 12 and 30 corners in all, the
        // runs have 12 and 18.
        const std::size_t count = (i + 1 < _runs.size() ? _runs[i + 1].first : _corners.size()) - run.first;
        run.program->Use();
        run.program->Set("viewProjection", viewProjection);
        if (run.picture) _device.Bind(*run.picture);
        glDrawArrays(GL_TRIANGLES, GLint(run.first), GLsizei(count));
        _device.Count(count / 3);
    }
    _runs.clear();
    _corners.clear();
}

void QuadPass::BindGlyphs() {
    const Font& font = Font::Shared();
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, _glyphs);
    // The atlas is sent again only when the font's version has moved on, and then just the rows in
    // use.
    if (std::exchange(_glyphVersion, font.Version()) != font.Version()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::AtlasSize, font.UsedRows(), GL_RED, GL_UNSIGNED_BYTE,
                        font.Atlas().data());
    }
    // Device::Bind works on the active unit, so leaving unit 2 active would make pictures replace
    // the atlas.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Engine::Gl
