// The bots' hands and the watch over a tour: a bot's loop always lets frames pass, and a frame that never ends is
// still told of.

#include <gtest/gtest.h>

#include "playtest/FrameWatch.h"
#include "playtest/Playtest.h"

namespace {

using namespace std::chrono_literals;

TEST(BotHands, ADragWithNothingToDoStillTakesAFrame) {
    Playtest game{MiniGameTypes::CanKnockdown};
    game.SetBot(Bot::idle);
    Player& player = game.GetPlayer();
    const Vec2 point{540, 960};
    for (const bool down : {false, true}) {
        SCOPED_TRACE(down ? "a finger already there" : "no finger down");
        if (down) game.Do(player.Press(point));
        const std::int64_t before = Time::FrameCount();
        game.Do([](Player& hands, Vec2 to) -> Routine {
            for (int drags = 0; drags < 30; ++drags) co_await hands.DragTo(to);
        }(player, point));
        EXPECT_GE(Time::FrameCount() - before, 30);
    }
}

TEST(BotHands, AFrameThatNeverEndsIsToldOfAndOnesThatEndAreNot) {
    std::atomic<int> stalls{0};
    {
        FrameWatch watch{100ms, [&stalls] { ++stalls; }};
        for (int frames = 0; frames < 30; ++frames) {
            watch.Tick();
            std::this_thread::sleep_for(20ms);
        }
        EXPECT_EQ(stalls, 0);
        std::this_thread::sleep_for(400ms);
        EXPECT_EQ(stalls, 1);
    }
    EXPECT_EQ(stalls, 1) << "Told once";
}

}  // namespace
