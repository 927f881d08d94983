/*
 * Blends round dabs of premultiplied paint into a picture. A stroke is a row of calls to Dab,
 * which clips to the picture, applies the mask and reports its rectangle through Changed; Clear
 * and Replace rewrite every texel and report the full picture. Project and Cast find the texel
 * positions and densities that dabs need: they carry world points and rays into the model's space,
 * ask a SurfaceMap, and turn the answer back to world units.
 */
#include "engine/paint/PaintableTexture.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float DabsPerRadius = 3;  // Close enough that a hard brush leaves a line with no scallops.

Texel Premultiplied(Color color) {
    return Texel::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

// Half of the way from 0 to 255 is 127.5; the added 0.5 makes it 128, as the cast drops the
// fraction.
Texel Blend(Texel from, Texel to, float amount) {
    if (amount >= 1) return to;
    const auto mix = [amount](std::uint8_t a, std::uint8_t b) {
        return std::uint8_t(std::clamp(float(a) + (float(b) - float(a)) * amount + 0.5f, 0.0f, 255.0f));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace

PaintableTexture::PaintableTexture(PaintableSetup setup)
    : ComponentWith(std::move(setup)), _texture(std::make_shared<Texture>(size)) {
    Clear();
}

void PaintableTexture::Clear() {
    const auto texels = _texture->Edit();
    if (!base) {
        std::ranges::fill(texels, Premultiplied(clear));
    } else {
        const ScaledReader from{*base, size};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) texels[std::size_t(y * size.x + x)] = from.At(x, y);
        }
    }
    Changed({0, 0, size.x - 1, size.y - 1});
}

void PaintableTexture::Replace(const Texture& picture, Color tint) {
    const auto texels = _texture->Edit();
    const ScaledReader from{picture, size};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color c = from.At(x, y).ToColor();
            texels[std::size_t(y * size.x + x)] =
                Texel::From({c.r * tint.r * tint.a, c.g * tint.g * tint.a, c.b * tint.b * tint.a, c.a * tint.a});
        }
    }
    Changed({0, 0, size.x - 1, size.y - 1});
}

void PaintableTexture::Dab(Vec2 texel, float radiusTexels, const Brush& brush) {
    if (!IsEnabled() || radiusTexels <= 0) return;
    const float reach = radiusTexels + 0.5f;
    // A dab at 10 with radius 2 spans texels 7 to 13 before the clamps cut it to the picture. One
    // that lies wholly outside ends up with its corners crossed, and so empty.
    const TexelRect rect{std::max(int(std::floor(texel.x - reach)), 0), std::max(int(std::floor(texel.y - reach)), 0),
                         std::min(int(std::ceil(texel.x + reach)), size.x - 1),
                         std::min(int(std::ceil(texel.y + reach)), size.y - 1)};
    if (rect.Empty()) return;

    const auto texels = _texture->Edit(rect.y0, rect.y1);
    const Texel paint = Premultiplied(brush.color);
    // At least one texel of fade smooths the rim of a hard brush and keeps the division below from
    // zero. With radius 2 and softness 0, a texel centre 1.5 away gets full cover, one 2 away
    // half, and one 2.5 away none.
    const float fade = std::max(brush.softness * radiusTexels, 1.0f);
    const ScaledReader within{mask, size};
    for (int y = rect.y0; y <= rect.y1; ++y) {
        for (int x = rect.x0; x <= rect.x1; ++x) {
            const float distance = Distance(Vec2{float(x) + 0.5f, float(y) + 0.5f}, texel);
            const float cover = Clamp01((radiusTexels + 0.5f - distance) / fade) * brush.opacity;
            if (cover <= 0) continue;
            if (within.At(x, y).a < 128) continue;
            Texel& at = texels[std::size_t(y * size.x + x)];
            at = Blend(at, paint, cover);
        }
    }
    Changed(rect);
}

void PaintableTexture::Stroke(Vec2 from, Vec2 to, float radiusTexels, const Brush& brush, float& travel) {
    const float length = Distance(from, to);
    // A radius of 6 gives a dab every 2 texels; the floor of 0.5 keeps the loop below moving when
    // the radius is tiny or zero.
    const float step = std::max(radiusTexels / DabsPerRadius, 0.5f);
    const float scale = brush.radius > 0 ? radiusTexels / brush.radius : 1;
    const float dash = brush.dash * scale, period = (brush.dash + brush.gap) * scale;
    // With a dash of 3 texels and a gap of 2, paint lands from 0 up to 3, stops until 5, and
    // starts again. Testing the dash first keeps fmod from a period of zero.
    const auto paintsAt = [&](float along) { return dash <= 0 || std::fmod(along, period) < dash; };

    if (length < 1e-4f) {
        if (paintsAt(travel)) Dab(to, radiusTexels, brush);
        return;
    }
    // From just past the last dab, so that standing still does not darken a soft brush.
    for (float along = std::min(step, length);; along = std::min(along + step, length)) {
        if (paintsAt(travel + along)) Dab(Lerp(from, to, along / length), radiusTexels, brush);
        // The last step is cut to end exactly on the length: 5 texels in steps of 2 are visited at
        // 2, 4 and 5.
        if (along >= length) break;
    }
    travel += length;
}

std::optional<SurfaceHit> PaintableTexture::Project(Vec3 worldPoint) const {
    auto hit = Map().Project(Surface().ToLocal(worldPoint));
    // At a world scale of 2, a distance of 0.1 becomes 0.2, and 100 texels per unit become 50.
    if (hit) hit->distance *= WorldScale(), hit->texelsPerUnit /= WorldScale();
    return hit;
}

std::optional<SurfaceHit> PaintableTexture::Cast(const Ray& worldRay) const {
    const Vec3 origin = Surface().ToLocal(worldRay.origin);
    // Subtracting two converted points cancels the object's position, and normalizing takes out
    // its scale.
    const Vec3 direction = Normalized(Surface().ToLocal(worldRay.origin + worldRay.direction) - origin);
    auto hit = Map().Cast({origin, direction});
    if (hit) hit->texelsPerUnit /= WorldScale();
    return hit;
}

const SceneObject& PaintableTexture::Surface() const { return model ? model->Object() : Object(); }

const SurfaceMap& PaintableTexture::Map() const {
    // Built at the first question and then kept, with the shape, pattern and size as they are at
    // that moment.
    if (!_map) {
        const Model* shown = model ? &*model : Object().Find<Model>();
        if (!shown) throw std::logic_error("A paintable texture needs a model to show it: " + Object().Path());
        _map = std::make_unique<SurfaceMap>(shown->shape, shown->material.pattern, Vec2{size}, curved);
    }
    return *_map;
}

float PaintableTexture::WorldScale() const {
    const Vec3 scale = Surface().WorldScale();
    return (std::abs(scale.x) + std::abs(scale.y) + std::abs(scale.z)) / 3;
}

void PaintableTexture::Changed(TexelRect rect) {
    if (!rect.Empty()) Painted(rect);
}

}  // namespace Engine
