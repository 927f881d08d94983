#include "minigames/set1/candy_challenge/Candy.h"

#include "art/Parts.h"
#include "minigames/set1/candy_challenge/Tuning.h"

namespace CandyChallenge {
namespace {

using namespace CandyPaint;

constexpr int PictureTexels = 512;
constexpr float PictureSize = 2.3f;  // Across the candy, in units: a little more than its width.
constexpr float TexelsPerUnit = PictureTexels / PictureSize;
constexpr float Thickness = 0.12f;
using Tuning::GrooveWidth;
using Tuning::TracedWidth;
constexpr float BubbleCell = 0.085f;
constexpr std::size_t ToTraceEvery = 4;  // Points of the line from one bead to the next.

Vec2 TexelOf(Vec2 point) { return (point / PictureSize + 0.5f) * float(PictureTexels); }

Texel& At(std::span<Texel> texels, int x, int y) { return texels[std::size_t(y * PictureTexels + x)]; }

/// A hard round dab of one colour, straight into a picture.
void Stamp(std::span<Texel> texels, Vec2 point, float radius, Texel texel) {
    const Vec2 centre = TexelOf(point);
    const float r = radius * TexelsPerUnit;
    for (int y = std::max(int(centre.y - r - 1), 0); y <= std::min(int(centre.y + r + 1), PictureTexels - 1); ++y) {
        for (int x = std::max(int(centre.x - r - 1), 0); x <= std::min(int(centre.x + r + 1), PictureTexels - 1); ++x) {
            if (Distance(Vec2{float(x) + 0.5f, float(y) + 0.5f}, centre) <= r) At(texels, x, y) = texel;
        }
    }
}

std::uint32_t Hash(int x, int y) {
    std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

/// Honeycomb toffee: golden, darker toward the rim, full of little bubbles, with the shape pressed into it.
TexturePtr ToffeePicture(const std::vector<Vec2>& outline) {
    auto picture = std::make_shared<Texture>(Texture::Size{PictureTexels});
    const auto texels = picture->Edit();
    for (int y = 0; y < PictureTexels; ++y) {
        for (int x = 0; x < PictureTexels; ++x) {
            const Vec2 p = (Vec2{float(x) + 0.5f, float(y) + 0.5f} / float(PictureTexels) - 0.5f) * PictureSize;
            const float r = Length(p);
            if (r > CandyRadius + 0.02f) continue;
            Color color = Mix(Palette::Lighter(Toffee, 0.12f), Palette::Darker(Toffee, 0.12f), Fraction(0.3f, 1.1f, r));
            const glm::ivec2 cell{int(std::floor(p.x / BubbleCell)), int(std::floor(p.y / BubbleCell))};
            const std::uint32_t h = Hash(cell.x, cell.y);
            const Vec2 middle = (Vec2{cell} + Vec2{float(h & 255), float(h >> 8 & 255)} / 255.0f) * BubbleCell;
            const float size = BubbleCell * (0.12f + 0.2f * float(h >> 16 & 255) / 255.0f);
            const float from = Distance(p, middle);
            if (from < size) {
                const bool lit = (p - middle).y > 0;
                color = from > size * 0.65f && lit ? Palette::Lighter(color, 0.45f) : Palette::Darker(color, 0.1f);
            }
            if (r > CandyRadius - 0.05f) color = Palette::Darker(color, 0.12f);
            At(texels, x, y) = Texel::From(color);
        }
    }
    // The pressed line: a dark groove with a glint along its upper lip.
    for (const Vec2 point : outline)
        Stamp(texels, point + Vec2{0, GrooveWidth * 0.9f}, GrooveWidth * 0.75f,
              Texel::From(Palette::Lighter(Toffee, 0.5f)));
    for (const Vec2 point : outline) Stamp(texels, point, GrooveWidth, Texel::From(Groove));
    // Beads along the line that is still to trace; the needle's scratch covers them.
    for (std::size_t i = 0; i < outline.size(); i += ToTraceEvery)
        Stamp(texels, outline[i], GrooveWidth * 0.62f, Texel::From(ToTrace));
    return picture;
}

/// Opaque within reach of the line: the texels that count as tracing it.
TexturePtr GrooveMask(const std::vector<Vec2>& outline, int& texels) {
    auto mask = std::make_shared<Texture>(Texture::Size{PictureTexels});
    const auto edit = mask->Edit();
    for (const Vec2 point : outline) Stamp(edit, point, TracedWidth, {255, 255, 255, 255});
    texels = int(std::ranges::count_if(edit, [](Texel t) { return t.a > 0; }));
    return mask;
}

/// A slab from an outline in the candy's plane, lying flat with its top at `top`, its origin at `origin` of that
/// plane, and the candy's picture wrapped on by where each point lies in the candy.
Shape FlatSlab(std::vector<Vec2> outline, float top, float thickness, Vec2 origin = {}) {
    for (Vec2& point : outline) point -= origin;
    const Shape upright = Art::Slab{std::move(outline), thickness, 0.012f};
    Shape flat = upright;
    for (int detail = 0; detail < Shape::DetailCount; ++detail) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = upright.meshes[std::size_t(detail)]->vertices;
        mesh->indices = upright.meshes[std::size_t(detail)]->indices;
        // The slab's face toward -z becomes its top, and its outline's y the candy's depth.
        for (Vertex& vertex : mesh->vertices) {
            vertex.position = {vertex.position.x, -vertex.position.z + top - thickness / 2, vertex.position.y};
            vertex.normal = {vertex.normal.x, -vertex.normal.z, vertex.normal.y};
            vertex.uv = (Vec2{vertex.position.x, vertex.position.z} + origin) / PictureSize + 0.5f;
        }
        mesh->Changed();
        flat.meshes[std::size_t(detail)] = mesh;
    }
    return flat;
}

/// A flat ribbon along the line, for the needle's cast to find.
Shape OutlineRibbon(const std::vector<Vec2>& outline, float reach) {
    auto mesh = std::make_shared<Mesh>();
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 along = Normalized(outline[(i + 1) % n] - outline[(i + n - 1) % n]);
        const Vec2 side{along.y, -along.x};
        for (const float s : {-1.0f, 1.0f}) {
            const Vec2 p = outline[i] + side * (s * reach);
            mesh->vertices.push_back({{p.x, CandyTop, p.y}, Axis::Up, {}});
        }
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * std::uint32_t((i + 1) % n), d = c + 1;
        mesh->AddTriangle(a, b, c);
        mesh->AddTriangle(b, d, c);
    }
    mesh->Changed();
    return Shape::Of(mesh);
}

float AngleOf(Vec2 p) { return WrapAngle(Degrees(std::atan2(p.y, p.x))); }

/// Every few points of the line: enough for a solid's edge, which the painted groove hides.
std::vector<Vec2> Coarse(const std::vector<Vec2>& outline) {
    constexpr std::size_t Every = 3;
    std::vector<Vec2> coarse;
    for (std::size_t i = 0; i < outline.size(); i += Every) coarse.push_back(outline[i]);
    return coarse;
}

/// The part of the candy between two angles, from the outline out to the rim.
std::vector<Vec2> Wedge(const std::vector<Vec2>& outline, float from, float to) {
    std::vector<Vec2> wedge;
    constexpr float RimStep = 4;
    for (float a = from; a < to; a += RimStep) wedge.push_back(OnCircle(a) * (CandyRadius - 0.004f));
    wedge.push_back(OnCircle(to) * (CandyRadius - 0.004f));
    wedge.push_back(OutlineAt(outline, to));
    std::vector<std::pair<float, Vec2>> inner;
    for (const Vec2 p : outline) {
        const float a = WrapAngle(AngleOf(p) - from);
        if (a > 0.05f && a < to - from - 0.05f) inner.emplace_back(a, p);
    }
    std::ranges::sort(inner, std::greater{}, &std::pair<float, Vec2>::first);
    for (const auto& [a, p] : inner) wedge.push_back(p);
    wedge.push_back(OutlineAt(outline, from));
    return wedge;
}

}  // namespace

Candy BuildCandy(SceneObject& parent, const CandyLevel& level, const Pose& pose) {
    Candy candy;
    candy.outline = OutlineOf(level.stamp);
    SceneObject& root = parent.AddChild("Candy", pose);
    candy.root = root;

    const TexturePtr toffee = ToffeePicture(candy.outline);
    SceneObject& full = root.AddChild("FullCandy");
    auto& paintable = full.Add<PaintableTexture>({.size = Texture::Size{PictureTexels}, .base = toffee});
    const Material painted{Toffee, Pattern::Picture(paintable.GetTexture(), Vec2{PictureSize}, Pattern::Side::Top)};
    full.Add<Model>(Art::Cylinder{CandyRadius, Thickness, 0.035f}, painted.Gloss(0.85f));
    candy.fullCandy = full;
    candy.paintable = paintable;
    const TexturePtr mask = GrooveMask(candy.outline, candy.grooveTexels);
    candy.counter = full.Add<ChangeCounter>({.paintable = paintable, .mask = mask, .threshold = 0.12f});

    SceneObject& outline = root.AddChild("Outline");
    outline.SetLayer(OutlineLayer);
    outline.Add<Collider>({.volume = Volume::Mesh(OutlineRibbon(candy.outline, level.reach))});

    const float sunk = CandyTop - 0.002f;
    const std::vector<Vec2> edge = Coarse(candy.outline);
    Art::Add(root, "Shape", FlatSlab(edge, sunk, Thickness * 0.96f), painted.Gloss(0.9f));

    SceneObject& pieces = root.AddChild("Pieces");
    const Material wrapped{Toffee, Pattern::Picture(paintable.GetTexture(), Vec2{1}, Pattern::Side::Wrapped)};
    const float step = 360.0f / float(level.pieces);
    const float first = 270 - step / 2;  // No cut at the bottom, where the needle starts.
    for (int i = 0; i < level.pieces; ++i) {
        const float a = first + step * float(i), middle = a + step / 2, b = a + step;
        const auto half = [&](std::string name, float from, float to) -> SceneObject& {
            const std::vector<Vec2> wedge = Wedge(edge, from, to);
            Vec2 centre{0};
            for (const Vec2 p : wedge) centre += p / float(wedge.size());
            // Each piece turns and falls about its own middle.
            SceneObject& object = pieces.AddChild(std::move(name), {{centre.x, 0, centre.y}});
            object.SetLayer(CandyLayer);
            const Shape shape = FlatSlab(wedge, sunk, Thickness * 0.96f, centre);
            object.Add<Model>(shape, wrapped.Gloss(0.85f));
            object.Add<Collider>({.volume = Volume::Mesh(shape)});
            return object;
        };
        SceneObject& left = half("Piece", a, middle);
        SceneObject& right = half("OtherPiece", middle, b);
        candy.pieces.emplace_back(left.Add<CandyPieceBehaviour>({.OtherPiece = right}));
        right.Add<CandyPieceBehaviour>({.OtherPiece = left});
    }
    return candy;
}

}  // namespace CandyChallenge
