#include "engine/render/gl/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Gl {
namespace {

/// How far a camera may move between pictures, in parts of the shadows' reach, and turn, in degrees, for a map drawn
/// for the one to serve the other. Beyond that it has jumped, and the old map would leave things without shadows.
constexpr float MostDrift = 0.02f;
constexpr float MostTurn = 2;

}  // namespace

void ShadowMap::Fit(const Camera& camera, Quat sun, float distance, int size) {
    _eye = camera.Object().Position();
    _look = camera.Object().Rotation();
    _distance = distance;
    _from = camera.shadowsFrom;
    Plan& plan = _plan;
    plan.size = size;
    plan.toSunSpace = glm::conjugate(sun);
    Bounds& box = plan.box;
    box = {Vec3{1e30f}, Vec3{-1e30f}};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = plan.toSunSpace * camera.ViewportToWorld({corner & 1, corner >> 1 & 1,
                                                                     camera.shadowsFrom + (corner & 4 ? distance : 0)});
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    // Sizes go in steps and the corner in whole texels, so that shadows don't crawl as the camera moves.
    for (int axis = 0; axis < 2; ++axis) {
        const float span = std::exp2(std::ceil(std::log2(box.Size()[axis] * 1.03f) * 8) / 8);
        const float texel = span / float(size);
        box.min[axis] = std::floor((box.Centre()[axis] - span / 2) / texel) * texel;
        box.max[axis] = box.min[axis] + span;
    }
    box.min.z -= distance;  // Things between the sun and the view throw shadows into it.
    plan.viewProjection = glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z) *
                          glm::mat4_cast(plan.toSunSpace);
}

bool ShadowMap::Reaches(Vec3 centre, float radius) const {
    const Vec3 seen = _plan.toSunSpace * centre;
    return _plan.box.Overlaps({seen - radius, seen + radius});
}

bool ShadowMap::Serves(const Camera& camera) const {
    const std::int64_t age = Time::FrameCount() - _held.frame;
    return (age == 0 || age == 1) && _held.camera.Get() == &camera && _held.size == _plan.size &&
           _held.distance == _distance && _held.from == _from && _held.toSunSpace == _plan.toSunSpace &&
           Distance(_held.eye, _eye) <= MostDrift * _distance &&
           std::abs(glm::dot(_held.look, _look)) >= std::cos(Radians(MostTurn) / 2);
}

void ShadowMap::BindForDrawing(const Camera& camera) {
    static_cast<Plan&>(_held) = _plan;
    _held.camera = camera;
    _held.frame = Time::FrameCount();
    _held.eye = _eye;
    _held.look = _look;
    _held.distance = _distance;
    _held.from = _from;
    const int size = _plan.size;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (std::exchange(_allocated, size) != size) {
        BindSmooth(_depths);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths, 0);
    }
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Mat4 ShadowMap::ToTexture() const {
    const float bias = _held.TexelLength() / _held.box.Size().z;
    return glm::scale(glm::translate(Mat4{1}, {0.5f, 0.5f, 0.5f - bias}), Vec3{0.5f}) * _held.viewProjection;
}

}  // namespace Engine::Gl
