#pragma once

#include "engine/render/Renderer.h"
#include "engine/window/GlWindow.h"

/// Draws the running application with no display. Make it before the application, so that snapshots are drawn too.
class Photographer {
public:
    Engine::Renderer& GetRenderer() { return _renderer; }

    Engine::TexturePtr Take() {
        _renderer.Draw();
        return _renderer.ReadBack();
    }
    void Save(const std::filesystem::path& file) {
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        SavePng(*Take(), file);
    }

private:
    Engine::GlWindow _context{Engine::GlWindow::Kind::Offscreen, "playtest"};
    Engine::Renderer _renderer;
};
