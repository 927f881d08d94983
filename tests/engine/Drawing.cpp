// A scene is drawn and read back with no display, and drawing changes nothing in it.

#include <gtest/gtest.h>

#include "art/Parts.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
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

/// A ball over a floor in the sun, and a camera that can look at it or far away.
struct SunnyFloor {
    GlWindow context{GlWindow::Kind::Offscreen, "drawing"};
    Renderer renderer;
    Application application;
    SceneObject& root = World::Current().Root();
    SceneObject& camera = root.AddChild("Camera");

    SunnyFloor() {
        camera.Add<Camera>(CameraSetup{.backdrop = Backdrop::Color});
        Lighting::Current().sun = Art::AddSun(root);
        Lighting::Current().shadowDistance = 30;
        Art::Add(root, Art::Box{{300, 0.2f, 40}}, Palette::Cream).Object().SetPosition({100, -0.1f, 0});
        Art::Add(root, Art::Ball{1.5f}, Palette::Coral).Object().SetPosition({0, 2, 0});
        LookAtBall();
    }
    void LookAtBall() {
        camera.SetPosition({0, 9, -12});
        camera.LookAt({0, 0, 0});
    }
    void LookFarAway() {
        camera.SetPosition({100, 9, -12});
        camera.LookAt({100, 0, 0});
    }
    std::vector<Texel> Picture() {
        renderer.Draw();
        const TexturePtr picture = renderer.ReadBack();
        return {picture->Texels().begin(), picture->Texels().end()};
    }
};

// A picture drawn every frame may take its shadows from the frame before; they must still be those of its view.
TEST(Drawing, APictureThatFollowsAnotherHasTheShadowsOfItsOwnView) {
    SunnyFloor scene;
    scene.application.RunFrame();
    const std::vector<Texel> alone = scene.Picture();
    for (int frame = 0; frame < 3; ++frame) {
        scene.application.RunFrame();
        EXPECT_EQ(scene.Picture(), alone) << "A still view, picture " << frame;
    }

    scene.LookFarAway();
    scene.application.RunFrame();
    const std::vector<Texel> far = scene.Picture();
    scene.LookAtBall();
    scene.application.RunFrame();
    EXPECT_EQ(scene.Picture(), alone) << "The shadows of the view the camera jumped from";

    Lighting::Current().shadowDistance = 0;
    scene.application.RunFrame();
    EXPECT_NE(scene.Picture(), alone) << "The ball throws a shadow that shows";
}

TEST(Drawing, ACameraFromAfarHasShadowsWhereItsShadowsBegin) {
    SunnyFloor scene;
    scene.camera.SetPosition({0, 60, -80});
    scene.camera.LookAt({0, 0, 0});
    scene.camera.Get<Camera>().fieldOfView = 10;
    const auto picture = [&scene](float from, float reach) {
        scene.camera.Get<Camera>().shadowsFrom = from;
        Lighting::Current().shadowDistance = reach;
        scene.application.RunFrame();
        scene.application.RunFrame();  // Not the next frame's picture: its shadows are its own.
        return scene.Picture();
    };
    const std::vector<Texel> none = picture(0, 0);
    EXPECT_EQ(picture(0, 30), none) << "The shadows end before the ball";
    EXPECT_NE(picture(85, 30), none) << "They begin near it";
}

}  // namespace
