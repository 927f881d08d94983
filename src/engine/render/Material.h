#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// What a surface shows besides its own colour: a second colour in a pattern, or a picture.
/// Lengths are in the model's own space, before its object's scale.
struct Pattern {
    enum class Kind { None, Stripes, Band, Gradient, Checks, Gingham, Dots, Polar, Wood, Picture };
    /// The side that a picture is cast on, upright and unmirrored as seen from there; or the mesh's own coordinates.
    enum class Side { Front, Back, Top, Wrapped };

    Kind kind = Kind::None;
    Color color;
    Vec4 numbers;
    TexturePtr picture;

    /// Stripes that follow one another along `across`.
    static Pattern Stripes(Color color, float width, Vec3 across = Axis::Right) {
        return {Kind::Stripes, color, {Normalized(across) / (2 * width), 0}};
    }
    /// One stripe between two heights.
    static Pattern Band(Color color, float bottom, float top) { return {Kind::Band, color, {bottom, top, 0, 0}}; }
    /// Fades to `color` from one height to another.
    static Pattern Gradient(Color color, float from, float to) { return {Kind::Gradient, color, {from, to, 0, 0}}; }
    static Pattern Checks(Color color, float size) { return {Kind::Checks, color, {0.5f / size, 0, 0, 0}}; }
    static Pattern Gingham(Color color, float size) { return {Kind::Gingham, color, {0.5f / size, 0, 0, 0}}; }
    static Pattern Dots(Color color, float spacing, float radius) {
        return {Kind::Dots, color, {1 / spacing, radius / spacing, 0, 0}};
    }
    /// `count` slices about y, as on a tent or a beach ball.
    static Pattern Wedges(Color color, int count) { return {Kind::Polar, color, {count, 0, 0, 0}}; }
    /// Stripes that wind up y, one every `pitch`.
    static Pattern Helix(Color color, float pitch, int count = 1) {
        return {Kind::Polar, color, {count, 1 / pitch, 0, 0}};
    }
    /// Arms that wind out from the y axis, one every `pitch`; with no arms, rings.
    static Pattern Swirl(Color color, float pitch, int arms = 1) {
        return {Kind::Polar, color, {arms, 0, 1 / pitch, 0}};
    }
    /// Grain along x, with a seam every `plank` if that is given.
    static Pattern Wood(Color color, float grain = 0.25f, float plank = 0) {
        return {Kind::Wood, color, {1 / grain, plank > 0 ? 1 / plank : 0, 0, 0}};
    }
    /// A picture of `size` over the surface's colour, its middle `lift` above the model's origin.
    static Pattern Picture(TexturePtr picture, Vec2 size, Side side = Side::Front, float lift = 0) {
        return {Kind::Picture, {}, {1.0f / size, lift, float(side)}, std::move(picture)};
    }
};

/// A painted surface. A colour alone converts to one; an opacity below 1 makes it see-through.
struct Material {
    Material(Color color = {}, Pattern pattern = {}) : color(color), pattern(std::move(pattern)) {}

    Color color;
    Pattern pattern;
    float gloss = 0.6f;
    float glow = 0;  ///< At 1 it shows its full colour whatever the light, and fog hardly touches it.
    bool castsShadow = true;

    Material Gloss(float amount) const { return With(&Material::gloss, amount); }
    Material Matte() const { return Gloss(0); }
    Material Glow(float amount = 1) const { return With(&Material::glow, amount); }
    /// For floors, backdrops and whatever else throws no shadow worth its cost.
    Material NoShadow() const { return With(&Material::castsShadow, false); }

private:
    template <class T>
    Material With(T Material::*field, T value) const {
        Material changed = *this;
        changed.*field = value;
        return changed;
    }
};

}  // namespace Engine
