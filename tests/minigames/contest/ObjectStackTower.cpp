#include <gtest/gtest.h>

#include "minigames/common/Stage.h"
#include "minigames/contest/object_stack_tower/Controller.h"
#include "playtest/Playtest.h"

namespace {

using ObjectStackTower::Can;
using ObjectStackTower::Controller;
using ObjectStackTower::Level;

constexpr auto Game = MiniGameTypes::ObjectStackTower;
const Vec2 Thumb{540, 900};
/// How far ahead the bot reckons where the swaying can will be when its tap lands.
constexpr float LeadSeconds = 2.0f / 60;

/// The x of the can that the carrier holds, a frame apart, or nothing while it holds none.
Routine Watch(Player& player, std::optional<Vec2>& seen) {
    const SceneObject* held = player.See("Hook/Can");
    const float before = held ? held->Position().x : 0;
    co_await NextFrame();
    held = player.See("Hook/Can");
    seen.reset();
    if (held) seen = Vec2{held->Position().x, (held->Position().x - before) / Time::Delta()};
}

/// Drops each can when it will be right over the star, or, to lose, far from it.
Routine Drop(Player& player, bool onTheStar) {
    float widest = 0;  // The farthest the carrier has been seen from the star.
    const double watchedFrom = Time::Now();
    while (player.Playing()) {
        std::optional<Vec2> seen;
        co_await Watch(player, seen);
        const SceneObject* star = player.See("StackTop");
        if (!seen || !star) continue;
        const float offset = seen->x + seen->y * LeadSeconds - star->Position().x;
        const float gap = std::abs(offset);
        widest = std::max(widest, gap);
        // To lose, a can is dropped at the far end of the sweep, so that it can't tumble back onto the stack.
        const bool away = offset * seen->y > 0;
        // A player who wants to miss first watches a whole sweep to learn where its ends are.
        const bool learned = Time::Now() - watchedFrom > 3;
        if (onTheStar ? gap < 0.2f : learned && gap > 0.92f * widest && away) {
            co_await player.Tap(Thumb);
            co_await Seconds(1);
        }
    }
}

Routine Win(Player& player) { return Drop(player, true); }
Routine Lose(Player& player) { return Drop(player, false); }

const Listed<Bots> bots{{Game, Win, Lose}};

int CansOnTheShelf(Playtest& game) {
    return int(std::ranges::count_if(game.GetPlayer().FindAll("Can"),
                                     [](const SceneObject* can) { return can->Parent()->Name() == "Shelf"; }));
}

/// Taps once the carrier is far from the stack, so that the can misses.
void DropAside(Playtest& game) {
    game.RunUntil([&] {
        const SceneObject* held = game.GetPlayer().See("Hook/Can");
        return held && std::abs(held->Position().x - game.GetPlayer().Find("StackTop").Position().x) > 5;
    });
    game.Tap(Thumb);
}

/// The controller alone on its host, with a table that holds no cans.
struct EmptyTable {
    Application application;
    SceneObject& root = World::Current().Root().AddChild("Game");
    SceneObject& point = root.AddChild("Point", {{7, 10, 0}});
    Camera& camera = AddGameCamera(root, {0, 6, -31}, {0, 4.2f, 0});
    Canvas& canvas = AddGameCanvas(root);
    Controller& controller = root.Add<Controller>(
        {._inputHandler = root.AddChild("Input").Add<Touch>(),
         ._movingPoint = root.Add<ObjectStackTower::MovingPoint>({._point = point, ._hook = point})},
        {{}, {[](SceneObject& parent) -> Level& { return parent.AddChild("Level").Add<Level>(); }}});
    LevelGame& host = root.Add<LevelGame>({._rules = controller}, {.camera = camera, .canvas = canvas});
    int fails = 0;

    EmptyTable() {
        controller.Decided.Add(&root, [this](bool won) { fails += !won; });
        application.RunFrame();
        host.ActivateMiniGame(3, false);
    }
};

TEST(ObjectStackTower, ATableWithoutCansFailsOnceWhenTheFirstCanWouldHaveCome) {
    EmptyTable table;
    table.controller.ReleaseBottle();  // Nothing held: nothing happens.
    table.application.RunFor(ObjectStackTower::Tuning::FirstCanSeconds - 0.05f);
    EXPECT_EQ(table.fails, 0);
    EXPECT_LT(table.point.Position().x, 7);  // The carrier sweeps all the same.
    table.application.RunFor(0.1f);
    EXPECT_EQ(table.fails, 1);
    table.application.RunFor(ObjectStackTower::Tuning::EndSeconds + 2);
    EXPECT_EQ(table.fails, 1);
}

TEST(ObjectStackTower, OnlyTheHeldCanDropsAndOnlyOnce) {
    Playtest game{Game};
    game.Tap(Thumb);  // Before the carrier holds a can.
    EXPECT_EQ(CansOnTheShelf(game), 5);
    game.RunFor(0.3f);
    EXPECT_TRUE(game.Shows("Hook/Can"));
    EXPECT_EQ(CansOnTheShelf(game), 4);

    game.Tap(Thumb);
    game.Tap(Thumb);
    EXPECT_FALSE(game.Shows("Hook/Can"));
    game.RunFor(0.3f);
    EXPECT_EQ(CansOnTheShelf(game), 4);
    EXPECT_TRUE(game.Get<Level>().CanList()[1]->Rigidbody().kinematic);
}

TEST(ObjectStackTower, AMissNeverCountsAndBringsTheNextCan) {
    Playtest game{Game};
    DropAside(game);
    const Can& first = *game.Get<Level>().CanList()[0];
    game.RunUntil([&] { return first.Collided(); }, 3);
    EXPECT_FALSE(first.GroundSuccess());
    EXPECT_FALSE(game.Shows("Hook/Can"));
    game.RunFor(ObjectStackTower::Tuning::NextCanSeconds + 0.1f);
    EXPECT_TRUE(game.Shows("Hook/Can"));
    EXPECT_EQ(CansOnTheShelf(game), 3);
    EXPECT_EQ(game.Get<Controller>().SuccessCount(), 0);
}

TEST(ObjectStackTower, RunningOutOfCansOffersASecondChanceASecondAfterTheLastMiss) {
    Playtest game{Game, 2};
    for (int can = 0; can < 3; ++can) DropAside(game);
    game.RunUntil([&] { return game.Get<Level>().CanList()[2]->Collided(); }, 3);
    game.RunFor(ObjectStackTower::Tuning::NextCanSeconds + ObjectStackTower::Tuning::EndSeconds - 0.15f);
    EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
    game.RunFor(0.4f);
    EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
}

TEST(ObjectStackTower, ACanOnTheStarWinsASecondLaterAndBecomesPartOfTheStack) {
    for (int level = 0; level < 3; ++level) {
        Playtest game{Game, level};
        game.SetBot(Bot::win);
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<Controller>().SuccessCount() == 1; })) << level;
        const auto& cans = game.Get<Level>().CanList();
        EXPECT_EQ(std::ranges::count_if(cans, [](const auto& can) { return can->GroundSuccess(); }), 1) << level;
        EXPECT_EQ(game.RunFor(ObjectStackTower::Tuning::EndSeconds - 0.1f), Outcome::Open);
        EXPECT_EQ(game.RunFor(1), Outcome::Won);
    }
}

}  // namespace
