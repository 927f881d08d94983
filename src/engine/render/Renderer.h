#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace Engine {

class Camera;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the running launch's views with OpenGL ES 3, and changes nothing in them. It needs a current GL context.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// The one that exists, or null when this run draws nothing.
    static Renderer* Current();

    /// Draws every view at the screen's resolution and quality.
    DrawStats Draw();
    /// Stretches the last picture into the middle of a window of that size.
    void Present(Screen::Pixels windowSize);
    void DrawToTarget(const Camera& camera);
    /// Waits until the picture is complete, for timing it.
    void Finish();

    /// The last picture, or what a camera drew into `target`.
    TexturePtr ReadBack();
    TexturePtr ReadBack(const Texture& target);

    /// Whether the processor does the drawing, there being no GPU.
    bool IsSoftware() const;

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

/// The largest picture of the screen's proportions that fits a window.
Screen::Pixels FitScreen(Screen::Pixels windowSize);
/// Throws when the file can't be written.
void SavePng(const Texture& picture, const std::filesystem::path& file);

}  // namespace Engine
