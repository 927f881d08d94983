/*
 * Checks how picture rate and screen shape change the display settings. Picture times are fed in
 * by calling Screen::Presented directly, so any rate can be played without waiting for it; the
 * optimizer turns the samples into a resolution when ResolutionSet is called. The ratio fixer uses
 * no samples and is simply run on given screen sizes.
 */
#include <gtest/gtest.h>

#include "framework/utilities/ResolutionOptimizer.h"
#include "framework/utilities/ScreenRatioFixer.h"
#include "playtest/Playtest.h"

namespace {

using Utilities::ResolutionOptimizer;

/// Ten seconds of pictures shown at that rate: the first sample may still hold the rate before.
void ShowAt(float framesASecond) {
    // The call takes the seconds that one picture lasted. At 45 a second that is 450 calls of
    // 1/45.
    for (int frame = 0; frame < int(framesASecond * 10); ++frame) Screen::Presented()(1 / framesASecond);
}

TEST(ResolutionOptimizer, GoesDownToTheFrameRateThatWasMetAndNeverBackUp) {
    Playtest game{MiniGameTypes::RedLightGreenLight};
    auto& optimizer = game.Get<ResolutionOptimizer>();
    const Screen::Pixels native = Screen::NativeResolution();

    optimizer.ResolutionSet();
    EXPECT_EQ(Screen::Resolution(), native) << "With no sample the resolution stays";

    ShowAt(60);
    optimizer.ResolutionSet();
    EXPECT_EQ(Screen::Resolution(), native);

    ShowAt(45);
    optimizer.ResolutionSet();
    // 45 of 60 pictures a second is 0.75, and the width shrinks by the same ratio. The margin
    // leaves room for a sample that still mixes in the earlier rate.
    EXPECT_NEAR(ResolutionOptimizer::CurrentSetRatio(), 0.75f, 0.03f);
    EXPECT_NEAR(float(Screen::Resolution().x), 0.75f * float(native.x), 0.03f * float(native.x));

    ShowAt(72);  // 0.9 of the target at the present ratio.
    optimizer.ResolutionSet();
    // That 0.9 is 72 / (60 / 0.75). It is above the ratio already set, and the ratio must not rise
    // to it.
    EXPECT_NEAR(ResolutionOptimizer::CurrentSetRatio(), 0.75f, 0.03f);
}

TEST(ResolutionOptimizer, SamplesOnlyWhileALevelRuns) {
    Playtest game{MiniGameTypes::RedLightGreenLight};
    auto& optimizer = game.Get<ResolutionOptimizer>();
    EXPECT_TRUE(optimizer.IsEnabled());
    EXPECT_EQ(game.Play(Bot::win), Outcome::Won);
    // Winning the level ends the sampling, so the component has switched itself off or been
    // switched off by then.
    EXPECT_FALSE(optimizer.IsEnabled());
}

TEST(FPSDisplay, DropsTheQualityOnceWhenTheGameStartsSlowlyWithItsTextsHidden) {
    for (const float framesASecond : {60.0f, 15.0f}) {
        Playtest game{MiniGameTypes::RedLightGreenLight};
        Screen::SetQuality(Screen::Quality::High);
        for (int step = 0; step < 90; ++step) {
            // One picture time for each tenth of a second of play: the rate being reported does
            // not depend on how fast the game is stepped, and 90 steps make 9 seconds.
            Screen::Presented()(1 / framesASecond);
            game.RunFor(0.1f);
        }
        EXPECT_EQ(Screen::GetQuality(), framesASecond < 23 ? Screen::Quality::Low : Screen::Quality::High)
            << framesASecond << " frames a second";
    }
}

}  // namespace

namespace {

TEST(ScreenRatioFixer, PlacesTheCameraForTheScreensClassAndFallsBackToTheDefault) {
    Application application;
    SceneObject& camera = World::Current().Root().AddChild("Camera");
    camera.Add<Camera>();
    auto& fixer = camera.Add<ScreenRatioFixer>(std::vector<DeviceScreenConfigures>{
        {IphoneAspectRatios::Default, {0, 5, -10}, 50}, {IphoneAspectRatios::AllIpads, {0, 7, -14}, 60}});
    struct Case {
        Resolution screen;
        float fieldOfView;
    };
    // 2048 x 1536 is 4:3 and takes the iPad entry. The other two, at about 2.22 and 2.17, have no
    // entry of their own and get the default's 50. One fixer serves all three, so the 60 from the
    // first run must also be overwritten.
    for (const Case& test : {Case{{2048, 1536}, 60}, Case{{2400, 1080}, 50}, Case{{2436, 1125}, 50}}) {
        fixer.Run(test.screen);
        EXPECT_EQ(camera.Get<Camera>().fieldOfView, test.fieldOfView) << test.screen.H << " x " << test.screen.W;
    }
}

}  // namespace
