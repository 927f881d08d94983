#include <gtest/gtest.h>

#include "minigames/set2/doll_shoot/Levels.h"
#include "minigames/set2/doll_shoot/Rules.h"
#include "minigames/set2/doll_shoot/Tuning.h"
#include "playtest/Playtest.h"

namespace DollShoot {
namespace {

using namespace Tuning;

constexpr auto Game = MiniGameTypes::DollShoot;

/// A doll that rides the rail, as the player sees her: where her middle is, and which way she goes.
struct Rider {
    std::string name;
    Vec3 at;
    float way = 0;
};

/// The dolls on their way that have not been hit, the one that set off first first.
std::vector<Rider> RidersNow(const Player& player) {
    std::vector<Rider> riders;
    for (int i = 0; i < 6; ++i) {
        const SceneObject* rider = player.See("Rider" + std::to_string(i));
        if (!rider) continue;
        const SceneObject& body = *rider->FindChild("Doll/Body");
        // A doll that falls tips back off her cart.
        const float tip = body.LocalEuler().x;
        if (tip > 20 && tip < 340) continue;
        // The pennant flies at the back of her cart.
        const float way = rider->FindChild("Cart")->LocalScale().x < 0 ? 1.0f : -1.0f;
        riders.push_back({rider->Name(), rider->ToWorld({0, 0.9f, 0}), way});
    }
    std::ranges::sort(riders, {}, [](const Rider& rider) { return -rider.way * rider.at.x; });
    return riders;
}

/// Holds the finger down and steers it so that the crosshair, as seen a reaction late, sits a little ahead of the
/// doll that has come furthest; the crosshair throws by itself.
Routine Win(Player& player) {
    const Vec2 rest = player.ScreenOf(player.Find("Cannon"));
    co_await player.Tap(rest);
    co_await player.React();
    co_await player.Press(rest);
    Vec2 finger = rest;
    Delayed<std::vector<Rider>> seenRiders;
    Delayed<Vec2> seenCross;
    while (player.Playing()) {
        const std::vector<Rider> riders = seenRiders(RidersNow(player));
        const Vec2 cross = seenCross(player.ScreenOf(player.Find("Crosshair")));
        if (!riders.empty()) {
            const Rider& next = riders.front();
            // Ahead of her by her way in a reaction and the bag's flight.
            const Vec3 lead = next.at + Vec3{next.way * 0.55f, 0, 0};
            const Vec2 error = player.ScreenOf(lead) - cross;
            finger += error * 0.02f;
        }
        if (!player.IsDown()) co_await player.Press(finger);
        co_await player.Steer(finger);
    }
}

/// Starts the dolls and then holds the cannon up at the sky, where it throws nothing.
Routine Lose(Player& player) {
    const Vec2 rest = player.ScreenOf(player.Find("Cannon"));
    co_await player.Tap(rest);
    co_await player.React();
    co_await player.Press(rest);
    co_await player.DragTo(rest + Vec2{0, 600}, 1500);
    while (player.Playing()) co_await player.Steer(rest + Vec2{0, 600});
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A test's hand on the gallery, just after the tap that set the dolls off.
struct Booth {
    explicit Booth(int level = 0) : game(Game, level) {
        game.Tap(player.ScreenOf(player.Find("Cannon")));
        for (int i = 0; i < 6; ++i) dolls.push_back(&Part("Level/Rider" + std::to_string(i)).Get<DollBehaviour>());
    }
    SceneObject& Part(std::string_view path) const {
        return *World::Current().Root().FindChild("DollShoot")->FindChild(path);
    }
    DollShootLevelManager& Rules() const { return game.Get<DollShootLevelManager>(); }

    Playtest game;
    Player& player = game.GetPlayer();
    std::vector<DollBehaviour*> dolls;
    const Vec3 onRail{0, 1, 5.5f};
};

TEST(DollShoot, TheHitThatReachesTheTargetWinsWhateverFollows) {
    Booth booth;
    const auto& dolls = booth.dolls;
    // Hits made by bags, as many as the target, the last one while another doll is about to turn cross.
    for (int hit = 0; hit < Galleries[0].targetHitCount; ++hit) {
        DollBehaviour& doll = *dolls[std::size_t(hit % 5)];
        doll.SpawnDuck(booth.onRail, Direction::Left, 1);
        doll.HitDuck();
    }
    ASSERT_TRUE(booth.Rules().HasOutcome());
    dolls[5]->SpawnDuck(booth.onRail, Direction::Right, 1);
    dolls[5]->GetMad();
    EXPECT_EQ(booth.game.RunFor(10), Outcome::Won);
}

TEST(DollShoot, NoHitCountsAfterALoss) {
    Booth booth;
    const auto& dolls = booth.dolls;
    dolls[0]->SpawnDuck(booth.onRail, Direction::Left, 1);
    dolls[0]->GetMad();
    // Bags still in flight reach dolls enough for the target, and a bonus one.
    for (int hit = 1; hit < 6; ++hit) {
        dolls[std::size_t(hit)]->SpawnDuck(booth.onRail, Direction::Left, 1);
        dolls[std::size_t(hit)]->HitDuck();
        dolls[std::size_t(hit)]->HitDuck();
    }
    EXPECT_EQ(booth.Rules().Hits(), 0);
    booth.game.RunFor(LossSeconds + 0.5f);
    EXPECT_TRUE(booth.game.Shows("SecondChanceRetryPopup"));
}

TEST(DollShoot, ADollCountsOnceEachTimeSheRides) {
    Booth booth;
    DollBehaviour& doll = *booth.dolls[0];
    doll.SpawnDuck(booth.onRail, Direction::Left, 1);
    doll.HitDuck();
    doll.HitDuck();  // A second bag that meets her as she falls.
    EXPECT_EQ(booth.Rules().Hits(), 1);
    doll.SpawnDuck(booth.onRail, Direction::Right, 1);
    doll.HitDuck();
    EXPECT_EQ(booth.Rules().Hits(), 2);
}

TEST(DollShoot, ADollFacesHerWayWhereverSheRodeBefore) {
    Booth booth;
    DollBehaviour& doll = *booth.dolls[0];
    const SceneObject& keeper = *doll.Object().FindChild("Doll");
    const SceneObject& cart = *doll.Object().FindChild("Cart");
    std::map<Direction, std::pair<Quat, float>> first;
    for (const Direction way :
         {Direction::Right, Direction::Right, Direction::Left, Direction::Right, Direction::Left}) {
        doll.SpawnDuck(booth.onRail, way, 1);
        const std::pair<Quat, float> facing{keeper.LocalRotation(), cart.LocalScale().x};
        const auto [seen, added] = first.emplace(way, facing);
        EXPECT_LT(glm::length(Vec4{seen->second.first.x - facing.first.x, seen->second.first.y - facing.first.y,
                                   seen->second.first.z - facing.first.z, seen->second.first.w - facing.first.w}),
                  1e-4f);
        EXPECT_EQ(seen->second.second, facing.second);
    }
    // Riding right, she faces to the right of the player.
    EXPECT_GT((first.at(Direction::Right).first * Axis::Forward).x, 0);
    EXPECT_LT((first.at(Direction::Left).first * Axis::Forward).x, 0);
}

TEST(DollShoot, AThrowRefusedInTheCoolDownDoesNotHoldBackTheCrosshair) {
    Booth booth;
    DollCannonController& cannon = booth.game.Get<DollCannonController>();
    // The tap that started the round threw a bag; once it has flown past, a doll stops under the crosshair while the
    // cannon still cools down.
    booth.game.RunFor(0.24f);
    const Vec3 cross = booth.player.Find("Crosshair").Position();
    // She stands where the crosshair looks, whatever its height.
    booth.dolls[0]->SpawnDuck({cross.x, cross.y - 1.1f, booth.onRail.z}, Direction::Left, 0);
    booth.game.RunFor(0.05f);
    EXPECT_TRUE(booth.game.Get<IndicatorTargetController>().OnDoll());
    booth.game.RunFor(FireCoolDown);
    // The crosshair threw as soon as the cannon could, so the cannon cools down again.
    EXPECT_FALSE(cannon.FireBall(cross));
}

TEST(DollShoot, ABagThrownAgainIsNotHiddenByTheWaitOfItsLastFlight) {
    Booth booth;
    // The tap that started the round threw the first bag; the next bursts on the wagon, which asks for its hiding a
    // while later.
    booth.game.RunFor(FireCoolDown + 0.05f);
    ASSERT_TRUE(booth.game.Get<DollCannonController>().FireBall({0, 2, 7.4f}));
    WaterBagBehaviour& bag = booth.Part("Bags/Bag1").Get<WaterBagBehaviour>();
    ASSERT_TRUE(booth.game.RunUntil([&] { return !bag.IsMoving(); }, 1));
    booth.game.RunFor(1);
    bag.Object().SetPosition(booth.Part("Cannon").Position());
    bag.Fire(Axis::Up);
    booth.game.RunFor(BagHideSeconds);
    EXPECT_TRUE(bag.Object().IsActive());
    EXPECT_TRUE(bag.IsMoving());
}

}  // namespace
}  // namespace DollShoot
