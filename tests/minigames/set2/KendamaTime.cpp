#include <gtest/gtest.h>

#include "minigames/set2/kendama/Rules.h"
#include "minigames/set2/kendama/Tuning.h"
#include "playtest/Playtest.h"

namespace {

using namespace KendamaTime;

constexpr auto Game = MiniGameTypes::KendamaTime;
const Vec2 Thumb{540, 1100};
constexpr float Gravity = 9.81f;
/// What a player learns of the toys by looking: how tall the cup is, and where a ball waits in the tube.
constexpr float CupHeight = Tuning::CupDepth + 0.08f;
constexpr float HeldBallY = Tuning::GateY + Tuning::BallRadius;
/// Seconds from deciding to tap to the tap's landing.
constexpr float TapLag = 2.0f / 60;

/// Where the middle of the cup's mouth is seen, and when.
struct Sighting {
    double time;
    Vec3 mouth;
};

/// Watches the cup slide to and fro, learns its rhythm, and taps when a ball let go now will meet the cup's mouth
/// (to win), or land far from it (to lose).
Routine Drop(Player& player, bool intoTheCup) {
    std::deque<Sighting> seen;
    std::vector<double> crossings;  // When the cup passed under the tube going right.
    float widest = 0;
    double lastTap = -10;
    float lastOffset = 0;
    while (player.Playing()) {
        co_await NextFrame();
        const SceneObject* cup = player.See("Cup");
        const SceneObject* tube = player.See("Tube");
        if (!cup || !tube) continue;
        const double now = Time::Now();
        const Vec3 mouth = cup->ToWorld({0, CupHeight, 0});
        const float tubeX = tube->Position().x;
        if (!seen.empty() && seen.back().mouth.x < tubeX && mouth.x >= tubeX) crossings.push_back(now);
        seen.push_back({now, mouth});
        widest = std::max(widest, std::abs(mouth.x - tubeX));
        if (crossings.size() < 2) continue;
        const double period = crossings.back() - crossings[crossings.size() - 2];
        while (seen.size() > 2 && seen[1].time < now - 2 * period) seen.pop_front();
        // Where the cup was one rhythm before the ball would arrive is where it will be then.
        const auto at = [&](double time) {
            const auto later = std::ranges::find_if(seen, [&](const Sighting& s) { return s.time >= time; });
            return later == seen.end() ? seen.back().mouth : later->mouth;
        };
        float lead = 0.8f;
        for (int i = 0; i < 3; ++i) {
            const float drop = std::max(0.1f, HeldBallY - at(now + lead - period).y);
            lead = std::sqrt(2 * drop / Gravity) + TapLag;
        }
        const float offset = at(now + lead - period).x - tubeX;
        const bool rested = now - lastTap > 1.2;
        const bool timed =
            intoTheCup ? lastOffset * offset <= 0 && std::abs(offset) < 0.3f : std::abs(offset) > 0.85f * widest;
        lastOffset = offset;
        if (rested && timed) {
            lastTap = now;
            co_await player.Tap(Thumb);
        }
    }
}

Routine Win(Player& player) { return Drop(player, true); }
Routine Lose(Player& player) { return Drop(player, false); }

const Listed<Bots> bots{{Game, Win, Lose}};

TEST(KendamaTime, EveryLevelIsWonByTimingAndLostByMissing) {
    for (int level = 0; level < 3; ++level) {
        Playtest won{Game, level};
        EXPECT_EQ(won.Play(Bot::win, 60), Outcome::Won) << level;
        Playtest lost{Game, level};
        EXPECT_EQ(lost.Play(Bot::lose, 60), Outcome::Lost) << level;
    }
}

}  // namespace
