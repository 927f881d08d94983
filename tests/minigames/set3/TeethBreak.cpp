#include <gtest/gtest.h>

#include "engine/input/Haptics.h"
#include "minigames/set3/teeth_break/Rules.h"
#include "minigames/set3/teeth_break/Tuning.h"
#include "playtest/Playtest.h"

namespace TeethBreak {
namespace {

using namespace Tuning;

constexpr auto Game = MiniGameTypes::TeethBreak;
const Vec2 Rest{Screen::Width * 0.5f, Screen::Height * 0.4f};

/// Where the aim line meets the face, as the player sees it, while it shows.
std::optional<Vec3> AimSeen(const Player& player) {
    const SceneObject* shown = player.See("AimLine");
    if (!shown) return std::nullopt;
    const Line& line = shown->Get<Line>();
    const Vec3 from = line.points[0], to = line.points[1];
    const float face = player.Find("AimPoint").Position().z;
    return from + (to - from) * ((face - from.z) / (to.z - from.z));
}

/// The teeth still in the head, where they are now.
std::vector<Vec3> TeethNow(const Player& player) {
    std::vector<Vec3> teeth;
    for (int i = 0; i < 10; ++i) {
        const SceneObject* tooth = player.See("Tooth" + std::to_string(i));
        if (tooth && !tooth->Get<Teeth>().Fallen()) teeth.push_back(tooth->Position());
    }
    return teeth;
}

/// Pixels of drag that move the aim a metre, as the hand learns it: the aim trails the finger, smoothed.
constexpr float FeltPixelsAMetre = 44;

/// Holds the trigger down and steers the aim, as the line shows it a reaction late, toward the tooth nearest to it
/// and ahead of the head by its way in the time that a bullet takes.
Routine Win(Player& player) {
    co_await player.Press(Rest);
    Delayed<std::vector<Vec3>> seenTeeth;
    Delayed<Vec3> seenHead;
    Delayed<Vec3> seenAim;
    Vec3 lastHead = player.Find("Jollop").Position();
    Vec2 finger = Rest;
    while (player.Playing()) {
        const std::optional<Vec3> line = AimSeen(player);
        if (!line) {
            co_await NextFrame();
            continue;
        }
        const std::vector<Vec3> teeth = seenTeeth(TeethNow(player));
        const Vec3 head = seenHead(player.Find("Jollop").Position());
        const Vec3 aim = seenAim(*line);
        const Vec3 velocity = (head - lastHead) / Time::Delta();
        lastHead = head;
        if (!teeth.empty()) {
            const Vec3 tooth = *std::ranges::min_element(teeth, {}, [&](Vec3 at) { return Distance(at, aim); });
            const Vec3 ahead = tooth + velocity * (BulletSeconds + Player::ReactionSeconds);
            const Vec2 error{ahead.x - aim.x, ahead.y - aim.y};
            finger += (error * 70.0f + Vec2{velocity} * FeltPixelsAMetre) * Time::Delta();
        }
        if (!player.IsDown()) co_await player.Press(finger);
        co_await player.Steer(finger);
    }
}

/// Holds the trigger down with the aim dragged up into the corner of the tent, till the corks run out.
Routine Lose(Player& player) {
    co_await player.Press(Rest);
    co_await player.DragTo(Rest + Vec2{120, 120}, 1500);
    while (player.Playing()) co_await player.Steer(Rest + Vec2{120, 120});
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A test's hand on the booth.
struct Booth {
    Booth() : game(Game) { game.RunFor(0.1f); }
    TeethGameplay& Gun() const { return game.Get<TeethGameplay>(); }
    void Hold(float seconds, Vec2 drag = {}) {
        game.Do([](Player& hand, float held, Vec2 by) -> Routine {
            co_await hand.Press(Rest);
            for (float t = 0; t < held; t += Time::Step) co_await hand.Steer(Rest + by);
            co_await hand.Release();
        }(player, seconds, drag));
    }

    Playtest game;
    Player& player = game.GetPlayer();
};

TEST(TeethBreak, AHoldShorterThanTheChargeFiresNothingAndTheNextChargesFromNothing) {
    Booth booth;
    booth.Hold(FillTime * 0.8f);
    booth.Hold(FillTime * 0.8f);
    EXPECT_EQ(booth.Gun().BulletsFired(), 0);
    booth.Hold(FillTime + 2 * SendBulletAmount + 0.05f);
    EXPECT_EQ(booth.Gun().BulletsFired(), 3);
}

TEST(TeethBreak, TheChargeBuzzesAtHalfASecondAndAgainJustBeforeItIsFull) {
    Booth booth;
    std::vector<float> buzzes;
    const double start = Time::Now();
    Haptics::Pulsed.Add(&booth.game, [&](const HapticPulse& pulse) {
        if (pulse.preset == HapticTypes::None) buzzes.push_back(float(Time::Now() - start));
    });
    booth.Hold(FillTime - 0.02f);
    ASSERT_EQ(buzzes.size(), 2u);
    EXPECT_NEAR(buzzes[0], VibrationThreshold, 0.05f);
    EXPECT_NEAR(buzzes[1] - buzzes[0], VibrationThreshold - VibrationQuickening, 0.05f);
}

TEST(TeethBreak, TheAimStaysInItsBoxHoweverFarTheFingerGoes) {
    Booth booth;
    Vec2 least{1e9f}, most{-1e9f};
    booth.game.FrameEnded.Add(&booth.game, [&] {
        const Vec3 aim = booth.player.Find("AimPoint").Position();
        least = glm::min(least, Vec2{aim});
        most = glm::max(most, Vec2{aim});
    });
    // Long sweeps to the screen's corners and back, each time further than the box reaches.
    for (int sweep = 0; sweep < 4; ++sweep) {
        booth.game.Do([](Player& hand) -> Routine {
            const Vec2 low{40, Screen::Height * 0.2f}, high{Screen::Width - 40, Screen::Height * 0.8f};
            co_await hand.Press(low);
            co_await hand.DragTo(high, 1200);
            co_await hand.Release();
            co_await hand.Press(high);
            co_await hand.DragTo(low, 1200);
            co_await hand.Release();
        }(booth.player));
    }
    EXPECT_GE(least.x, AimMinX);
    EXPECT_GE(least.y, AimMinY);
    EXPECT_LE(most.x, AimMaxX);
    EXPECT_LE(most.y, AimMaxY);
    EXPECT_GT(most.x, AimMaxX - 0.5f) << "the box's edge was never reached";
    EXPECT_LT(least.x, AimMinX + 0.5f) << "the box's edge was never reached";
}

TEST(TeethBreak, TheHundredthCorkEndsTheGameAsItIsFired) {
    Booth booth;
    const TeethBreakRules& rules = booth.game.Get<TeethBreakRules>();
    bool decidedAtTheLast = false;
    booth.game.FrameEnded.Add(&booth.game, [&] {
        if (rules.HasOutcome() && !decidedAtTheLast) {
            decidedAtTheLast = true;
            EXPECT_EQ(booth.Gun().BulletsFired(), BulletMaxCounter);
        }
    });
    // Up into the corner of the tent, where no tooth is.
    booth.Hold(FillTime + SendBulletAmount * float(BulletMaxCounter) + 1, {120, 120});
    EXPECT_TRUE(decidedAtTheLast);
    EXPECT_EQ(booth.Gun().BulletsFired(), BulletMaxCounter);
    booth.game.RunFor(LossSeconds + 0.2f);
    EXPECT_TRUE(booth.game.Shows("SecondChanceRetryPopup"));
}

}  // namespace
}  // namespace TeethBreak
