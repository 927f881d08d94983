#include <gtest/gtest.h>

#include "minigames/set1/climb_master/Climber.h"
#include "minigames/set1/climb_master/Tuning.h"
#include "playtest/Playtest.h"

namespace {

using namespace ClimbMaster;

constexpr auto Game = MiniGameTypes::ClimbMaster;
const Vec2 Thumb{540, 900};
constexpr float Gravity = 9.81f;
constexpr float HoldSeconds = 0.35f;  ///< Long enough for the whole swing back.
/// From deciding to strike to the press landing, and the margin kept from the edge of a stone.
constexpr float PressLag = 2.0f / 60;
constexpr float StoneMargin = 0.35f;

/// A band of stone across the climber's line, in heights of the pick's head, as a player sees the wall.
struct Band {
    float bottom, top;
};

std::vector<Band> StoneAcross(const Player& player) {
    std::vector<Band> bands;
    for (const SceneObject* stone : player.FindAll("Stone")) {
        const Vec3 size = stone->Find<Collider>()->volume.size;
        const Vec3 at = stone->Position();
        if (std::abs(at.x) > size.x / 2 + 0.2f) continue;
        bands.push_back({at.y - size.y / 2 - StoneMargin, at.y + size.y / 2 + StoneMargin});
    }
    return bands;
}

bool OverSand(const std::vector<Band>& bands, float height) {
    return std::ranges::none_of(bands,
                                [height](const Band& band) { return height > band.bottom && height < band.top; });
}

/// Where the pick's head is and how fast it moves, as the player saw it a reaction time ago.
struct Sighting {
    float height = 0;
    double time = 0;
};

/// Swings and leaps, and in flight strikes the sand: at the top of the leap where that is sand, else just short of
/// the stone above, else on the way down. Watching a reaction time late, it judges where the pick will be when its
/// press lands from how a leap rises and falls. To lose, it leaps once and never strikes.
Routine Climb(Player& player, bool toTheTop) {
    while (player.Playing() && !player.See("Pick")) co_await NextFrame();
    const float top = player.Find("Top").Position().y - 1.5f;
    while (player.Playing()) {
        const std::vector<Band> bands = StoneAcross(player);
        co_await player.Press(Thumb);
        co_await RealSeconds(HoldSeconds);
        co_await player.Release();
        const float launchedAt = player.Find("Pick").Position().y;
        if (!toTheTop) {
            while (player.Playing()) co_await NextFrame();
            co_return;
        }
        Delayed<Sighting> late;
        double flying = Time::RealNow();
        Sighting before = late({launchedAt, flying});
        while (player.Playing()) {
            co_await NextFrame();
            const SceneObject* pick = player.See("Pick");
            if (!pick) break;
            const Sighting seen = late({pick->Position().y, Time::RealNow()});
            const float gap = float(seen.time - before.time);
            if (gap <= 0) continue;
            const float speed = (seen.height - before.height) / gap;
            before = seen;
            const float ahead = float(Time::RealNow() - seen.time) + PressLag;
            const float now = seen.height + speed * ahead - Gravity * ahead * ahead / 2;
            const float rising = speed - Gravity * ahead;
            if (seen.time < flying + 0.05) continue;  // Not yet seen leaving the wall.
            const float apex = rising > 0 ? now + rising * rising / (2 * Gravity) : now;
            if (apex > top + 0.3f) continue;  // It will reach the top by itself.
            bool strike = false;
            if (rising > 0.6f) {
                // Short of a stone that the top of the leap would meet, as high as the sand allows.
                strike = !OverSand(bands, apex) && OverSand(bands, now) && now > launchedAt + 0.3f &&
                         !OverSand(bands, now + std::max(0.4f, rising * 0.1f));
            } else {
                strike = OverSand(bands, now);
            }
            if (!strike) continue;
            co_await player.Tap(Thumb);
            // Hanging again, or still flying after a glance off stone.
            co_await RealSeconds(0.4f);
            const SceneObject* after = player.See("Pick");
            if (!after) break;
            const float a = after->Position().y;
            co_await RealSeconds(0.15f);
            if (player.See("Pick") && std::abs(player.Find("Pick").Position().y - a) < 0.03f) break;
            flying = Time::RealNow();
        }
        co_await RealSeconds(0.3f);
    }
}

Routine Win(Player& player) { return Climb(player, true); }
Routine Lose(Player& player) { return Climb(player, false); }

const Listed<Bots> bots{{Game, Win, Lose}};

Routine Lift(Player& player) { co_await player.Release(); }

StackPhysicsBehaviour& Rig(Playtest& game) { return game.Get<StackPhysicsBehaviour>(); }
SceneObject& Climber(Playtest& game) { return Rig(game).Object(); }

/// Swings back and leaps, as a finger would.
void Leap(Playtest& game) {
    game.Do(game.GetPlayer().Press(Thumb));
    game.RunFor(HoldSeconds);
    game.Do(Lift(game.GetPlayer()));
    game.RunFor(0.1f);
}

/// The wall with play under way, and every outcome its rules give.
struct Wall {
    Playtest game{Game};
    std::vector<bool> decided;

    Wall() {
        EXPECT_TRUE(game.RunToPlay());
        game.Get<ClimbMasterRules>().Decided.Add(&Climber(game), [this](bool won) { decided.push_back(won); });
    }
};

void PressSpace(Playtest& game) {
    Input::SetKey(Key::Space, true);
    game.RunFor(2.0f / 60);
    Input::SetKey(Key::Space, false);
    game.RunFor(2.0f / 60);
}

TEST(ClimbMaster, ALeapStrikesSandAndHangsAgainWhereItStuck) {
    Playtest game{Game};
    ASSERT_TRUE(game.RunToPlay());
    const float start = Climber(game).Position().y;
    Leap(game);
    EXPECT_FALSE(Rig(game).IsDisposed());
    game.RunFor(0.3f);  // Rising through the sand below the first stone.
    const float struck = Climber(game).Position().y;
    ASSERT_GT(struck, start + 1);
    game.Tap(Thumb);
    game.RunFor(1);
    EXPECT_FALSE(Rig(game).IsStretching());
    EXPECT_NEAR(Climber(game).Position().y, struck, 0.6f);
    EXPECT_EQ(game.RunFor(2), Outcome::Open);  // Hanging, it stays.
}

TEST(ClimbMaster, AGlanceOffStoneLocksTheButtonASecondThenLetsItStrikeAgain) {
    Playtest game{Game};
    ASSERT_TRUE(game.RunToPlay());
    Leap(game);
    // Over the first band of stone, which the probe reads from the pick's head.
    Climber(game).SetPosition({0, 5.4f - Tuning::PickUp, Tuning::ClimberZ});
    game.RunFor(2.0f / 60);
    game.Tap(Thumb);
    EXPECT_TRUE(Rig(game).IsDisposed());
    EXPECT_FALSE(game.Shows("Aim"));
    game.RunFor(Tuning::LockedSeconds + 0.1f);
    EXPECT_FALSE(Rig(game).IsDisposed());
    EXPECT_TRUE(Rig(game).IsStretching());
}

TEST(ClimbMaster, TheUnlockAfterAGlanceDoesNothingOnceTheClimberHasFallen) {
    Wall wall;
    Playtest& game = wall.game;
    Leap(game);
    Climber(game).SetPosition({0, 5.4f - Tuning::PickUp, Tuning::ClimberZ});
    game.RunFor(2.0f / 60);
    game.Tap(Thumb);
    Climber(game).SetPosition({0, Tuning::FallY - 0.5f, Tuning::ClimberZ});
    game.RunFor(Tuning::LockedSeconds / 2);
    EXPECT_TRUE(Rig(game).IsFinished());
    game.RunFor(Tuning::LockedSeconds / 2 + 0.1f);
    EXPECT_TRUE(Rig(game).IsDisposed());
    EXPECT_FALSE(game.Shows("Aim"));
    EXPECT_EQ(wall.decided, std::vector{false});
}

TEST(ClimbMaster, TheTopIsGrippedOnceAndTheClimbOverWinsOnce) {
    Wall wall;
    Playtest& game = wall.game;
    const float start = Climber(game).Position().y;
    Rig(game).Stick();
    Rig(game).Stick();
    game.RunFor(0.2f);
    Rig(game).Stick();
    PressSpace(game);  // Too late: the top is already gripped.
    game.RunFor(1.2f);
    EXPECT_EQ(wall.decided, std::vector{true});
    EXPECT_NEAR(Climber(game).Position().y, start + Tuning::ClimbUp, 0.3f);
    EXPECT_EQ(game.RunFor(5), Outcome::Won);
}

TEST(ClimbMaster, SpaceWinsOnlyWhileTheClimbIsUndecided) {
    {
        Wall wall;
        PressSpace(wall.game);
        PressSpace(wall.game);
        EXPECT_TRUE(Rig(wall.game).IsFinished());
        wall.game.RunFor(2);
        EXPECT_EQ(wall.decided, std::vector{true});
    }
    {
        Wall wall;
        Leap(wall.game);
        wall.game.RunFor(3.5f);  // Down into the lagoon.
        ASSERT_TRUE(Rig(wall.game).IsFinished());
        PressSpace(wall.game);
        wall.game.RunFor(2);
        EXPECT_EQ(wall.decided, std::vector{false});
    }
}

TEST(ClimbMaster, TheEndCancelsTheGamesOwnTweensAndLeavesTheShellsRunning) {
    Playtest game{Game};
    ASSERT_TRUE(game.RunToPlay());
    SceneObject& outside = World::Current().Root().AddChild("Outside");
    Tween::Value(outside, 0, 1, 600);
    game.Do(game.GetPlayer().Press(Thumb));
    game.RunFor(HoldSeconds);  // The pick trembles, for ever, under the game.
    ASSERT_TRUE(Tween::AnyOn(game.GetPlayer().Find("Pick")));
    game.Do(Lift(game.GetPlayer()));
    // Down into the lagoon, and on past the level: the game goes.
    game.RunFor(4);
    EXPECT_NE(game.GetPast(), Outcome::Open);
    EXPECT_TRUE(game.RunUntil([&] { return !game.Shows("Pick"); }));
    EXPECT_TRUE(Tween::AnyOn(outside));
}

TEST(ClimbMaster, TheLimbsDangleFromTheHipsAndStayOnThem) {
    Playtest game{Game};
    ASSERT_TRUE(game.RunToPlay());
    const SceneObject& leg = game.GetPlayer().Find("Climber/Arms/Peg/Body/LegL");
    const SceneObject& hips = game.GetPlayer().Find("Climber/Arms/Peg/Body");
    const float reach = Distance(leg.Position(), hips.Position());
    Leap(game);
    game.RunFor(0.5f);
    EXPECT_NEAR(Distance(leg.Position(), hips.Position()), reach, 0.1f);
    EXPECT_GT(leg.Position().y, 2.0f);  // Carried up with the leap.
}

}  // namespace
