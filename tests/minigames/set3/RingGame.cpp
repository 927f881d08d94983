#include <gtest/gtest.h>

#include "minigames/set3/ring_game/Rules.h"
#include "minigames/set3/ring_game/Tuning.h"
#include "playtest/Playtest.h"

namespace Rings {
namespace {

using namespace Tuning;

constexpr auto Game = MiniGameTypes::RingGame;
constexpr const char* Pegs[] = {"PegL", "PegR"};
/// Metres that a ring moves in a reaction time, under which it is seen as lying still.
constexpr float StillTravel = 0.03f;

/// What a player sees of a ring: where it is, a reaction late, and whether it already sits on a peg.
struct SeenRing {
    Vec3 at;
    bool onPeg = false;
};

/// A ring lies round a peg's foot, as it looks through the glass.
bool OnPeg(const Player& player, Vec3 ring) {
    for (const char* name : Pegs) {
        const Vec3 peg = player.Find(name).Position();
        if (std::abs(ring.x - peg.x) < RingRadius - RingTube && ring.y - peg.y < PegHeight * PegCatchHeight)
            return true;
    }
    return false;
}

/// Presses the jet on the side where most rings lie still off the pegs, and waits while any ring still moves: a ring
/// that sinks may yet land.
Routine Win(Player& player) {
    std::map<std::string, Delayed<Vec3>> seen;
    while (player.Playing()) {
        int left = 0, right = 0;
        bool moving = false;
        for (const SceneObject* look : player.FindAll("Look")) {
            const SceneObject& ring = *look->Parent();
            const Vec3 now = ring.Position(), before = seen[ring.Name()](now);
            if (OnPeg(player, now)) continue;
            if (glm::length(now - before) > StillTravel) {
                moving = true;
                continue;
            }
            (now.x < 0 ? left : right) += 1;
        }
        if (moving || left + right == 0) {
            co_await NextFrame();
            continue;
        }
        co_await player.Tap(player.Find(left >= right ? "LeftButton/Cap" : "RightButton/Cap"));
        co_await player.React();
    }
}

/// Taps the glass, where no touch does anything, while the time runs out.
Routine Lose(Player& player) {
    while (player.Playing()) {
        co_await player.Tap(player.ScreenOf(player.Find("Glass")));
        co_await RealSeconds(1);
    }
}

const Listed<Bots> bots{{Game, Win, Lose, true}};

}  // namespace
}  // namespace Rings

namespace Rings {
namespace {

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// A tank at the start of play, with its rings in their corners.
struct Tank {
    Tank() { game.RunFor(0.5f); }

    Playtest game{Game};
    RingsGameplay& rules = game.Get<RingsGameplay>();
    std::vector<Ref<RingsController>> rings = rules.Object().FindAllInChildren<RingsController>();

    Vec3 At(std::string_view name) const { return rules.Object().GetChild(name).Position(); }
    /// Sets a ring down at rest.
    void Put(RingsController& ring, Vec3 at) const {
        ring.Object().SetPosition(at);
        ring.Object().Get<Body>().SetVelocity({});
    }
    /// Drops a ring from above a peg's knob, straight down round it.
    void DropOver(RingsController& ring, std::string_view peg) const {
        Put(ring, At(peg) + Vec3{0, PegHeight + 0.4f, 0});
    }
};

TEST(RingGame, APressSendsARingNearTheNozzleFlyingOneFurtherUpTheJetSlowerAndLeavesOneOutOfReachAlone) {
    Tank tank;
    Player& player = tank.game.GetPlayer();
    const Vec3 nozzle = tank.At("NozzleL");
    const Vec3 along = Normalized(tank.At("AimL") - nozzle);
    // The left corner's rings, set out along the left jet and, one, high in the far corner; the right's stay put.
    RingsController& near = *tank.rings[0];
    RingsController& far = *tank.rings[2];
    RingsController& across = *tank.rings[4];
    tank.Put(near, nozzle + 0.6f * along);
    tank.Put(far, nozzle + 2.2f * along);
    tank.Put(across, tank.At("Tank") + Vec3{TankHalfWidth - 0.4f, TankHeight - 0.4f, 0});
    ASSERT_GT(Distance(across.Object().Position(), nozzle), MaxDistanceForceEffect);
    const auto speedUpTheJet = [&](const RingsController& ring) {
        return glm::dot(ring.Object().Get<Body>().Velocity(), along);
    };
    tank.game.Tap(player.ScreenOf(player.Find("LeftButton/Cap")));
    EXPECT_GT(speedUpTheJet(near), 1.5f * speedUpTheJet(far)) << "nearer the nozzle, harder";
    EXPECT_GT(speedUpTheJet(far), 0.3f) << "but the far one is pushed too";
    EXPECT_LE(speedUpTheJet(across), 0) << "out of reach, it only sinks";
}

TEST(RingGame, AButtonsPressGivesNoTapInTheHand) {
    Tank tank;
    Player& player = tank.game.GetPlayer();
    int taps = 0, stops = 0;
    Haptics::Pulsed.Add(&tank.game,
                        [&](const HapticPulse& pulse) { taps += pulse.preset == HapticTypes::LightImpact; });
    Haptics::Stopped.Add(&tank.game, [&] { ++stops; });
    tank.game.Tap(player.ScreenOf(player.Find("RightButton/Cap")));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(stops, 1) << "what ran before is stopped for the button's own buzz";
}

TEST(RingGame, NoRingLeavesTheClosedTankHoweverHardTheJetsBlow) {
    // Every ring sits on a nozzle, and both jets fire every frame: the nearest push of all, again and again.
    Tank tank;
    const Vec3 nozzles[] = {tank.At("NozzleL"), tank.At("NozzleR")};
    for (std::size_t i = 0; i < tank.rings.size(); ++i) tank.Put(*tank.rings[i], nozzles[i % 2] + Vec3{0, 0.06f, 0});
    const Vec3 lowest = tank.rules.Object().GetChild("Tank").Position();
    for (int frame = 0; frame < 300; ++frame) {
        tank.rules.LeftButtonPressed();
        tank.rules.RightButtonPressed();
        // And one is found in a wall, as a ring would be that got through: it is back in the water at once.
        if (frame == 100) tank.Put(*tank.rings[0], lowest + Vec3{-TankHalfWidth - 0.3f, 1, 0});
        tank.game.Step();
        for (const auto& ring : tank.rings) {
            const Vec3 at = ring->Object().Position() - lowest;
            ASSERT_TRUE(Finite(at)) << frame;
            ASSERT_LE(std::abs(at.x), TankHalfWidth) << ring->Object().Name() << " " << frame;
            ASSERT_GE(at.y, 0) << ring->Object().Name() << " " << frame;
            ASSERT_LE(at.y, TankHeight) << ring->Object().Name() << " " << frame;
            ASSERT_LE(std::abs(at.z), TankHalfDepth) << ring->Object().Name() << " " << frame;
        }
    }
}

TEST(RingGame, ARingCountsOnceAtItsFirstPegAndTheJetsLeaveItAlone) {
    Tank tank;
    RingsController& ring = *tank.rings[0];
    tank.DropOver(ring, "PegL");
    ASSERT_TRUE(tank.game.RunUntil([&] { return ring.isChecked; }, 3));
    EXPECT_EQ(tank.rules.currentScore, 1);
    EXPECT_EQ(tank.game.GetPlayer().Find("Score/Text").Get<Label>().text, "1/" + std::to_string(WinnerScore));

    // Lifted onto the other peg, and onto the first again, it counts no more.
    tank.DropOver(ring, "PegR");
    tank.game.RunFor(2.5f);
    tank.DropOver(ring, "PegL");
    tank.game.RunFor(2.5f);
    EXPECT_EQ(tank.rules.currentScore, 1);

    // Set in the water over the left nozzle, it sinks alike whether the left jet fires or not.
    Body& body = ring.Object().Get<Body>();
    tank.Put(ring, tank.At("NozzleL") + Vec3{0.5f, 1.2f, 0});
    tank.game.Step();
    const Vec3 settled = body.Velocity();
    tank.game.Step();
    const Vec3 unpushed = body.Velocity() - settled, before = body.Velocity();
    tank.rules.LeftButtonPressed();
    tank.game.Step();
    // A ring still to be counted would gain more than a metre a second from that push.
    EXPECT_LT(glm::length(body.Velocity() - before - unpushed), 0.2f);
}

TEST(RingGame, ARingBesideAPegsFootIsNotOverIt) {
    Tank tank;
    RingsController& ring = *tank.rings[0];
    tank.Put(ring, tank.At("PegL") + Vec3{RingRadius + RingTube + PegRadius + 0.02f, 0.3f, 0});
    tank.game.RunFor(2);
    EXPECT_FALSE(ring.isChecked);
    EXPECT_EQ(tank.rules.currentScore, 0);
}

TEST(RingGame, HoldingAButtonFiresItsJetOnceAndEachNewPressAgain) {
    Tank tank;
    Player& player = tank.game.GetPlayer();
    int fired = 0;
    tank.game.Get<ButtonsBehaviour>().ButtonPressed.Add(&tank.rules.Object(), [&] { ++fired; });
    const Vec2 button = player.ScreenOf(player.Find("LeftButton/Cap"));
    tank.game.Do(player.Press(button));
    tank.game.RunFor(1);
    tank.game.Do([](Player& hand) -> Routine { co_await hand.Release(); }(player));
    EXPECT_EQ(fired, 1);
    tank.game.Tap(button);
    tank.game.Tap(button);
    EXPECT_EQ(fired, 3);
}

TEST(RingGame, TheLastRingJustBeforeTheTimeRunsOutWinsAndTheZeroChangesNothing) {
    Tank tank;
    auto& timer = tank.game.Get<RingGame_Timer>();
    ASSERT_TRUE(tank.game.RunUntil([&] { return timer.SecondsLeft() < 0.05f; }, TimeLimitSeconds + 1));
    for (int i = 0; i < WinnerScore; ++i) tank.rings[std::size_t(i)]->CheckStick();
    EXPECT_TRUE(tank.rules.HasOutcome());
    EXPECT_EQ(tank.game.RunFor(0.3f), Outcome::Open) << "the zero comes, and the win's wait goes on";
    EXPECT_EQ(tank.rules.currentScore, WinnerScore);
    // The game is gone once the level has ended, so its rules are read before.
    EXPECT_EQ(tank.game.RunFor(5), Outcome::Won);
}

}  // namespace
}  // namespace Rings
