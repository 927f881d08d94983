#include <gtest/gtest.h>

#include "engine/navigation/Navigation.h"
#include "minigames/contest/hide_arena/Controller.h"
#include "playtest/Joystick.h"
#include "playtest/Playtest.h"

namespace HideArena {
namespace {

constexpr auto Game = MiniGameTypes::HideArena;
using Joystick::Reach;
using Joystick::Thumb;
constexpr float TileSide = 3;
constexpr float DangerReach = 5;
constexpr float Clear = 2.4f;  // Units from the ring's middle that are out of the lasers' reach.  // A red ring farther
                               // off than this is no threat yet.

/// A tile as the player sees it: where it is, and whether it stands and whether it warns.
struct Seen {
    Vec3 centre;
    bool warns;
};

std::vector<Seen> StandingTiles(const ::Player& player) {
    std::vector<Seen> tiles;
    for (const SceneObject* tile : player.FindAll("Tile")) {
        const Vec3 at = tile->Position();
        if (at.y < -0.6f) continue;  // Falling, or gone.
        const SceneObject* warning = tile->Parent()->Parent()->FindChild("Warning", Search::Active);
        tiles.push_back({Flat(at), warning && warning->IsActiveInScene()});
    }
    return tiles;
}

float SegmentDistance(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length2 = glm::dot(along, along);
    const float t = length2 > 0 ? Clamp01(glm::dot(point - from, along) / length2) : 0;
    return Distance(point, from + along * t);
}

bool OnSteadyGround(const std::vector<Seen>& tiles, Vec3 point) {
    return std::ranges::any_of(tiles, [&](const Seen& tile) {
        return !tile.warns && std::abs(point.x - tile.centre.x) <= TileSide * 0.5f &&
               std::abs(point.z - tile.centre.z) <= TileSide * 0.5f;
    });
}

bool OnAnyGround(const std::vector<Seen>& tiles, Vec3 point) {
    return std::ranges::any_of(tiles, [&](const Seen& tile) {
        return std::abs(point.x - tile.centre.x) <= TileSide * 0.5f &&
               std::abs(point.z - tile.centre.z) <= TileSide * 0.5f;
    });
}

/// Whether a straight walk stays on standing ground all the way, and ends on steady ground.
bool WayIsSteady(const std::vector<Seen>& tiles, Vec3 from, Vec3 to) {
    const int steps = int(Distance(from, to) / 0.4f) + 1;
    for (int i = 1; i <= steps; ++i) {
        if (!OnAnyGround(tiles, Lerp(from, to, float(i) / float(steps)))) return false;
    }
    return OnSteadyGround(tiles, to);
}

/// The best place to walk to in a straight line, by `score`; none when there is nowhere steady in reach.
std::optional<Vec3> BestPlace(const std::vector<Seen>& tiles, Vec3 at, const std::function<float(Vec3)>& score) {
    std::optional<Vec3> best;
    float bestScore = -1e9f;
    for (const Seen& tile : tiles) {
        if (tile.warns) continue;
        for (const Vec3 offset : {Vec3{}, Vec3{1, 0, 1}, Vec3{-1, 0, 1}, Vec3{1, 0, -1}, Vec3{-1, 0, -1}}) {
            const Vec3 place = tile.centre + offset;
            if (!WayIsSteady(tiles, at, place)) continue;
            const float value = score(place);
            if (value > bestScore) {
                bestScore = value;
                best = place;
            }
        }
    }
    return best;
}

/// Firm ground: the steady tiles around a place, away from the edge and the holes.
float Firmness(const std::vector<Seen>& tiles, Vec3 place) {
    float around = 0;
    for (const Seen& other : tiles) around += !other.warns && Distance(other.centre, place) < TileSide * 1.5f;
    return around;
}

/// Stands on firm, steady ground, and when the laser's red ring shows close by, runs to a place far from it by a
/// way that keeps clear of it. Each goal is kept until it is reached or no longer safe, so the thumb never wavers.
Routine Win(::Player& player) {
    Delayed<std::optional<Vec3>> seesRing;
    std::optional<Vec3> goal;
    bool fleeing = false;
    co_await player.Press(Thumb);
    while (player.Playing()) {
        const SceneObject* me = player.See("Level/Player");
        if (!me) {
            co_await NextFrame();
            continue;
        }
        const Vec3 at = Flat(me->Position());
        const SceneObject* ring = player.See("LaserWarning");
        auto danger = seesRing(ring ? std::optional<Vec3>{Flat(ring->Position())} : std::nullopt);
        if (danger && Distance(*danger, at) > DangerReach) danger.reset();
        const std::vector<Seen> tiles = StandingTiles(player);

        const bool reached = goal && Distance(*goal, at) < 0.35f;
        const bool unsafe = goal && !WayIsSteady(tiles, at, *goal);
        if (!goal || unsafe || (reached && danger) || fleeing != bool(danger)) {
            fleeing = bool(danger);
            goal = BestPlace(tiles, at, [&](Vec3 place) {
                if (danger) {
                    // Out of the ring by the nearest way that does not cross it, onto firm ground.
                    if (Distance(place, *danger) < Clear) return -100.0f;
                    return std::min(SegmentDistance(*danger, at, place), 1.5f) + 0.3f * Firmness(tiles, place) -
                           0.5f * Distance(place, at);
                }
                return Firmness(tiles, place) - 0.15f * Distance(place, at);
            });
        }
        co_await Joystick::Walk(player, at, goal.value_or(at), 0.3f);
    }
}

/// Walks off the near edge of the floor.
Routine Lose(::Player& player) {
    while (player.Playing()) {
        co_await player.Press(Thumb);
        for (int frame = 0; frame < 240 && player.Playing(); ++frame) co_await player.Steer(Thumb + Vec2{0, -Reach});
        player.LiftAll();
        co_await Seconds(1);
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

Controller& ControllerOf(Playtest& game) { return game.Get<Controller>(); }
const SceneObject& PlayerObject(Playtest& game) { return game.GetPlayer().Find("Level/Player"); }

TEST(HideArena, TheFirstTouchDropsThePieceThatWarnedAndStartsTheCount) {
    Playtest game{Game};
    ArenaController& arena = game.Get<ArenaController>();
    game.RunFor(2);
    EXPECT_NEAR(arena.GroundPieces[0]->GroundObject().Position().y, 0, 0.01f);
    EXPECT_FALSE(game.Shows("CountdownTimer/Display"));

    game.Tap(Thumb);
    game.RunFor(0.25f);
    game.Tap(Thumb);  // A second touch starts nothing more.
    game.RunFor(0.2f);
    EXPECT_LT(arena.GroundPieces[0]->GroundObject().Position().y, -0.01f);
    EXPECT_NEAR(arena.GroundPieces[1]->GroundObject().Position().y, 0, 0.01f);
    EXPECT_EQ(arena.CurrentOrder(), 1);
    // The display shows no number until the first second is out.
    ASSERT_TRUE(game.Shows("CountdownTimer/Display"));
    EXPECT_EQ(game.GetPlayer().Find("CountdownTimer/Display/Dial/Count").Get<Label>().text, "");
    EXPECT_TRUE(game.Shows("Level/Floor/Piece1/Ground/Warning"));
}

TEST(HideArena, EachPieceFallsWhenItsCountEndsAndTheLastCountWins) {
    for (const int level : {0, 1}) {
        Playtest game{Game, level};
        ArenaController& arena = game.Get<ArenaController>();
        game.SetBot(Bot::win);
        const auto fallen = [&](std::size_t i) { return arena.GroundPieces[i]->GroundObject().Position().y < -0.001f; };
        ASSERT_TRUE(game.RunUntil([&] { return fallen(0); }, 5));
        const double start = Time::Now();
        double due = start;
        game.RunFor(1.05f);
        EXPECT_EQ(game.Get<CountdownTimer>().Shown(), arena.GroundPieces[1]->Duration() - 1);
        for (std::size_t i = 1; i + 1 < arena.GroundPieces.size(); ++i) {
            due += arena.GroundPieces[i]->Duration();
            ASSERT_TRUE(game.RunUntil([&] { return fallen(i); }, 30)) << "level " << level << " piece " << i;
            EXPECT_NEAR(Time::Now(), due, 0.1) << "level " << level << " piece " << i;
        }
        due += arena.GroundPieces.back()->Duration();
        ASSERT_TRUE(game.RunUntil([&] { return ControllerOf(game).IsGameFinished(); }, 30));
        EXPECT_NEAR(Time::Now(), due, 0.1);
        EXPECT_FALSE(fallen(arena.GroundPieces.size() - 1));
        EXPECT_FALSE(game.Shows("CountdownTimer/Display"));
        EXPECT_EQ(game.RunFor(5), Outcome::Won);
    }
}

TEST(HideArena, WalkingIntoAHoleLosesOnceAndTheRunnerDropsIntoThePit) {
    Playtest game{Game};
    ::Player& player = game.GetPlayer();
    game.Do(player.Press(Thumb));
    const float startY = PlayerObject(game).Position().y;
    EXPECT_TRUE(game.RunUntil(
        [&] {
            static_cast<void>(player.Steer(Thumb + Vec2{0, -Reach}));
            return ControllerOf(game).IsGameFinished();
        },
        5));
    game.RunFor(0.9f);
    EXPECT_LT(PlayerObject(game).Position().y, startY - 4);
    EXPECT_TRUE(PlayerObject(game).GetChild("Peg").Get<Animator>().IsIn("Fall"));
    EXPECT_FALSE(game.Shows("CountdownTimer/Display"));
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("SecondChanceRetryPopup"); }, 3));
}

TEST(HideArena, TheRadarSetsOffAWarningAndThenLasersThatBurnWhoeverStandsUnderTheGaze) {
    Playtest game{Game};
    game.Tap(Thumb);
    // Standing still, the gaze settles on the player, and the radar finds somebody soon enough.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("LaserWarning"); }, 12));
    EXPECT_FALSE(game.Shows("Laser"));
    game.RunFor(Doll::WarningSeconds - 0.1f);
    EXPECT_FALSE(game.Shows("Laser"));
    game.RunUntil([&] { return ControllerOf(game).IsGameFinished(); }, 0.5f);
    EXPECT_TRUE(ControllerOf(game).IsGameFinished());
    EXPECT_TRUE(PlayerObject(game).GetChild("Peg").Get<Animator>().IsIn("Fail"));
}

TEST(HideArena, RunnersKeepApartOnTheStandingFloorAndLeavePlayOnlyByFallingOrBurning) {
    Playtest game{Game, 1};
    game.SetBot(Bot::win);
    Arena::AiController& roster = ControllerOf(game).AiController();
    float closest = 100;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        game.Step();
        const auto& remaining = roster.RemainAiPlayers();
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            const Vec3 at = remaining[i]->Object().Position();
            // Nobody in play stands in the air, sinks into the floor or walks where there is no floor.
            ASSERT_NEAR(at.y, 0, 0.25f) << "frame " << frame;
            ASSERT_TRUE(Navigation::SamplePosition(at, 1).has_value())
                << "frame " << frame << " at " << at.x << " " << at.z << " mesh " << remaining[i]->Agent().IsOnNavMesh()
                << " enabled " << remaining[i]->Agent().IsEnabled();
            for (std::size_t j = i + 1; j < remaining.size(); ++j) {
                closest = std::min(closest, Distance(at, remaining[j]->Object().Position()));
            }
        }
    }
    EXPECT_GT(closest, 0.5f);
    EXPECT_LT(roster.RemainAiPlayers().size(), roster.AiPlayers().size());
    for (const auto& runner : roster.AiPlayers()) {
        if (std::ranges::count(roster.RemainAiPlayers(), runner)) continue;
        using State = Arena::AnimationController::AnimState;
        const State state = runner->Object().Get<Arena::AnimationController>().State();
        EXPECT_TRUE(state == State::Fall || state == State::Fail);
    }
}

/// Red as a player calls it: a warm colour far from the floor's pastels.
bool Reddish(Color color) { return color.r > 0.8f && color.r - color.g > 0.35f && color.r - color.b > 0.35f; }

TEST(HideArena, APieceAboutToDropTurnsRedAllOverAsTheHintSays) {
    for (const int level : {0, 1}) {
        Playtest game{Game, level};
        const std::string hint = game.GetPlayer().Find("Hint").FindInChildren<Label>()->text;
        EXPECT_NE(hint.find("red"), std::string::npos) << hint;
        game.SetBot(Bot::win);
        int warned = 0;
        for (int frame = 0; frame < 14 * 60 && !ControllerOf(game).IsGameFinished(); ++frame) {
            game.Step();
            for (const auto& ground : game.Get<ArenaController>().GroundPieces) {
                SceneObject* piece = ground->GroundObject().FindChild("Warning");
                if (!piece || !piece->IsActiveInScene()) continue;
                ++warned;
                // Nothing of the piece's own colour shows through: the whole of it reads red, in every level.
                ASSERT_GT(piece->WorldOpacity(), 0.99f) << "level " << level << " frame " << frame;
                for (const auto& model : piece->FindAllInChildren<Model>()) {
                    ASSERT_TRUE(Reddish(model->material.color)) << "level " << level;
                    if (model->material.pattern.kind != Pattern::Kind::None) {
                        ASSERT_TRUE(Reddish(model->material.pattern.color)) << "level " << level;
                    }
                }
            }
        }
        EXPECT_GT(warned, 0) << "level " << level;
    }
}

}  // namespace
}  // namespace HideArena
