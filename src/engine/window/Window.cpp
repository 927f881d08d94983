#include "engine/window/Window.h"

#include <SDL.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int MouseFinger = 0;
/// After a stall the game slows down for a moment and does not leap ahead.
constexpr int MostFramesAtOnce = 6;
/// The window waits this long at most for a picture with something in it, so that a slow start still shows.
constexpr double MostSecondsHidden = 4;

double Lap(Clock::time_point& since) {
    const auto now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(since, now)).count();
}

/// By the process's start, which comes before any of the engine's clocks.
double SecondsSinceLaunch() {
    std::ifstream stat{"/proc/self/stat"};
    std::string fields{std::istreambuf_iterator<char>{stat}, {}};
    std::istringstream rest{fields.substr(fields.rfind(')') + 2)};
    std::string field;
    for (int i = 3; i < 22 && rest >> field;) ++i;  // The 22nd field is the start, in clock ticks after boot.
    unsigned long long started = 0;
    rest >> started;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - double(started) / double(sysconf(_SC_CLK_TCK));
}

/// Starts a program with those words, which ends with this one, however this one ends.
pid_t StartOwnedProgram(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(126);  // Already gone.
    execvp(argv[0], argv.data());
    _exit(127);
}

/// Shows a notice with the desktop's own dialog tool, if it has one, and waits for it to be answered, or for the
/// program to be asked to end, which closes it. The words go to the tool as they are, never through a shell.
bool AskDialogTool(const std::string& title, const std::string& text) {
    const std::vector<std::vector<std::string>> tools{
        {"zenity", "--info", "--no-markup", "--title", title, "--text", text},
        {"kdialog", "--title", title, "--msgbox", text},
    };
    for (const std::vector<std::string>& words : tools) {
        const pid_t child = StartOwnedProgram(words);
        if (child < 0) continue;
        int status = 0;
        pid_t ended = 0;
        while ((ended = waitpid(child, &status, WNOHANG)) == 0) {
            SDL_PumpEvents();
            if (SDL_HasEvent(SDL_QUIT)) {  // SIGTERM and SIGINT arrive as this.
                kill(child, SIGTERM);
                waitpid(child, &status, 0);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds{50});
        }
        if (ended != child) continue;
        // A tool that could not be started ends with 127; any other end means it was shown and answered.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 127) return true;
    }
    return false;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    constexpr SDL_Keycode Codes[] = {SDLK_SPACE, SDLK_ESCAPE, SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
    const auto* code = std::ranges::find(Codes, event.keysym.sym);
    if (code != std::end(Codes) && !event.repeat) Input::SetKey(Key(code - Codes), event.state == SDL_PRESSED);
}

}  // namespace

Window::Window(const std::string& title) : _window(GlWindow::Kind::Visible, title) {
    SDL_SetWindowMinimumSize(_window.Handle(), 90, 160);
    SDL_GL_SetSwapInterval(1);
}

void Window::ShowNotice(const std::string& title, const std::string& text) {
    SDL_HideWindow(_window.Handle());
    if (AskDialogTool(title, text)) return;
    // The library's own box keeps its own loop, which never hears a request to end: the request ends the program.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    // A failure is only in its return, and what it would have said is on the console already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

void Window::Run(Application& application) {
    Screen::SetQuality(_renderer.IsSoftware() ? Screen::Quality::Medium : Screen::Quality::High);
    Screen::Control::SetNativeResolution(FitScreen(_window.DrawableSize()));
    Haptics::Pulsed.Add(this, &Window::Rumble);
    Haptics::Stopped.Add(this, [this] { Rumble({.intensity = 0}); });

    auto lastCount = Clock::now();
    auto lastPicture = lastCount;
    double owed = Time::Step;
    for (bool first = true; _open;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Handle(event);
        if (!_focused || _minimised) {
            application.SetFocused(false);
            while (_open && (!_focused || _minimised) && SDL_WaitEvent(&event)) {
                Handle(event);
                if (event.type == SDL_WINDOWEVENT && !_minimised) Draw();
            }
            Time::Control::Skip(Lap(lastCount));
            lastPicture = lastCount;
            if (_open) application.SetFocused(true);
            continue;
        }

        owed = std::min(owed + Lap(lastCount), double{MostFramesAtOnce * Time::Step});
        // A frame that is nearly due runs now, or a 60 Hz display would see none and then two.
        const int frames = int(owed / Time::Step + 0.15);
        if (frames == 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(Time::Step * 0.9 - owed));
            continue;
        }
        owed -= frames * double{Time::Step};
        application.RunFrames(frames);
        if (!Draw()) continue;
        Screen::Presented()(float(Lap(lastPicture)));
        // Looking for game pads can be slow, so it waits until there is something to see.
        if (std::exchange(first, false)) {
            Log::Info("The first picture is shown {:.0f} ms after launch", SecondsSinceLaunch() * 1000);
            SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        }
    }
}

bool Window::Draw() {
    const Screen::Pixels size = _window.DrawableSize();
    Screen::Control::SetNativeResolution(FitScreen(size));
    const DrawStats drawn = _renderer.Draw();
    if (!_shown) {
        // A start-up scene that only clears the screen would show a person a flat colour; the window waits for the
        // game's first picture.
        if (drawn.drawCalls == 0 && SecondsSinceLaunch() < MostSecondsHidden) return false;
        SDL_ShowWindow(_window.Handle());
        _shown = true;
    }
    _renderer.Present(size);
    SDL_GL_SwapWindow(_window.Handle());
    return true;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _open = false; break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleTouch(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_JOYDEVICEADDED: SDL_JoystickOpen(event.jdevice.which); break;
        default: break;
    }
}

void Window::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: _minimised = false; break;
        default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.Handle(), &size.x, &size.y);
    if (event.type == SDL_MOUSEMOTION) {
        if (_mouseDown) Input::Move(MouseFinger, ToScreen(Vec2{event.motion.x, event.motion.y} / Vec2{size}));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        _mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        (_mouseDown ? Input::Press : Input::Release)(MouseFinger,
                                                     ToScreen(Vec2{event.button.x, event.button.y} / Vec2{size}));
    }
}

void Window::HandleTouch(const SDL_Event& event) {
    const bool down = event.type == SDL_FINGERDOWN;
    auto touch =
        std::find(_touches.begin(), _touches.end(), down ? std::nullopt : std::optional{event.tfinger.fingerId});
    if (touch == _touches.end() && !down) return;
    if (touch == _touches.end()) touch = _touches.emplace(touch);
    *touch = event.type == SDL_FINGERUP ? std::nullopt : std::optional{event.tfinger.fingerId};

    const auto report = down ? Input::Press : event.type == SDL_FINGERUP ? Input::Release : Input::Move;
    report(int(touch - _touches.begin()) + 1, ToScreen({event.tfinger.x, event.tfinger.y}));
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    const Screen::Pixels size = _window.DrawableSize();
    const Vec2 fromCentre = Vec2{fraction.x - 0.5f, 0.5f - fraction.y} * Vec2{size} / Vec2{FitScreen(size)};
    return (fromCentre + 0.5f) * Screen::Size;
}

void Window::Rumble(const HapticPulse& pulse) {
    const auto motor = [&](float share) { return Uint16(Clamp01(pulse.intensity * share) * 65535); };
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
            SDL_JoystickRumble(pad, motor(1 - pulse.sharpness), motor(pulse.sharpness), Uint32(pulse.seconds * 1000));
        }
    }
}

}  // namespace Engine
