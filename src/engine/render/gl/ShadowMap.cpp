#include "engine/render/gl/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Gl {

void ShadowMap::Fit(const Camera& camera, Quat sun, float distance, int size) {
    _size = size;
    _toSunSpace = glm::conjugate(sun);
    _box = {Vec3{1e30f}, Vec3{-1e30f}};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point =
            _toSunSpace * camera.ViewportToWorld({corner & 1, corner >> 1 & 1, corner & 4 ? distance : 0});
        _box = {glm::min(_box.min, point), glm::max(_box.max, point)};
    }
    // Sizes go in steps and the corner in whole texels, so that shadows don't crawl as the camera moves.
    for (int axis = 0; axis < 2; ++axis) {
        const float span = std::exp2(std::ceil(std::log2(_box.Size()[axis] * 1.03f) * 8) / 8);
        const float texel = span / float(size);
        _box.min[axis] = std::floor((_box.Centre()[axis] - span / 2) / texel) * texel;
        _box.max[axis] = _box.min[axis] + span;
    }
    _box.min.z -= distance;  // Things between the sun and the view throw shadows into it.
    _viewProjection = glm::orthoLH_NO(_box.min.x, _box.max.x, _box.min.y, _box.max.y, _box.min.z, _box.max.z) *
                      glm::mat4_cast(_toSunSpace);
}

bool ShadowMap::Reaches(Vec3 centre, float radius) const {
    const Vec3 seen = _toSunSpace * centre;
    return _box.Overlaps({seen - radius, seen + radius});
}

void ShadowMap::BindForDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (std::exchange(_allocated, _size) != _size) {
        BindSmooth(_depths);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, _size, _size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths, 0);
    }
    glViewport(0, 0, _size, _size);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Mat4 ShadowMap::ToTexture() const {
    const float bias = TexelLength() / _box.Size().z;
    return glm::scale(glm::translate(Mat4{1}, {0.5f, 0.5f, 0.5f - bias}), Vec3{0.5f}) * _viewProjection;
}

}  // namespace Engine::Gl
