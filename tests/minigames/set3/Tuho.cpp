#include <gtest/gtest.h>

#include "minigames/set3/tuho/TuhoController.h"
#include "playtest/Playtest.h"

namespace Tuho {
namespace {

constexpr auto Game = MiniGameTypes::Tuho;
/// Up the screen: long enough for the fastest throw, which drops into the mouth.
constexpr float Full = 720;
/// Far too short: the stick lands before the pot.
constexpr float Short = 330;
/// Across, along with a full swipe: into an ear.
constexpr float ToEar = 200;

/// The stick in the hand, while it waits for a swipe.
const SceneObject* Ready(Player& player) { return player.See("Ready"); }

/// Starts the round with a tap, then throws each stick that waits, a reaction after it is ready, as `aim` says.
Routine ThrowEach(Player& player, std::function<Vec2()> aim) {
    if (!player.See("CountdownTimer/Display")) {
        co_await player.React();
        co_await player.Tap(Vec2{Screen::Width / 2, Screen::Height * 0.6f});
    }
    while (player.Playing()) {
        const SceneObject* stick = Ready(player);
        if (!stick) {
            co_await NextFrame();
            continue;
        }
        co_await player.React();
        const Vec2 from = player.ScreenOf(*stick) + Vec2{0, -60};
        co_await player.Swipe(from, from + aim(), player.Luck().Range(1500, Player::TopSpeed));
    }
}

/// Long and straight up, with a hand's wobble: into the mouth.
Routine Win(Player& player) {
    return ThrowEach(player, [&player] {
        return Vec2{player.Luck().Range(-25, 25), Full + player.Luck().Range(-40, 80)};
    });
}

/// Short every time.
Routine Lose(Player& player) {
    return ThrowEach(player, [&player] {
        return Vec2{player.Luck().Range(-60, 60), Short + player.Luck().Range(-40, 30)};
    });
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A test's hand.
struct Thrower {
    Thrower() { game.Tap(Vec2{Screen::Width / 2, Screen::Height * 0.6f}); }
    /// The swipe, from the stick in the hand, once there is one, and then a pause.
    void Throw(Vec2 swipe, float pause = 0.2f) {
        ASSERT_TRUE(game.RunUntil([&] { return Ready(player) != nullptr; }, 5));
        const Vec2 from = player.ScreenOf(*Ready(player));
        game.Do(player.Swipe(from, from + swipe, 3000));
        game.RunFor(pause);
    }
    std::string Score() const { return player.Find("Score").Find<Label>()->text; }
    std::vector<Ref<Stick>> Sticks() const {
        return game.Get<TuhoController>().Object().Parent()->FindAllInChildren<Stick>(Search::All);
    }

    Playtest game{Game};
    Player& player = game.GetPlayer();
};

TEST(Tuho, ALongStraightSwipeFindsTheMouthASlantedOneAnEarAndAShortOneTheGround) {
    const struct {
        Vec2 swipe;
        const char* score;
    } throws[] = {{{0, Full}, "025"},  {{40, 1100}, "025"},  {{-ToEar, Full}, "050"}, {{ToEar, Full}, "050"},
                  {{0, Short}, "000"}, {{400, Full}, "000"}, {{0, -600}, "000"}};
    for (const auto& each : throws) {
        Thrower hand;
        hand.Throw(each.swipe, 2.5f);
        EXPECT_EQ(hand.Score(), each.score) << each.swipe.x << ", " << each.swipe.y;
    }
}

}  // namespace
}  // namespace Tuho
