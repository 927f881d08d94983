/*
 * Holds the GLSL text for models, the sky and flat quads. Switches such as DEPTH, PATTERNED or
 * GLYPH cut several programs out of one string; the strings contain neither a version line nor
 * these definitions, so both have to be put in front before compiling. A vertex string hands its
 * values to its fragment string by name, so a pair must get the same switches to link. Model and
 * quad shaders put out colour already multiplied by alpha, which fits blending with factors of one
 * and one minus source alpha.
 */
#include "engine/render/gl/Shaders.h"

namespace Engine::Gl::Shaders {

const char* const ModelVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 extent;
layout(location = 7) in vec4 numbers;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 second;
layout(location = 10) in vec4 finish;

uniform mat4 viewProjection;
uniform mat4 toShadow;
uniform vec4 shadowSettings;  // Normal offset, texel, fade start, 1 / fade length.
uniform vec4 eye;

#ifndef DEPTH
out vec3 vNormal;
out vec3 vToEye;
flat out vec4 vColor;
flat out vec4 vFinish;
#if SHADOW_TAPS > 0
out vec3 vShadow;
#endif
#ifdef PATTERNED
out vec3 vLocal;
flat out vec4 vSecond;
flat out vec4 vNumbers;
#endif
#endif

void main() {
    vec4 local = vec4(position * extent.xyz + normal * extent.w, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = viewProjection * vec4(world, 1.0);
#ifndef DEPTH
    vec3 localNormal = extent.w > 0.0 ? normal : normal / max(extent.xyz, 1e-6);
    vec3 scaled = localNormal / (row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz + 1e-12);
    vNormal = normalize(vec3(dot(row0.xyz, scaled), dot(row1.xyz, scaled), dot(row2.xyz, scaled)));
    vToEye = eye.xyz - world;
    vColor = color;
    vFinish = finish;
#if SHADOW_TAPS > 0
    vShadow = (toShadow * vec4(world + vNormal * shadowSettings.x, 1.0)).xyz;
#endif
#ifdef PATTERNED
    vLocal = local.xyz;
    vSecond = second;
    vNumbers = numbers;
#endif
#ifdef PICTURE
    // The picture's coordinates, and how far this point is round on the picture's side.
    vec3 cast3 = numbers.w < 0.5 ? vec3(-local.x, local.y, normal.z)
               : numbers.w < 1.5 ? vec3(local.x, local.y, -normal.z) : vec3(local.x, local.z, normal.y);
    vLocal = numbers.w > 2.5 ? vec3(uv, 1.0) : vec3((cast3.xy - vec2(0.0, numbers.z)) * numbers.xy + 0.5, cast3.z);
#endif
#endif
}
)";

const char* const ModelFragment = R"(
in vec3 vNormal;
in vec3 vToEye;
flat in vec4 vColor;
flat in vec4 vFinish;  // Gloss, glow, kind of pattern.
#ifdef PATTERNED
in vec3 vLocal;
flat in vec4 vSecond;
flat in vec4 vNumbers;
#endif
out vec4 result;

uniform vec4 toSun;
uniform vec4 sunColor;
uniform vec4 ambientMiddle;  // Halfway between the light from above and from below, and half their difference.
uniform vec4 ambientHalf;
uniform vec4 rimColor;
uniform vec4 fogColor;
uniform vec4 fog;  // Linear: start, 1 / length. Exponential: density, squared density.
uniform vec4 shadowSettings;
uniform sampler2D picture;

#if SHADOW_TAPS > 0
in vec3 vShadow;
uniform highp sampler2DShadow shadowMap;

float Sunlit(float range) {
#if SHADOW_TAPS == 1
    float lit = texture(shadowMap, vShadow);
#else
    vec3 d = vec3(1.4, 0.5, 0.0) * shadowSettings.y;
    float lit = 0.25 * (texture(shadowMap, vShadow + d) + texture(shadowMap, vShadow - d) +
                        texture(shadowMap, vShadow + vec3(-d.y, d.x, 0.0)) + texture(shadowMap, vShadow + vec3(d.y, -d.x, 0.0)));
#endif
    vec2 out2 = abs(vShadow.xy - 0.5);
    float beyond = max((range - shadowSettings.z) * shadowSettings.w, (max(out2.x, out2.y) - 0.49) * 100.0);
    return max(lit, clamp(beyond, 0.0, 1.0));
}
#else
float Sunlit(float range) { return 1.0; }
#endif

// A square wave of period 1, its edges smoothed over `width`.
float Wave(float t, float width) {
    return clamp((0.25 - abs(fract(t - 0.25) - 0.5)) / max(width, 1e-5) + 0.5, 0.0, 1.0);
}

#if defined(GRID) || defined(WOOD)
// The two coordinates that lie most nearly in the surface.
vec2 Along() {
    vec3 facing = abs(cross(dFdx(vLocal), dFdy(vLocal)));
    return facing.y >= max(facing.x, facing.z) ? vLocal.xz : facing.z >= facing.x ? vLocal.xy : vLocal.zy;
}
#endif

vec4 Paint() {
#if defined(GRID)
    float kind = vFinish.z * 255.0;
    float t = dot(vLocal, vNumbers.xyz);
    vec2 cell = Along() * vNumbers.x;
    vec3 change = fwidth(vLocal);
    vec2 blur = min(fwidth(cell), vec2(max(change.x, max(change.y, change.z)) * vNumbers.x));
    vec2 waves = vec2(Wave(cell.x, blur.x), Wave(cell.y, blur.y));
    vec2 fromDot = fract(cell + vec2(0.5 * floor(cell.y), 0.0)) - 0.5;
    float amount =
        kind < 1.5 ? Wave(t, fwidth(t))
      : kind < 2.5 ? clamp(min(vLocal.y - vNumbers.x, vNumbers.y - vLocal.y) / (change.y + 1e-5) + 0.5, 0.0, 1.0)
      : kind < 3.5 ? clamp((vLocal.y - vNumbers.x) / (vNumbers.y - vNumbers.x), 0.0, 1.0)
      : kind < 4.5 ? waves.x + waves.y - 2.0 * waves.x * waves.y
      : kind < 5.5 ? 0.5 * (waves.x + waves.y)
      : clamp((vNumbers.y - length(fromDot)) / (max(blur.x, blur.y) + 1e-5) + 0.5, 0.0, 1.0);
    return mix(vColor, vSecond, amount);
#elif defined(POLAR)
    float t = atan(vLocal.z, vLocal.x + 1e-7) * 0.159155 * vNumbers.x + vLocal.y * vNumbers.y + length(vLocal.xz) * vNumbers.z;
    vec2 change = vec2(dFdx(t), dFdy(t));
    change -= round(change);  // The angle's jump is a whole number of periods.
    return mix(vColor, vSecond, Wave(t, abs(change.x) + abs(change.y)));
#elif defined(WOOD)
    vec2 at = Along();
    float plank = at.y * vNumbers.y;
    vec2 p = at * vNumbers.x + floor(plank) * 3.7;
    float t = p.y + 0.45 * sin(p.x * 0.33 + 1.9 * sin(p.y * 0.8));
    float grain = smoothstep(0.25, 0.5, abs(fract(t) - 0.5)) * clamp(1.5 - 3.0 * fwidth(at.y) * vNumbers.x, 0.0, 1.0);
    float seam = vNumbers.y > 0.0 ? clamp((abs(fract(plank) - 0.5) - 0.485) / (fwidth(plank) + 1e-5) + 0.5, 0.0, 1.0) : 0.0;
    return mix(vColor, vSecond, max(0.5 * grain, seam));
#elif defined(PICTURE)
    vec2 off = abs(vLocal.xy - 0.5);
    vec4 ink = texture(picture, vLocal.xy) * step(0.01, vLocal.z) * step(max(off.x, off.y), 0.501) * vSecond.a;
    float alpha = ink.a + vColor.a * (1.0 - ink.a);
    return vec4((ink.rgb * vSecond.rgb + vColor.rgb * vColor.a * (1.0 - ink.a)) / max(alpha, 1e-4), alpha);
#else
    return vColor;
#endif
}

void main() {
    vec4 paint = Paint();
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal));
    float eyeSquared = dot(vToEye, vToEye);
    float inverseRange = inversesqrt(eyeSquared);
    float range = eyeSquared * inverseRange;
    vec3 toEye = vToEye * inverseRange;

    float sun = smoothstep(-0.1, 0.75, dot(normal, toSun.xyz)) * Sunlit(range);
    vec3 light = ambientMiddle.rgb + normal.y * ambientHalf.rgb + sunColor.rgb * sun;
    // Shade is a deeper tone of the paint itself, never a grey.
    vec3 color = paint.rgb * light * (1.0 + (0.22 - 0.22 * sun) * (paint.rgb - 1.0));

    vec3 halfway = toSun.xyz + toEye;
    float glint = max(dot(normal, halfway) * inversesqrt(dot(halfway, halfway)), 0.0);
    glint *= glint; glint *= glint; glint *= glint; glint *= glint;
    float sheen = glint;
    glint *= glint; glint *= glint;
    float rim = 1.0 - max(dot(normal, toEye), 0.0);
    color += vFinish.x * ((0.5 * glint + 0.08 * sheen) * sun + rimColor.rgb * (0.25 * rim * rim * rim));

    color = mix(color, paint.rgb, vFinish.y);
#if HAZE == 1
    float haze = clamp((range - fog.x) * fog.y, 0.0, 1.0);
    color = mix(color, fogColor.rgb, haze * (1.0 - 0.7 * vFinish.y));
#elif HAZE == 2
    float haze = 1.0 - exp2(-range * (fog.z + fog.w * range));
    color = mix(color, fogColor.rgb, haze * (1.0 - 0.7 * vFinish.y));
#endif
    result = vec4(min(color, 1.0) * paint.a, paint.a);
}
)";

// Depth is written from gl_Position without any help here, so the body stays empty. It pairs with
// ModelVertex under DEPTH, which has no outputs left to read.
const char* const DepthFragment = "void main() {}";

// Needs no vertex buffer: a draw of three vertices gives (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the whole view without a diagonal seam. Depth lands exactly on the far
// plane, so over a buffer cleared to 1 a depth test has to let equal values pass. The direction
// has a w of 0, which keeps any translation in toWorld out of it.
const char* const SkyVertex = R"(
uniform mat4 toWorld;
out vec3 vDirection;

void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    vDirection = (toWorld * vec4(gl_Position.xy, 1.0, 0.0)).xyz;
}
)";

// The blend t * (2 - t) climbs quickly from the horizon and levels off at the zenith. With
// zenith.w at 0.5, a direction of height 0.25 has t = 0.5 and is 0.75 of the way to the zenith's
// colour. Directions below the horizon clamp to its plain colour. zenith.w is a divisor and must
// be above zero.
const char* const SkyFragment = R"(
uniform vec4 zenith;  // Its w is the height at which it is reached.
uniform vec4 horizon;
in vec3 vDirection;
out vec4 result;

void main() {
    float t = clamp(normalize(vDirection).y / zenith.w, 0.0, 1.0);
    result = vec4(mix(horizon.rgb, zenith.rgb, t * (2.0 - t)), 1.0);
}
)";

// Only the uv is interpolated. The flat values come from a single vertex of each triangle, so the
// corners of a quad must agree on them, or its two halves would look different.
const char* const QuadVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outline;
layout(location = 4) in vec4 shape;
layout(location = 5) in vec4 style;

uniform mat4 viewProjection;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vOutline;
flat out vec4 vShape;
flat out vec4 vStyle;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vUv = uv;
    vColor = color;
    vOutline = outline;
    vShape = shape;
    vStyle = style;
}
)";

// With no switch set it draws a rounded box. Edge is the signed distance to its border, negative
// inside: for half sizes 50 and 20 and a radius of 10, the middle gives -20 and the point (50, 0)
// gives 0. The outline therefore lies inside the box, where edge exceeds minus its width. The lip
// is what a copy of the box, shifted by vStyle.y, leaves uncovered. Blur fades inwards from the
// border. For GLYPH, 0.5 in the field is the letter's border; vShape.w lowers that threshold and
// so thickens the letter.
const char* const QuadFragment = R"(
uniform sampler2D picture;
uniform sampler2D glyphs;
in vec2 vUv;            // For a shape, pixels from its middle.
flat in vec4 vColor;
flat in vec4 vOutline;
flat in vec4 vShape;    // Half width, half height, corner radius, outline width.
flat in vec4 vStyle;    // Kind, lip, shine, blur.
out vec4 result;

float Edge(vec2 p) {
    vec2 q = abs(p) - vShape.xy + vShape.z;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
}

void main() {
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef FLAT
    result = color;
#elif defined(PICTURE)
    result = texture(picture, vUv) * color;
#elif defined(GLYPH)
    float field = textureLod(glyphs, vUv, 0.0).r;
    float letter = clamp((field - 0.5 + vShape.w) / max(length(vec2(dFdx(field), dFdy(field))), 1e-4) + 0.5, 0.0, 1.0);
    result = color * letter;
#else
    float pixel = max(length(fwidth(vUv)) * 0.75, 1e-4);
    float edge = Edge(vUv);
    float cover = smoothstep(0.0, 1.0, vStyle.w > 0.0 ? -edge / vStyle.w : 0.5 - edge / (1.3 * pixel));
    float inOutline = vShape.w > 0.0 ? clamp((edge + vShape.w) / pixel + 0.5, 0.0, 1.0) : 0.0;
    float inLip = vStyle.y > 0.0 ? clamp((Edge(vUv - vec2(0.0, vStyle.y)) + vShape.w) / pixel + 0.5, 0.0, 1.0) : 0.0;
    vec3 face = mix(vColor.rgb, vec3(1.0), vStyle.z * smoothstep(-0.5, 1.0, vUv.y / vShape.y));
    face = mix(face, vColor.rgb * mix(vec3(0.8, 0.74, 0.72), vColor.rgb * 0.8, 0.35), inLip);
    vec4 panel = mix(vec4(face * vColor.a, vColor.a), vec4(vOutline.rgb * vOutline.a, vOutline.a), inOutline);
    result = panel * cover;
#endif
}
)";

}  // namespace Engine::Gl::Shaders
