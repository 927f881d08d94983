// Painting runs with no GL context: brushes leave unbroken strokes, and counters keep their count without rescanning.

#include <gtest/gtest.h>

#include "art/Parts.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/Painters.h"

namespace {

// Red tells ink from the white sheet: it falls from 255 to 0, while blue drops only to about half.
const Color Ink{0, 0, 0.5f, 1};

/// A 2 × 2 sheet on the ground whose top shows a 64 × 64 paintable picture: 32 texels to a unit.
struct Sheet {
    Application application;
    SceneObject& root = World::Current().Root();
    SceneObject& sheet = root.AddChild("Sheet");
    PaintableTexture& paintable;

    // The paintable is made before the model, whose material shows the paintable's texture.
    explicit Sheet(PaintableSetup setup = {.size = {64, 64}, .clear = {1, 1, 1, 1}})
        : paintable(sheet.Add<PaintableTexture>(setup)) {
        sheet.Add<Model>(Art::Sheet{{2, 2}},
                         Material{{}, Pattern::Picture(paintable.GetTexture(), {2, 2}, Pattern::Side::Top)});
    }

    // World x and z map to texels as (position + 1) × 32, so x = -0.5 is column 16 and z = 0.25 is
    // row 40. The low limit on red leaves out the faint rim of a soft dab.
    bool Painted(int x, int y) const {
        return paintable.GetTexture()->At(x, y).b > 100 && paintable.GetTexture()->At(x, y).r < 50;
    }

    /// A brute-force count of what a counter should say.
    int Differing(const TexturePtr& reference, const TexturePtr& mask) const {
        // The size is fixed at 64 × 64, so the sheet, reference and mask must all have it. A texel
        // counts when at least one of its three colours is off by more than 26, about a tenth of
        // the range; without a mask the whole picture is counted.
        int count = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                if (mask && mask->At(x, y).a < 128) continue;
                const Texel a = paintable.GetTexture()->At(x, y), b = reference->At(x, y);
                if (std::abs(a.r - b.r) > 26 || std::abs(a.g - b.g) > 26 || std::abs(a.b - b.b) > 26) ++count;
            }
        }
        return count;
    }
};

TEST(Painting, AProximityBrushLeavesNoGapHoweverFarItMovesInAFrame) {
    Sheet rig;
    SceneObject& tip = rig.root.AddChild("Tip", {{-0.9f, 0.02f, 0}});
    tip.Add<ProximityPainter>({.paintables = {rig.paintable}, .brush = {.radius = 0.05f, .color = Ink}});
    // Lays the stroke's first point at column 3; the next frame needs it to draw a line from.
    rig.application.RunFrame();
    tip.SetPosition({0.9f, 0.02f, 0});  // 58 texels in one frame, with a brush 1.6 texels wide.
    rig.application.RunFrame();

    // The stroke runs from column 3.2 to 60.8, so these columns lie inside both of its ends.
    for (int x = 4; x < 60; ++x) EXPECT_TRUE(rig.Painted(x, 32)) << "column " << x;
    EXPECT_FALSE(rig.Painted(32, 40)) << "Nothing beside the stroke";

    // This is over texel (32, 51), but half a unit above the sheet.
    tip.SetPosition({0.0f, 0.5f, 0.6f});  // Beyond its reach of the surface.
    rig.application.RunFrame();
    EXPECT_FALSE(rig.Painted(32, 51));
}

TEST(Painting, ADisabledBrushOrSurfaceEndsTheStroke) {
    Sheet rig;
    SceneObject& tip = rig.root.AddChild("Tip", {{-0.5f, 0, -0.5f}});
    auto& painter =
        tip.Add<ProximityPainter>({.paintables = {rig.paintable}, .brush = {.radius = 0.05f, .color = Ink}});
    rig.application.RunFrame();
    painter.SetEnabled(false);
    // Moved from texel (16, 16) to (48, 16) while the brush is off, so a line kept up across the
    // pause would cross column 32.
    tip.SetPosition({0.5f, 0, -0.5f});
    rig.application.RunFrame();
    painter.SetEnabled(true);
    rig.application.RunFrame();
    EXPECT_TRUE(rig.Painted(16, 16) && rig.Painted(48, 16));
    EXPECT_FALSE(rig.Painted(32, 16)) << "No line joins the stroke before the pause to the one after";

    // Now the brush stays on and the surface is off: nothing may land at texel (48, 48) below the
    // tip.
    rig.paintable.SetEnabled(false);
    tip.SetPosition({0.5f, 0, 0.5f});
    rig.application.RunFrame();
    EXPECT_FALSE(rig.Painted(48, 48));
}

TEST(Painting, DashesBreakAStrokeAtTheirSpacing) {
    Sheet rig;
    SceneObject& tip = rig.root.AddChild("Tip", {{-0.9f, 0, 0}});
    tip.Add<ProximityPainter>(
        {.paintables = {rig.paintable}, .brush = {.radius = 0.02f, .color = Ink, .dash = 0.25f, .gap = 0.25f}});
    rig.application.RunFrame();
    tip.SetPosition({0.9f, 0, 0});
    rig.application.RunFrame();
    int switches = 0;
    // Counts the edges between dash and gap. The columns span about 1.75 units, which at one edge
    // every 0.25 makes 7; the limits allow one more or less for where the ends fall.
    for (int x = 4; x < 60; ++x) switches += rig.Painted(x, 32) != rig.Painted(x + 1, 32);
    EXPECT_GE(switches, 6) << "1.8 units of dashes and gaps of 0.25";
    EXPECT_LE(switches, 8);
}

TEST(Painting, TheCounterFollowsEveryDabWithinItsMaskAndAClearing) {
    const TexturePtr mask = std::make_shared<Texture>(Texture::Size{64, 64});
    const auto texels = mask->Edit();
    for (int y = 0; y < 64; ++y) {
        // Opaque texels are the ones that count: columns 32 to 63, half of the picture, which
        // gives the total of 64 × 32 below.
        for (int x = 32; x < 64; ++x) texels[std::size_t(y * 64 + x)] = {255, 255, 255, 255};
    }
    Sheet rig;
    auto& counter = rig.sheet.Add<ChangeCounter>({.paintable = rig.paintable, .mask = mask});
    int updates = 0;
    counter.Updated.Add(&counter, [&updates] { ++updates; });
    // Lands at about texel (6, 13) with a radius of 3.2 texels, well clear of the mask's edge at
    // column 32.
    SceneObject& tip = rig.root.AddChild("Tip", {{-0.8f, 0, -0.6f}});
    tip.Add<ProximityPainter>(
        {.paintables = {rig.paintable}, .brush = {.radius = 0.1f, .color = Ink, .softness = 0.5f}});
    rig.application.RunFrame();
    EXPECT_EQ(counter.Total(), 64 * 32);
    EXPECT_EQ(counter.Count(), 0) << "The left half is outside the mask";

    // Equal to the cleared sheet, so the brute-force count sees just what has been painted since.
    const TexturePtr start = std::make_shared<Texture>(Texture::Size{64, 64});
    std::ranges::fill(start->Edit(), Texel{255, 255, 255, 255});
    // All three points lie in the masked half, but the first stroke comes in from the unmasked
    // left, so just a part of it may count. The soft rim tests the limit of 26 as well.
    for (const Vec3 point : {Vec3{0.8f, 0, -0.6f}, Vec3{0.2f, 0, 0.7f}, Vec3{0.6f, 0, 0.1f}}) {
        tip.SetPosition(point);
        rig.application.RunFrame();
        EXPECT_EQ(counter.Count(), rig.Differing(start, mask));
    }
    EXPECT_GT(counter.Count(), 100);
    // With the brush gone the count stands still, and three idle frames must bring no further
    // update.
    tip.SetActive(false);
    rig.application.RunFrames(3);
    EXPECT_EQ(updates, 3) << "One for each frame that changed the count";

    // The count drops at once, before a frame has run, while the update is still reported once
    // over the next two frames.
    rig.paintable.Clear();
    EXPECT_EQ(counter.Count(), 0);
    rig.application.RunFrames(2);
    EXPECT_EQ(updates, 4);
}

TEST(Painting, AFingerPaintsWhatIsUnderItThroughTheCamera) {
    Sheet rig;
    SceneObject& eye = rig.root.AddChild("Camera", {{0, 5, 0}});
    eye.SetLocalEuler({90, 0, 0});
    auto& camera = eye.Add<Camera>();
    rig.root.AddChild("Painter").Add<ScreenPainter>(
        {.camera = camera, .paintables = {rig.paintable}, .brush = {.radius = 0.05f, .color = Ink}});
    // These points lie over texels (16, 40) and (48, 40).
    const Vec3 left = camera.WorldToScreen({-0.5f, 0, 0.25f}), right = camera.WorldToScreen({0.5f, 0, 0.25f});
    // Frames run between press, move and release so that the painter meets each state of the
    // finger in turn.
    Input::Press(0, Vec2{left});
    rig.application.RunFrames(2);
    Input::Move(0, Vec2{right});
    rig.application.RunFrames(2);
    Input::Release(0, Vec2{right});
    rig.application.RunFrames(2);
    for (int x = 16; x <= 48; ++x) EXPECT_TRUE(rig.Painted(x, 40)) << "column " << x;
    // Row 24 mirrors row 40 about the middle, so a picture painted upside down would show here.
    EXPECT_FALSE(rig.Painted(32, 24));
}

TEST(Painting, AFingerAlreadyDownWhenAScreenPainterIsEnabledPaintsOnlyAfterItIsPutDownAgain) {
    Sheet rig;
    SceneObject& eye = rig.root.AddChild("Camera", {{0, 5, 0}});
    eye.SetLocalEuler({90, 0, 0});
    auto& camera = eye.Add<Camera>();
    auto& painter = rig.root.AddChild("Painter").Add<ScreenPainter>(
        {.camera = camera, .paintables = {rig.paintable}, .brush = {.radius = 0.05f, .color = Ink}});
    // Switched off before the press, so the finger goes down unseen by the painter.
    painter.SetEnabled(false);
    const Vec2 at{camera.WorldToScreen({0, 0, 0.25f})};
    Input::Press(0, at);
    rig.application.RunFrames(2);
    painter.SetEnabled(true);
    rig.application.RunFrames(2);
    EXPECT_FALSE(rig.Painted(32, 40)) << "A stroke begun before";
    Input::Release(0, at);
    rig.application.RunFrames(2);
    Input::Press(0, at);
    rig.application.RunFrames(2);
    EXPECT_TRUE(rig.Painted(32, 40));
}

TEST(Painting, AWrappedPictureIsPaintedWhereABrushTouchesACurvedSurface) {
    Application application;
    SceneObject& ball = World::Current().Root().AddChild("Pumpkin", {{0, 1, 0}});
    auto& paintable = ball.Add<PaintableTexture>({.size = {128, 64}, .clear = {1, 1, 1, 1}});
    ball.Add<Model>(Art::Ball{1},
                    Material{{}, Pattern::Picture(paintable.GetTexture(), {1, 1}, Pattern::Side::Wrapped)});
    auto& counter = ball.Add<ChangeCounter>({.paintable = paintable});
    // The ball has radius 1, so the tip hovers 0.02 off its surface, inside the reach of 0.05.
    SceneObject& tip = World::Current().Root().AddChild("Tip", {{0, 1, -1.02f}});
    tip.Add<ProximityPainter>({.paintables = {paintable}, .brush = {.radius = 0.1f, .color = Ink}, .reach = 0.05f});
    application.RunFrame();
    const int touched = counter.Count();
    EXPECT_GT(touched, 10);
    // Of 128 × 64 = 8192 texels, 400 is under a twentieth: a dab, not a flood over the picture.
    EXPECT_LT(touched, 400);

    // Half a unit off the surface. This frame out of reach also parts the first stroke from the
    // one that follows a quarter turn round.
    tip.SetPosition({0, 1, -1.5f});
    application.RunFrame();
    EXPECT_EQ(counter.Count(), touched) << "Out of reach";
    tip.SetPosition({-1.02f, 1, 0});
    application.RunFrame();
    EXPECT_GT(counter.Count(), touched + 10) << "A fresh stroke on another side of the ball";
}

TEST(Painting, APictureCastOnACurvedSideIsPaintedOnTheSurfaceItselfAndOnlyFromThatSide) {
    // A ball whose side toward -z shows a 64 × 64 picture two units across: 32 texels to a unit.
    Application application;
    SceneObject& root = World::Current().Root();
    SceneObject& ball = root.AddChild("Pumpkin");
    auto& paintable = ball.Add<PaintableTexture>({.size = {64, 64}, .clear = {1, 1, 1, 1}, .curved = true});
    ball.Add<Model>(Art::Ball{1}, Material{{}, Pattern::Picture(paintable.GetTexture(), {2, 2}, Pattern::Side::Back)});
    auto& counter = ball.Add<ChangeCounter>({.paintable = paintable});
    const auto painted = [&](int x, int y) { return paintable.GetTexture()->At(x, y).r < 50; };

    // Seen at a slant, the point (0.6, 0, -0.8) lies over texel (51, 32); the flat face at z = -1 would put the
    // same finger over texel 56.
    const Vec3 surface{0.6f, 0, -0.8f};
    // The eye stands at (3, 0, -4) and looks at the centre, so its line meets the ball at the
    // surface point. Carried on to the plane z = -1, that line would cross at x = 0.6 / 0.8 =
    // 0.75, which is column 56. The brush is about one texel in radius, so the two can't be
    // confused.
    SceneObject& eye = root.AddChild("Camera", {surface * 5.0f});
    eye.LookAt({0, 0, 0});
    auto& camera = eye.Add<Camera>();
    root.AddChild("Painter").Add<ScreenPainter>(
        {.camera = camera, .paintables = {paintable}, .brush = {.radius = 0.03f, .color = Ink}});
    Input::Press(0, Vec2{camera.WorldToScreen(surface)});
    application.RunFrames(2);
    Input::Release(0, Vec2{camera.WorldToScreen(surface)});
    application.RunFrames(2);
    EXPECT_TRUE(painted(51, 32));
    EXPECT_FALSE(painted(56, 32));

    // A brush near the surface where it has turned well away from the face paints; one further off does not.
    const int before = counter.Count();
    // Here the ball lies at z of about -0.42, some 0.58 behind the flat face, so a reach measured
    // from that face would miss it. The tip itself is 0.03 off the surface.
    const Vec3 side = Normalized(Vec3{0.9f, 0.1f, -0.42f});
    SceneObject& tip = root.AddChild("Tip", {side * 1.03f});
    auto& brush = tip.Add<ProximityPainter>(
        {.paintables = {paintable}, .brush = {.radius = 0.05f, .color = Ink}, .reach = 0.05f});
    application.RunFrame();
    EXPECT_GT(counter.Count(), before);
    const int touched = counter.Count();
    // Switched off and on round the move, so that the new place is judged by itself and not as the
    // end of a stroke from the old one.
    brush.SetEnabled(false);
    // About 1.27 from the centre, so 0.27 off the surface against a reach of 0.05.
    tip.SetPosition(side * 1.2f + Vec3{0, 0.3f, 0});
    brush.SetEnabled(true);
    application.RunFrame();
    EXPECT_EQ(counter.Count(), touched) << "Out of reach";

    // From behind, the finger meets nothing of the picture.
    eye.SetPosition({0, 0, 5});
    eye.LookAt({0, 0, 0});
    // Leaves the finger as the one thing that could still change the count.
    brush.SetEnabled(false);
    Input::Press(0, Vec2{camera.WorldToScreen({0, 0.3f, 1})});
    application.RunFrames(2);
    Input::Release(0, Vec2{camera.WorldToScreen({0, 0.3f, 1})});
    application.RunFrames(2);
    EXPECT_EQ(counter.Count(), touched);
}

}  // namespace
