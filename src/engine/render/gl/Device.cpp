#include "engine/render/gl/Device.h"

#include <cstring>

namespace Engine::Gl {

namespace {

/// A software rasteriser starts drawing only when it is handed work, and then draws while the next part is being
/// sent: handing over a picture in parts of about this many triangles lets the two overlap.
constexpr std::size_t TrianglesPerHandOver = 3000;

}  // namespace

Device::Device() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _software =
        name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "SwiftShader"));
}

void Device::Count(std::size_t triangles) {
    ++stats.drawCalls;
    stats.triangles += int(triangles);
    _unsent += triangles;
    if (!_software || _unsent < TrianglesPerHandOver) return;
    _unsent = 0;
    glFlush();
}

void Device::BeginPicture() {
    stats = {};
    _meshes.DropDead();
    _textures.DropDead();
    _surfaces.DropDead();
}

void Device::Bind(const Mesh& mesh) {
    const auto [copy, isNew] = _meshes.Of(mesh);
    glBindVertexArray(copy.layout);
    if (std::exchange(copy.version, mesh.Version()) == mesh.Version() && !isNew) return;

    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span{mesh.vertices}.size_bytes()), mesh.vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span{mesh.indices}.size_bytes()), mesh.indices.data(), usage);
    SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
}

void Device::Bind(const Texture& texture) {
    if (texture.IsTarget()) {
        // One that no camera has drawn into yet shows nothing; making its surface here would unbind the current one.
        const auto [surface, isNew] = _surfaces.Of(texture);
        return glBindTexture(GL_TEXTURE_2D, surface.Picture());
    }
    const auto [name, isNew] = _textures.Of(texture);
    const auto texels = texture.Texels();
    const Texture::Size size = texture.GetSize();
    const glm::ivec2 rows = texture.TakeEditedRows();
    if (isNew) {
        BindSmooth(name, GL_LINEAR_MIPMAP_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
    } else if (rows.x <= rows.y) {
        BindSmooth(name);  // One that is being painted on does without smaller copies.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, size.x, rows.y - rows.x + 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texels[std::size_t(rows.x * size.x)]);
    } else {
        glBindTexture(GL_TEXTURE_2D, name);
    }
}

Surface& Device::SurfaceOf(const Texture& target) {
    Surface& surface = _surfaces.Of(target).first;
    surface.Resize(target.GetSize(), Screen::GetQuality() == Screen::Quality::High);
    return surface;
}

}  // namespace Engine::Gl
