// The rate-us prompt and the game's description, as a player meets them.

#include <gtest/gtest.h>

#include <fstream>

#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "playtest/Playtest.h"
#include "ui/UIManager.h"
#include "ui/overlays/AndroidRateUs.h"
#include "ui/overlays/MiniGameDescriptionOverlayUI.h"
#include "ui/overlays/TutorialHandOverlayUI.h"

namespace {

// Counts newline characters, so a last line without one is not counted, and a file that can't be
// opened gives 0.
int Lines(const std::filesystem::path& file) {
    std::ifstream in{file};
    return int(std::count(std::istreambuf_iterator<char>{in}, {}, '\n'));
}

// With a first level of 3 and a step of 2, the prompt is due after levels 3 and 5, which are
// indexes 2 and 4 of the list.
TEST(RateUs, OpensAtTheFirstQualifyingLevelAndThenEveryXth) {
    Playtest game{{.game = MiniGameTypes::RedLightGreenLight, .prepare = [] {
                       GameConfig::SetShowRateUsAfterLevel(3);
                       GameConfig::SetRateUsShowInEachXCall(2);
                   }}};
    std::vector<bool> opened;
    game.Get<AndroidRateUs>().Opened.Add(&game, [&] { opened.back() = true; });
    for (int level = 0; level < 5; ++level) {
        // The slot is added before the level is played because the Opened callback writes to the
        // last element, which must exist by then.
        opened.push_back(false);
        EXPECT_EQ(game.Play(Bot::lose), Outcome::Lost);
        // The prompt opens some time after the level ends. Waiting here makes it count for this
        // level and not for the next.
        game.RunFor(3);
    }
    EXPECT_EQ(opened, (std::vector<bool>{false, false, true, false, true}));
    EXPECT_EQ(Store::GetInt("__RATEUSANDROID__"), 0) << "The losing player said no each time";
}

TEST(RateUs, NeverOpensWhenEveryXthIsZeroAndRatesOncePerOpening) {
    {
        Playtest game{{.game = MiniGameTypes::RedLightGreenLight, .prepare = [] {
                           GameConfig::SetShowRateUsAfterLevel(1);
                           // A step of 0 turns the prompt off altogether, even though the first
                           // level already qualifies.
                           GameConfig::SetRateUsShowInEachXCall(0);
                       }}};
        EXPECT_EQ(game.Play(Bot::win), Outcome::Won);
        EXPECT_FALSE(game.RunUntil([&] { return game.Shows("RateUs/Card"); }, 3));
    }
    // Declared before the game so that it is destroyed after it, and the folder outlasts
    // everything that writes there.
    const TempFolder data;
    Playtest game{{.game = MiniGameTypes::RedLightGreenLight, .dataFolder = data.Path(), .prepare = [] {
                       GameConfig::SetShowRateUsAfterLevel(1);
                       GameConfig::SetRateUsShowInEachXCall(1);
                   }}};
    EXPECT_EQ(game.Play(Bot::win), Outcome::Won);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("RateUs/Card"); }, 3));
    // The bot would answer the prompt by itself, so it is switched off and the taps below are the
    // only answers.
    game.SetBot(Bot::none);
    game.RunFor(0.5f);
    game.Tap("RateUs/Rate");
    // The second tap falls on a prompt that has already been answered and must add nothing. If
    // both counted, the review file would hold more than two lines.
    game.Tap("RateUs/Rate");
    game.RunFor(2);
    EXPECT_FALSE(game.Shows("RateUs/Card"));
    EXPECT_EQ(Store::GetInt("__RATEUSANDROID__"), 1);
    EXPECT_EQ(Lines(data.Path() / "outbox" / "review.jsonl"), 2) << "One request and one launch of the review";
}

TEST(MiniGameDescription, ShowsTheGamesLineAtEachLevelAndFadesOnlyWhenOn) {
    for (const bool on : {false, true}) {
        Playtest game{{.game = MiniGameTypes::TugOfWar, .prepare = [on] { GameConfig::SetDescriptionStatus(on); }}};
        const std::string line = Managers::LevelManager::Session().GameDescription;
        ASSERT_FALSE(line.empty());
        game.RunFor(0.5f);
        const SceneObject* banner = game.GetPlayer().See("Description/Banner");
        // Without a banner the text is null as well, so the check below stops at its first
        // condition and gives false, which is what the switched-off case expects.
        const Label* text = banner ? banner->FindInChildren<Label>() : nullptr;
        EXPECT_EQ(text && text->text == line && banner->WorldOpacity() > 0.5f, on);
        game.RunFor(4);
        // Finished means shown and faded out. With descriptions off it stays false however long
        // the level runs.
        EXPECT_EQ(UI::Overlays::MiniGameDescriptionOverlayUI::IsAlreadyFinished(), on);
    }
}

TEST(TutorialHand, AClickGoesBackAndForthWithoutPauseAndADragOfOneMoveHasNoEndPose) {
    Playtest game{MiniGameTypes::RedLightGreenLight};
    auto& hand = *GameManager::UIManager().GetOverlayUI<UI::Overlays::TutorialHandOverlayUI>(
        OverlayTypes::TutorialHandOverlayUI);
    const SceneObject& glove = World::Current().Root().GetChild("TutorialHand/Hand");
    Camera& camera = Managers::MiniGameSystemManager::CurrentMiniGameManager()->MiniGameCamera();
    const SceneObject& eye = camera.Object();
    // Both points lie 10 units in front of the camera, 2 to the left and 2 to the right, so they
    // are in view wherever the camera stands.
    const Vec3 from = eye.Position() + eye.Forward() * 10.0f - eye.Right() * 2.0f;
    const Vec3 to = eye.Position() + eye.Forward() * 10.0f + eye.Right() * 2.0f;
    const auto onScreen = [&](Vec3 point) {
        // The viewport position is scaled by the size of the hand's own rectangle, to compare it
        // with the glove's position in the same units.
        return Vec2{camera.WorldToViewport(point)} * hand.Object().Get<UiRect>().Size();
    };
    const auto near = [&](Vec3 point) { return glm::distance(glove.Get<UiRect>().Position(), onScreen(point)) < 12; };

    hand.DoHandMovement({camera, HandActionTypes::Click, from, to, LoopTypes::PingPong, 0.5f});
    EXPECT_TRUE(near(from));
    // Each leg takes 0.5 seconds, so the glove is at the far end after 0.5, back at the start
    // after 1.0 and at the far end again after 1.5. A pause at either end would put the later
    // checks off by its length.
    for (const Vec3 end : {to, from, to}) {
        game.RunFor(0.5f);
        EXPECT_TRUE(near(end));
    }

    hand.DoHandMovement({camera, HandActionTypes::Drag, from, to, LoopTypes::None, 0.5f});
    auto& animator = glove.Get<Animator>();
    game.RunFor(0.3f);
    EXPECT_TRUE(animator.IsIn("Drag"));
    // By now 1.8 seconds have passed for a move of 0.5. The animator must still be in Drag, as a
    // single move has no closing pose to change to.
    game.RunFor(1.5f);
    EXPECT_TRUE(near(to)) << "It stays where its one move ended";
    EXPECT_TRUE(animator.IsIn("Drag"));
    hand.HideHand();
    EXPECT_FALSE(glove.IsActive());
}

}  // namespace
