// Draws the game's icon, the player's peg on a rounded sky tile, with the game's own renderer and no display.
//   draw-icon FOLDER SIZE...   writes FOLDER/SIZExSIZE/apps/toybox-trials.png for each size

#include <charconv>
#include <cstdio>

#include "art/Peg.h"
#include "engine/render/Renderer.h"
#include "engine/window/GlWindow.h"

namespace {

/// The share of the tile's side that its corners round off.
constexpr float CornerShare = 0.2f;
/// How much is shown, about what height: the whole peg with a margin.
constexpr float Span = 2.75f;
constexpr float Middle = 1.1f;

/// How much of a pixel at (x, y) of a side × side picture lies inside the rounded tile.
float TileCover(int x, int y, int side) {
    const float half = float(side) / 2;
    const float radius = CornerShare * float(side);
    const Vec2 fromMiddle = glm::abs(Vec2{float(x) + 0.5f, float(y) + 0.5f} - half);
    const Vec2 intoCorner = glm::max(fromMiddle - (half - radius), 0.0f);
    return std::clamp(radius - glm::length(intoCorner) + 0.5f, 0.0f, 1.0f);
}

/// Lays the peg, drawn on nothing with its colours multiplied by their opacity, over the tile, and keeps
/// the colours whole as a PNG expects.
TexturePtr Compose(const Texture& peg) {
    const int side = peg.GetSize().x;
    auto icon = std::make_shared<Texture>(peg.GetSize());
    std::span<Texel> out = icon->Edit();
    for (int y = 0; y < side; ++y) {
        // The bottom row comes first; the tile is lighter at its top.
        const Color tile = Mix(Palette::Sky, Palette::Lighter(Palette::Sky, 0.45f), float(y) / float(side - 1));
        for (int x = 0; x < side; ++x) {
            const Color front = peg.At(x, y).ToColor();
            const float back = TileCover(x, y, side) * (1 - front.a);
            const float alpha = front.a + back;
            const auto whole = [&](float peg, float tile) { return alpha > 0 ? (peg + tile * back) / alpha : 0; };
            out[std::size_t(y * side + x)] =
                Texel::From({whole(front.r, tile.r), whole(front.g, tile.g), whole(front.b, tile.b), alpha});
        }
    }
    return icon;
}

void DrawIcons(const std::filesystem::path& folder, const std::vector<int>& sides) {
    GlWindow context{GlWindow::Kind::Offscreen, "icon"};
    Renderer renderer;
    Screen::SetQuality(Screen::Quality::High);
    Application application;
    SceneObject& root = World::Current().Root();
    Art::AddPeg(root, "Player", Art::PegLook::Player(), {{}, {0, 200, 0}});

    constexpr float FieldOfView = 20;
    const float distance = Span / 2 / std::tan(Radians(FieldOfView) / 2);
    const Pose place{{0, Middle + distance * std::tan(Radians(8)), -distance}, {8, 0, 0}};
    std::vector<std::pair<TexturePtr, Camera*>> shots;
    for (const int side : sides) {
        const TexturePtr picture = Texture::Target({side, side});
        Camera& camera = root.AddChild("Camera", place)
                             .Add<Camera>({.fieldOfView = FieldOfView,
                                           .farClip = 2 * distance,
                                           .backdrop = Backdrop::Nothing,
                                           .ownLight = true,
                                           .target = picture});
        shots.emplace_back(picture, &camera);
    }
    application.RunFrames(2);

    for (const auto& [picture, camera] : shots) {
        renderer.DrawToTarget(*camera);
        const int side = picture->GetSize().x;
        const auto file = folder / fmt::format("{0}x{0}", side) / "apps" / "toybox-trials.png";
        std::filesystem::create_directories(file.parent_path());
        SavePng(*Compose(*renderer.ReadBack(*picture)), file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sides;
    for (int i = 2; i < argc; ++i) {
        const std::string_view text = argv[i];
        int side = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), side).ec != std::errc{} || side < 16) {
            std::fprintf(stderr, "A size is a number of pixels from 16 up, not \"%s\"\n", argv[i]);
            return 2;
        }
        sides.push_back(side);
    }
    if (argc < 3) {
        std::fprintf(stderr, "Usage: draw-icon FOLDER SIZE...\n");
        return 2;
    }
    try {
        DrawIcons(argv[1], sides);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The icon can't be drawn: %s\n", error.what());
        return 1;
    }
}
