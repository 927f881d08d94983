#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// The renderer's own parts. Nothing outside `render/` includes these.
namespace Engine::Gl {

/// Owns one GL name.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Make(1, &_name); }
    Name(const Name&) = delete;
    ~Name() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Points a vertex attribute into the bound buffer: `count` floats, or with `count` 0 a `Texel`.
void SetAttribute(GLuint index, GLint count, std::size_t stride, std::size_t offset, GLuint divisor = 0);
/// Binds a texture that is clamped at its edges and smoothly filtered.
void BindSmooth(GLuint texture, GLint minifying = GL_LINEAR);

class Program {
public:
    /// Throws with the compiler's words when the sources are at fault.
    Program(std::string_view defines, std::string_view vertex, std::string_view fragment);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Color value) const { glUniform4fv(Find(uniform), 1, &value.r); }
    void Set(const char* uniform, const Mat4& value) const { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

    GLuint _name;
};

/// Something to draw on, with a depth buffer, whose finished picture is a texture.
class Surface {
public:
    void Resize(glm::ivec2 size, bool multisampled);
    void Bind() const;
    /// Makes what was drawn the finished picture.
    void Resolve() const;

    glm::ivec2 Size() const { return _size; }
    GLuint Resolved() const { return _plain; }
    GLuint Picture() const { return _picture; }

private:
    glm::ivec2 _size;
    bool _multisampled = false;
    TextureName _picture;
    Renderbuffer _samples;
    Renderbuffer _depth;
    Framebuffer _plain;
    Framebuffer _sampled;
};

}  // namespace Engine::Gl
