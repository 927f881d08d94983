#include <gtest/gtest.h>

#include "minigames/set1/claw_machine/Level.h"
#include "minigames/set1/claw_machine/Levels.h"
#include "minigames/set1/claw_machine/Tuning.h"
#include "playtest/Playtest.h"

namespace ClawMachine {
namespace {

using namespace Tuning;

constexpr auto Game = MiniGameTypes::ClawMachine;
/// Where the thumb goes down to steer: high on the glass, clear of the deck.
const Vec2 Thumb{540, 1150};
/// Metres from the mark at which a player takes the claw to be over it.
constexpr float Aim = 0.15f;

/// What a player sees of the machine.
struct Sight {
    Vec3 claw;
    Vec3 box;
    bool dropLit = false;
    bool liftLit = false;
};

bool Lit(const Player& player, std::string_view button) {
    return player.Find(std::string{button} + "/Glow").WorldScale().x > 0.5f;
}

Sight Look(const Player& player) {
    return {player.Find("Claw").Position(), player.Find("GiftBox").Position(), Lit(player, "LeftButton"),
            Lit(player, "RightButton")};
}

/// The box hangs in the claw: it has risen with it, high over the balls.
bool Carried(const Sight& sight) { return sight.box.y > BedTop + 4 && std::abs(sight.box.x - sight.claw.x) < 1; }

/// Drags the claw over a point on the floor, as far as one stroke of the thumb reaches, and lets go.
Routine SteerOver(Player& player, Vec2 floor, float speed) {
    const Vec3 claw = player.Find("Claw").Position();
    const Vec2 travel{-(floor.y - claw.z) / ClawMetresPerPixel, (floor.x - claw.x) / ClawMetresPerPixel};
    co_await player.Press(Thumb);
    co_await player.DragTo(Thumb + travel, speed);
    co_await player.Release();
}

/// Waits until the claw has stopped moving a reaction ago.
Routine Settle(Player& player) {
    Delayed<Vec3> seen;
    co_await NextFrame();
    while (player.Playing()) {
        const Vec3 now = player.Find("Claw").Position();
        if (glm::length(now - seen(now)) < 0.01f) break;
        co_await NextFrame();
    }
    co_await player.React();
}

/// Steers over the box until the spot under the claw says it is there, drops, lifts it over the chute and lets it
/// go; an empty grab is shut and tried again, and a box that misses the chute is grabbed where it lies.
Routine Play(Player& player, bool toWin) {
    const Vec3 chute = player.Find("Chute").Position();
    while (player.Playing()) {
        Sight sight = Look(player);
        if (sight.liftLit && !Carried(sight) && sight.claw.y < ClawBottomY + 0.5f) {
            co_await player.Tap(player.Find("RightButton/Cap"));  // An empty grab: shut it, and it rises.
            co_await Settle(player);
            continue;
        }
        if (!sight.dropLit) {
            co_await NextFrame();
            continue;
        }
        co_await Settle(player);
        sight = Look(player);
        const bool carried = Carried(sight);
        // The loser lifts the box and lets it fall back on the balls, far from the chute.
        const Vec2 mark = !carried ? Vec2{sight.box.x, sight.box.z}
                          : toWin  ? Vec2{chute.x, chute.z}
                                   : Vec2{ClawMaxX, -chute.z};
        const Vec2 over{sight.claw.x, sight.claw.z};
        if (glm::length(mark - over) > Aim) {
            co_await SteerOver(player, mark, 1800);
            co_await Settle(player);
            continue;
        }
        co_await player.Tap(player.Find("LeftButton/Cap"));
        co_await RealSeconds(DropSeconds + ClawClipSeconds);
        co_await Settle(player);
    }
}

Routine Win(Player& player) { return Play(player, true); }
Routine Lose(Player& player) { return Play(player, false); }

const Listed<Bots> bots{{Game, Win, Lose}};

/// A machine at the start of play.
struct Machine {
    explicit Machine(int level = 0) : game{Game, level} { game.RunFor(0.3f); }

    Playtest game;
    ClawMachineLevelManager& rules = game.Get<ClawMachineLevelManager>();
    ClawMachineClawBehaviour& claw = game.Get<ClawMachineClawBehaviour>();
    ClawMachineBoxBehaviour& box = game.Get<ClawMachineBoxBehaviour>();
    SceneObject& clawObject = claw.Object();

    void Tap(std::string_view button) { game.Tap(std::string{button} + "/Cap"); }
    /// Puts the claw straight over the box, at the top.
    void OverBox() {
        const Vec3 at = box.Object().Position();
        clawObject.SetPosition({at.x, clawObject.Position().y, at.z});
        game.RunFor(0.1f);
    }
};

TEST(ClawMachine, TheFirstPressOfTheDropButtonDropsTheClaw) {
    Machine machine;
    EXPECT_EQ(machine.claw.Status, Status::Close);
    EXPECT_NEAR(machine.clawObject.Position().y, ClawTopY, 1e-3f);
    machine.Tap("LeftButton");
    machine.game.RunFor(ClawClipSeconds + DropSeconds + 0.2f);
    EXPECT_EQ(machine.claw.Status, Status::Open);
    EXPECT_NEAR(machine.clawObject.Position().y, ClawBottomY, 1e-3f);
}

TEST(ClawMachine, AnEmptyGrabStaysDownUntilTheLiftButtonShutsTheClaw) {
    Machine machine;
    machine.Tap("LeftButton");
    machine.game.RunFor(3);
    EXPECT_NEAR(machine.clawObject.Position().y, ClawBottomY, 1e-3f);
    EXPECT_FALSE(machine.claw.IsCarrying());
    machine.Tap("LeftButton");  // Unlit now: nothing happens.
    machine.game.RunFor(1);
    EXPECT_NEAR(machine.clawObject.Position().y, ClawBottomY, 1e-3f);
    machine.Tap("RightButton");
    machine.game.RunFor(ClawClipSeconds + RiseSeconds + 0.2f);
    EXPECT_NEAR(machine.clawObject.Position().y, ClawTopY, 1e-3f);
}

TEST(ClawMachine, ACaughtBoxIsHeldFastEvenIfItLayLooseOnTheBalls) {
    Machine machine;
    // A box that came to rest on something other than the floor stays loose, as a ball could hold it.
    machine.box.Rigidbody->kinematic = false;
    machine.game.RunFor(0.5f);
    machine.OverBox();
    EXPECT_TRUE(machine.claw.IsCatching());
    machine.Tap("LeftButton");
    machine.game.RunFor(ClawClipSeconds + DropSeconds + ClawClipSeconds + RiseSeconds + 1.5f);
    ASSERT_TRUE(machine.claw.IsCarrying());
    EXPECT_TRUE(machine.box.Rigidbody->kinematic);
    const Vec3 held = machine.box.Object().Position() - machine.clawObject.Position();
    EXPECT_GT(machine.box.Object().Position().y, ClawTopY - 3);
    machine.game.RunFor(2);
    EXPECT_LT(glm::length(machine.box.Object().Position() - machine.clawObject.Position() - held), 0.3f);
}

TEST(ClawMachine, APressThatACapSwallowsLeavesTheDeckInStepWithTheClaw) {
    Machine machine;
    auto buttons = machine.rules.Object().FindAllInChildren<ClawMachineButtonBehaviour>(Search::All);
    ASSERT_EQ(buttons.size(), 2u);
    if (buttons[0]->Status != Status::Open) std::swap(buttons[0], buttons[1]);
    ClawMachineButtonBehaviour& left = *buttons[0];
    ClawMachineButtonBehaviour& right = *buttons[1];
    machine.rules.OnButtonClicked(left);
    machine.game.Step();
    machine.rules.OnButtonClicked(right);
    machine.game.Step();
    machine.rules.OnButtonClicked(left);  // Its cap is still on its way back up.
    EXPECT_EQ(machine.claw.Status, Status::Close);
    EXPECT_TRUE(left.IsEnable);
    EXPECT_FALSE(right.IsEnable);
    machine.game.RunFor(1);
    EXPECT_NEAR(machine.clawObject.Position().y, ClawTopY, 1e-3f);
}

TEST(ClawMachine, SteeringStopsAtTheMachinesEdges) {
    const struct {
        Vec2 drag;
        float x, z;
    } cases[] = {
        {{0, 700}, ClawMaxX, ClawStart.z},
        {{0, -700}, ClawMinX, ClawStart.z},
        {{500, 0}, ClawStart.x, ClawMinZ},
        {{-500, 0}, ClawStart.x, ClawMaxZ},
    };
    for (const auto& [drag, x, z] : cases) {
        Machine machine;
        Player& player = machine.game.GetPlayer();
        machine.game.Do(player.Swipe(Thumb, Thumb + drag, 1000));
        const Vec3 at = machine.clawObject.Position();
        EXPECT_NEAR(at.x, x, 1e-3f) << drag.x << "," << drag.y;
        EXPECT_NEAR(at.z, z, 1e-3f) << drag.x << "," << drag.y;
    }
}

TEST(ClawMachine, OnceTheTimeIsUpTheClawAndTheChuteDoNothing) {
    Machine machine;
    machine.OverBox();
    ASSERT_TRUE(machine.game.RunUntil([&] { return machine.rules.HasOutcome(); }, TimeLimitSeconds + 1));
    // The claw's own clip ending, and the box landing in the chute, before the second chance shows.
    machine.claw.ClawOpenStatus(Status::Open);
    machine.claw.HandleClawPos();
    machine.box.OnFinish();
    machine.game.RunFor(LossSeconds * 0.75f);
    EXPECT_NEAR(machine.clawObject.Position().y, ClawTopY, 1e-3f);
    EXPECT_FALSE(machine.claw.IsCarrying());
    EXPECT_TRUE(machine.game.Outcomes().empty() || machine.game.Outcomes().back() != Outcome::Won);
}

}  // namespace
}  // namespace ClawMachine
