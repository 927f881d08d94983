// A scene is drawn and read back with no display, and drawing changes nothing in it.

#include <gtest/gtest.h>

#include "art/Parts.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/window/GlWindow.h"
#include "playtest/Playtest.h"

namespace {

TEST(Drawing, ASceneIsReadBackWithNoDisplayAndLeftAsItWas) {
    GlWindow context{GlWindow::Kind::Offscreen, "drawing"};
    Renderer renderer;
    Application application;
    SceneObject& root = World::Current().Root();
    SceneObject& camera = root.AddChild("Camera", {{0, 0, -6}});
    camera.Add<Camera>(CameraSetup{.backdrop = Backdrop::Color, .background = Palette::Sky});
    Art::Add(root, Art::Ball{1.5f}, Palette::Coral);
    application.RunFrame();

    const std::uint64_t before = Playtest::HashPoses(0);
    renderer.Draw();
    const TexturePtr picture = renderer.ReadBack();
    EXPECT_EQ(Playtest::HashPoses(0), before);

    const auto size = picture->GetSize();
    const Texel middle = picture->At(size.x / 2, size.y / 2);
    const Texel corner = picture->At(2, 2);
    EXPECT_EQ(corner, Texel::From(Palette::Sky));
    EXPECT_GT(middle.r, middle.b) << "The coral ball fills the middle";
    EXPECT_NE(middle, corner);
}

TEST(Drawing, ABoxChoosesItsDetailByItsRoundedEdgesWhateverItsProportions) {
    GlWindow context{GlWindow::Kind::Offscreen, "drawing"};
    Renderer renderer;
    Application application;
    SceneObject& root = World::Current().Root();
    root.AddChild("Camera", {{0, 0, -20}}).Add<Camera>(CameraSetup{.backdrop = Backdrop::Color});
    // Far off, its edges are too small on the screen to need the fine mesh, however square its sides are.
    Model& box = Art::Add(root, Art::Box{{2, 2, 2.2f}, 0.05f}, Palette::Coral);
    application.RunFrame();
    const int oblong = renderer.Draw().triangles;
    box.shape = Art::Box{{2, 2, 2}, 0.05f};
    const int square = renderer.Draw().triangles;
    EXPECT_GT(oblong, 0);
    EXPECT_EQ(square, oblong);
}

}  // namespace
