/*
 * Draws the collected views into an off-screen surface, which is later stretched into the window.
 * `Draw` first serves the cameras that have a target texture, then lays the other views over each
 * other in their collected order. `Present` and the plain `ReadBack` take the surface's resolved
 * picture, so they show what the last `Draw` left there.
 */
#include "engine/render/Renderer.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/ScenePass.h"

namespace Engine {
namespace {

constexpr Color Bars = Color::Hex(0x2B2140);

Renderer* current = nullptr;

void Clear(Color color) {
    // Colours are stored multiplied by their opacity, so the clear colour must be too.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

TexturePtr Read(Gl::Surface& surface) {
    auto picture = std::make_shared<Texture>(surface.Size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.Resolved());
    glReadPixels(0, 0, surface.Size().x, surface.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, picture->Edit().data());
    return picture;
}

}  // namespace

struct Renderer::Parts {
    // Stays the first member: members are built in the order they are declared, and both passes
    // take the device when they are built.
    Gl::Device device;
    Gl::ScenePass scene{device};
    Gl::QuadPass quads{device};
    Gl::Surface screen;
    std::vector<View*> views;

    void DrawCamera(const Camera& camera, Gl::Surface& surface) {
        const bool depthsCleared = scene.Draw(camera, surface);
        quads.DrawWorld(camera, depthsCleared);
    }
};

Renderer::Renderer() : _parts(std::make_unique<Parts>()) { current = this; }
Renderer::~Renderer() { current = nullptr; }
Renderer* Renderer::Current() { return current; }

DrawStats Renderer::Draw() {
    auto& [device, scene, quads, screen, views] = *_parts;
    device.BeginPicture();
    View::Collect(views);
    // Nothing below the topmost camera that fills the screen can be seen.
    std::size_t firstSeen = 0;
    bool filled = false;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const auto* camera = dynamic_cast<const Camera*>(views[i]);
        // Targets are drawn in this first round, before any view of the screen, so that a view
        // showing such a texture gets this frame's picture. They are drawn even when their camera
        // comes before `firstSeen`.
        if (camera && camera->target) DrawToTarget(*camera);
        if (camera && !camera->target && camera->backdrop != Backdrop::Nothing) {
            // Later views lie on top, so the last match wins: with backdrops at views 0 and 2,
            // drawing starts at 2.
            firstSeen = i;
            filled = true;
        }
    }

    screen.Resize(Screen::Resolution(), Screen::GetQuality() == Screen::Quality::High);
    screen.Bind();
    if (!filled) Clear(Bars);  // Otherwise a camera's background or sky covers every pixel.
    for (std::size_t i = firstSeen; i < views.size(); ++i) {
        const auto* camera = dynamic_cast<const Camera*>(views[i]);
        if (!camera) quads.DrawScreen(views[i]->Object());
        if (camera && !camera->target) _parts->DrawCamera(*camera, screen);
    }
    screen.Resolve();
    return device.stats;
}

void Renderer::DrawToTarget(const Camera& camera) {
    Gl::Surface& surface = _parts->device.SurfaceOf(*camera.target);
    surface.Bind();
    // Starts fully transparent, so that the texture stays clear wherever the camera draws nothing.
    Clear({0, 0, 0, 0});
    _parts->DrawCamera(camera, surface);
    surface.Resolve();
}

void Renderer::Present(Screen::Pixels windowSize) {
    const Screen::Pixels from = _parts->screen.Size();
    const Screen::Pixels to = FitScreen(windowSize);
    // Half of the spare room goes before the picture. A 2160 by 1920 window holds a picture of
    // 1080 by 1920, whose corner is at (540, 0).
    const Screen::Pixels corner = (windowSize - to) / 2;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _parts->screen.Resolved());
    if (to != windowSize) Clear(Bars);
    // Equal sizes copy pixel for pixel; other sizes are blended to hide the stretching.
    glBlitFramebuffer(0, 0, from.x, from.y, corner.x, corner.y, corner.x + to.x, corner.y + to.y, GL_COLOR_BUFFER_BIT,
                      from == to ? GL_NEAREST : GL_LINEAR);
}

void Renderer::Finish() { glFinish(); }
TexturePtr Renderer::ReadBack() { return Read(_parts->screen); }
TexturePtr Renderer::ReadBack(const Texture& target) { return Read(_parts->device.SurfaceOf(target)); }

bool Renderer::IsSoftware() const { return _parts->device.IsSoftware(); }

Screen::Pixels FitScreen(Screen::Pixels windowSize) {
    // The tighter axis decides the scale, so neither side overflows. The floor of 1 keeps a size
    // to draw at when the window has shrunk to nothing.
    const Vec2 room = Vec2{windowSize} / Screen::Size;
    return glm::max(Screen::Pixels{glm::round(Screen::Size * std::min(room.x, room.y))}, 1);
}

}  // namespace Engine
