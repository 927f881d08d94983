#pragma once

#include <optional>
#include <vector>

#include "engine/Application.h"
#include "engine/input/Haptics.h"
#include "engine/render/Renderer.h"
#include "engine/window/GlWindow.h"

union SDL_Event;

namespace Engine {

/// The window that a person plays in: it turns the mouse and touches into fingers, and runs the frames in real time.
class Window final : public Tracked {
public:
    explicit Window(const std::string& title);

    /// Returns when the window is closed or the program is asked to end.
    void Run(Application& application);
    /// Tells a person who started the game from a menu, where no console shows, why it ends: the window goes and a
    /// box with one button takes its place, until it is pressed or closed. Where no box can be shown it returns at
    /// once.
    void ShowNotice(const std::string& title, const std::string& text);

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    /// From a fraction of the window, counted from its top left, to logical pixels.
    Vec2 ToScreen(Vec2 fraction) const;
    /// Draws and shows a picture, unless the window is still waiting for one with something in it.
    bool Draw();
    void Rumble(const HapticPulse& pulse);

    GlWindow _window;
    Renderer _renderer;
    std::vector<std::optional<std::int64_t>> _touches;  ///< The system's name of each finger, by our id less 1.
    bool _shown = false;
    bool _open = true;
    bool _focused = true;
    bool _minimised = false;
    bool _mouseDown = false;
};

}  // namespace Engine
