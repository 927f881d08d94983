#pragma once

#include <stdexcept>
#include <string>

#include "engine/render/Screen.h"

struct SDL_Window;

namespace Engine {

/// There is no display to open a window on, or it can't draw.
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An SDL window with a current OpenGL ES 3 context. It starts hidden: its owner shows it once it has a picture.
class GlWindow {
public:
    enum class Kind {
        Visible,    ///< Throws `NoDisplay` where nobody could see it.
        Offscreen,  ///< Needs no display.
    };

    GlWindow(Kind kind, const std::string& title);
    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return _window; }
    Screen::Pixels DrawableSize() const;

private:
    [[noreturn]] void Fail(const std::string& what);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Engine
