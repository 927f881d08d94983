/*
 * Builds shader programs and manages surfaces to draw on. A surface has a plain framebuffer that
 * writes straight into its texture and, when multisampled, a second one that writes into
 * renderbuffers. Resize must give them storage first; Bind then aims drawing at the one in use,
 * and Resolve carries the samples over to the texture.
 */
#include "engine/render/gl/Objects.h"

#include <stdexcept>

namespace Engine::Gl {
namespace {

constexpr GLsizei Samples = 4;

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // GLSL demands the version line first, so the defines that pick a variant have to follow it.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string{defines} + std::string{body};
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = 0;
    char complaint[2048] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string{"A shader does not compile: "} + complaint);
}

}  // namespace

// With `count` 0 the four bytes are normalised, so 255 reaches the shader as 1.0. With divisor 1
// the attribute advances per instance instead of per vertex.
void SetAttribute(GLuint index, GLint count, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count ? count : 4, count ? GL_FLOAT : GL_UNSIGNED_BYTE, count == 0, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, divisor);
}

// These settings stay with the texture. GL's default filter expects smaller copies, and a texture
// that has none would sample as black.
void BindSmooth(GLuint texture, GLint minifying) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(std::string_view defines, std::string_view vertex, std::string_view fragment)
    : _name(glCreateProgram()) {
    AttachShader(_name, GL_VERTEX_SHADER, defines, vertex);
    AttachShader(_name, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(_name);
    GLint linked = 0;
    char complaint[2048] = "";
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(_name, sizeof complaint, nullptr, complaint);
    if (!linked) throw std::runtime_error(std::string{"A shader does not link: "} + complaint);
}

void Surface::Resize(glm::ivec2 size, bool multisampled) {
    // An unchanged size keeps the storage, and with it the last picture.
    if (size == _size && multisampled == _multisampled) return;
    _size = size;
    _multisampled = multisampled;

    BindSmooth(_picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    // Attachments of one framebuffer must agree in sample count, so a multisampled depth buffer
    // goes to the second framebuffer and the plain one has its depth detached.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? Samples : 0, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, multisampled ? 0 : GLuint{_depth});
    // Fresh storage has undefined contents, so it starts out transparent.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!multisampled) return;

    glBindRenderbuffer(GL_RENDERBUFFER, _samples);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled ? _sampled : _plain);
    glViewport(0, 0, _size.x, _size.y);
}

void Surface::Resolve() const {
    if (!_multisampled) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain);
    // Resolving samples requires equal rectangles. The plain framebuffer stays bound for drawing,
    // so Bind must come again before more is drawn into the samples.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Engine::Gl
