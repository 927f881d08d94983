#include "engine/window/GlWindow.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <SDL.h>

namespace Engine {
namespace {

constexpr const char* NoDisplayText = "There is no display to show the game on";

/// 540 by 960, or less on a small desktop.
Screen::Pixels StartingSize() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::clamp(desktop.h - 60, 320, 960) / 16 * 16;
    return {height / 16 * 9, height};
}

}  // namespace

GlWindow::GlWindow(Kind kind, const std::string& title) {
#ifdef __SANITIZE_ADDRESS__
    // The GL driver keeps memory that it never frees, and unloads itself before the leak check could name it. So a
    // process that draws has its leaks checked now, before the driver is loaded, and not again at its end.
    __lsan_do_leak_check();
#endif
    const bool visible = kind == Kind::Visible;
    if (!visible) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(NoDisplayText);

    // Finding no display, SDL falls back to one of these unasked.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (visible && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_ClearError();
        Fail(NoDisplayText);
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const Screen::Pixels size = visible ? StartingSize() : Screen::Pixels{16};
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("The display can't draw with OpenGL ES 3");
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

Screen::Pixels GlWindow::DrawableSize() const {
    Screen::Pixels size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void GlWindow::Fail(const std::string& what) {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw NoDisplay(reason.empty() ? what + "." : what + ": " + reason);
}

}  // namespace Engine
