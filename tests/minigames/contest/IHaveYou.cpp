#include <gtest/gtest.h>

#include "engine/navigation/Navigation.h"
#include "minigames/contest/i_have_you/Controller.h"
#include "playtest/Joystick.h"
#include "playtest/Playtest.h"

namespace IHaveYou {
namespace {

constexpr auto Game = MiniGameTypes::IHaveYou;
using Joystick::Thumb;
constexpr float DoorX = 4;     // Where the two doorways are, as the player sees them.
constexpr float Room = 7.2f;   // How far from the middle a toy can go, either way across.
constexpr float Depth = 9.2f;  // How far from the middle wall.

struct Seen {
    Vec3 me;
    bool holding = false;
    std::optional<Vec3> holder;
    std::vector<Vec3> others;
    float openDoor = 0;  ///< The x of the doorway that stands open.
};

bool Holds(const SceneObject& toy) {
    const SceneObject* ring = toy.FindChild("Holding", Search::Active);
    return ring && ring->Parent() == &toy;
}

std::optional<Seen> Look(const ::Player& player) {
    const SceneObject* me = player.See("Level/Player");
    if (!me) return {};
    Seen seen{.me = Flat(me->Position()), .holding = Holds(*me)};
    for (const SceneObject* runner : player.FindAll("Runner")) {
        const SceneObject* peg = runner->FindChild("Peg");
        if (!peg || peg->Get<Animator>().IsIn("Fail")) continue;
        seen.others.push_back(Flat(runner->Position()));
        if (Holds(*runner)) seen.holder = Flat(runner->Position());
    }
    const SceneObject* green = player.See("GreenDoor/Panel");
    seen.openDoor = green && green->Position().y < -0.6f ? -DoorX : DoorX;
    return seen;
}

bool SameSide(Vec3 a, Vec3 b) { return (a.z > 0) == (b.z > 0); }

/// The next point on the way to a goal: through the open doorway when the goal is beyond the middle wall.
Vec3 WayTo(const Seen& seen, Vec3 goal) {
    if (SameSide(seen.me, goal)) return goal;
    const float side = seen.me.z > 0 ? 1.0f : -1.0f;
    const Vec3 near{seen.openDoor, 0, side * 1.2f};
    if (std::abs(seen.me.x - seen.openDoor) > 0.6f || std::abs(seen.me.z) > 1.5f) return near;
    return {seen.openDoor, 0, -side * 1.5f};
}

Vec3 Clamped(Vec3 point) { return {std::clamp(point.x, -Room, Room), 0, std::clamp(point.z, -Depth, Depth)}; }

/// In a doorway, it goes on through: turning back there is how a closing door catches a toy.
Routine Steer(::Player& player, const Seen& seen, Vec3 goal, float& crossing) {
    Vec3 step = WayTo(seen, goal) - seen.me;
    const bool inDoorway = std::abs(seen.me.z) < 0.9f && std::abs(std::abs(seen.me.x) - DoorX) < 1.4f;
    if (crossing != 0 && std::abs(seen.me.z) > 1.7f) crossing = 0;
    if (inDoorway && crossing == 0) crossing = step.z >= 0 ? 1.0f : -1.0f;
    if (crossing != 0) step = Vec3{(std::copysign(DoorX, seen.me.x) - seen.me.x), 0, crossing * 1.5f};
    co_await Joystick::Walk(player, seen.me, seen.me + step, 0.3f);
}

float SegmentDistance(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length2 = glm::dot(along, along);
    const float t = length2 > 0 ? Clamp01(glm::dot(point - from, along) / length2) : 0;
    return Distance(point, from + along * t);
}

/// The farthest place in the room from the holder, by a way there that does not pass it.
Vec3 Hideout(const Seen& seen, Vec3 holder) {
    Vec3 best = seen.me;
    float bestScore = -1e9f;
    // Short of the corners, which are traps.
    for (const float x : {-Room * 0.75f, -Room / 3, Room / 3, Room * 0.75f}) {
        for (const float z : {-Depth * 0.75f, -Depth * 0.4f, Depth * 0.4f, Depth * 0.75f}) {
            const Vec3 spot{x, 0, z};
            // The holder walks round the wall too; a spot beyond it is as far as the way through the doorway.
            const Vec3 door{seen.openDoor, 0, 0};
            const float apart =
                SameSide(spot, holder) ? Distance(spot, holder) : Distance(holder, door) + Distance(door, spot);
            const float trip =
                SameSide(spot, seen.me) ? Distance(spot, seen.me) : Distance(seen.me, door) + Distance(door, spot);
            const Vec3 first = SameSide(spot, seen.me) ? spot : door;
            const float clearance =
                std::min(SegmentDistance(holder, seen.me, first), SegmentDistance(holder, first, spot));
            const float score = apart - 0.25f * trip + 3 * std::min(clearance, 2.5f);
            if (score > bestScore) {
                bestScore = score;
                best = spot;
            }
        }
    }
    return best;
}

/// Passes the doll to the nearest runner at once, and otherwise keeps well away from whoever holds it.
Routine Win(::Player& player) {
    Delayed<std::optional<Seen>> eyes;
    float crossing = 0;
    bool held = false;
    double heldSince = 0;
    co_await player.Press(Thumb);
    while (player.Playing()) {
        const auto seen = eyes(Look(player));
        if (!seen) {
            co_await NextFrame();
            continue;
        }
        Vec3 goal = seen->me;
        if (seen->holding && !held) heldSince = Time::RealNow();
        held = seen->holding;
        if (seen->holding && !seen->others.empty()) {
            const auto trip = [&](Vec3 to) {
                return SameSide(to, seen->me) ? Distance(to, seen->me) : 10 + Distance(to, seen->me);
            };
            const Vec3 nearest = *std::ranges::min_element(seen->others, {}, trip);
            goal = nearest;
            // A doll just received can't be passed on for a second, and only a fresh touch passes it: step back,
            // then go in again.
            if (Time::RealNow() - heldSince < GamePlayer::GiveBackSeconds + 0.1) {
                const Vec3 away = seen->me - nearest;
                goal = Length(away) < 2 ? seen->me + Normalized(away + Vec3{0.01f, 0, 0}) * 2.0f : seen->me;
            }
        } else if (seen->holder) {
            const float gap = Distance(*seen->holder, seen->me);
            if (SameSide(*seen->holder, seen->me) || gap < 6) goal = Hideout(*seen, *seen->holder);
        }
        co_await Steer(player, *seen, Clamped(goal), crossing);
    }
}

/// Fetches the doll from whoever holds it and then stands in a corner with it.
Routine Lose(::Player& player) {
    float crossing = 0;
    co_await player.Press(Thumb);
    while (player.Playing()) {
        const auto seen = Look(player);
        if (!seen) {
            co_await NextFrame();
            continue;
        }
        Vec3 goal = seen->me;
        if (!seen->holding && seen->holder) goal = *seen->holder;
        if (seen->holding) goal = Vec3{-Room, 0, -Depth};
        co_await Steer(player, *seen, Clamped(goal), crossing);
    }
}

const Listed<Bots> bots{{Game, Win, Lose, true}};

Controller& ControllerOf(Playtest& game) { return game.Get<Controller>(); }

TEST(IHaveYou, TheFirstRunnerHoldsTheDollAndTheFirstEliminationComesAtTheFourthTick) {
    Playtest game{Game};
    GamePlayManager& manager = ControllerOf(game).GamePlayManager();
    const auto first = ControllerOf(game).CurrentLevel().AIController().AIPlayers().front();
    game.RunFor(1);
    EXPECT_FALSE(manager.PlayerWithDoll);  // Nothing starts before the first touch.
    game.Tap(Thumb);
    const double start = Time::Now();
    game.RunFor(0.05f);
    ASSERT_TRUE(manager.PlayerWithDoll);
    EXPECT_EQ(manager.PlayerWithDoll.Get(), &first->GamePlayer());
    EXPECT_TRUE(game.Shows("Level/Runners/Runner/Holding"));
    const std::size_t everyone = manager.RemainPlayers().size();
    ASSERT_TRUE(game.RunUntil([&] { return manager.RemainPlayers().size() < everyone; }, 5));
    EXPECT_NEAR(Time::Now() - start, 3.1, 0.1);
    EXPECT_TRUE(game.Shows("Rays"));
    // Someone new holds it at once, and the count starts over.
    EXPECT_TRUE(manager.PlayerWithDoll && manager.PlayerWithDoll->HasDoll());
    EXPECT_EQ(manager.Counter(), ControllerOf(game).CurrentLevel().EliminateDuration());
}

TEST(IHaveYou, TheDollCannotBounceStraightBack) {
    Playtest game{Game};
    game.Tap(Thumb);
    game.RunFor(0.1f);
    GamePlayManager& manager = ControllerOf(game).GamePlayManager();
    GamePlayer& holder = *manager.PlayerWithDoll;
    GamePlayer& player = ControllerOf(game).CurrentLevel().PlayerController().GamePlayer();
    holder.GiveDollToOtherPlayer(player);  // Just received: not yet.
    EXPECT_TRUE(holder.HasDoll());
    game.RunFor(GamePlayer::GiveBackSeconds);
    holder.GiveDollToOtherPlayer(player);
    EXPECT_TRUE(player.HasDoll());
    EXPECT_TRUE(manager.PlayerHasDoll);
    player.GiveDollToOtherPlayer(holder);  // Nor straight back.
    EXPECT_TRUE(player.HasDoll());
    EXPECT_FALSE(holder.HasDoll());
}

TEST(IHaveYou, WhenThePlayerIsOutTheDollStillGoesOnAndNobodyElseIsOut) {
    Playtest game{Game};
    game.Tap(Thumb);
    game.RunFor(2.3f);  // Within a second of the first elimination, so that the player can't pass it on in time.
    GamePlayManager& manager = ControllerOf(game).GamePlayManager();
    GamePlayer& player = ControllerOf(game).CurrentLevel().PlayerController().GamePlayer();
    manager.PlayerWithDoll->GiveDollToOtherPlayer(player);
    ASSERT_TRUE(player.HasDoll());
    const std::size_t everyone = manager.RemainPlayers().size();
    game.RunFor(1);
    EXPECT_TRUE(ControllerOf(game).HasOutcome());
    EXPECT_EQ(manager.RemainPlayers().size(), everyone - 1);
    ASSERT_TRUE(manager.PlayerWithDoll);
    EXPECT_NE(manager.PlayerWithDoll.Get(), &player);
    EXPECT_TRUE(manager.PlayerWithDoll->HasDoll());
    game.RunFor(6);
    EXPECT_EQ(manager.RemainPlayers().size(), everyone - 1);
}

TEST(IHaveYou, DoorsSwapAfterThreeBulbsAndShutTheirDoorway) {
    Playtest game{Game};
    const DoorsController& doors = game.Get<DoorsController>();
    EXPECT_TRUE(doors.GreenOpen());
    game.Tap(Thumb);
    const float step = 1.2f;  // The scene's time between two bulb steps.
    game.RunFor(0.1f + step + 0.05f);
    EXPECT_TRUE(doors.GreenOpen());
    game.RunFor(step);
    EXPECT_FALSE(doors.GreenOpen());
    EXPECT_FALSE(game.Shows("BlueDoor/Barrier"));
    EXPECT_TRUE(game.Shows("GreenDoor/Barrier"));  // Half a second after the other opened.
    // The runners' way is cut at the shut doorway and open at the other.
    EXPECT_FALSE(Navigation::SamplePosition({-DoorX, 0, 0}, 0.3f));
    EXPECT_TRUE(Navigation::SamplePosition({DoorX, 0, 0}, 0.3f));
}

}  // namespace
}  // namespace IHaveYou
