#include <gtest/gtest.h>

#include "minigames/set3/whac_a_mole/Levels.h"
#include "minigames/set3/whac_a_mole/Rules.h"
#include "minigames/set3/whac_a_mole/Tuning.h"
#include "playtest/Playtest.h"

namespace WhacAMole {
namespace {

using namespace Tuning;

constexpr auto Game = MiniGameTypes::WhacAMole;

/// The dolls that stand out of their holes, as the player sees them: her name, and where she stands on the screen.
struct Standing {
    std::string hole;
    Vec2 at;
};

/// Whether the doll in a hole shows above the board, most of the way up.
bool StandsUp(const SceneObject& hole) {
    const SceneObject* body = hole.FindChild("Doll/Body");
    return body && body->Position().y > hole.Position().y - 0.35f;
}

std::vector<Standing> StandingNow(const Player& player) {
    std::vector<Standing> up;
    for (int i = 0;; ++i) {
        const SceneObject* hole = player.See("Hole" + std::to_string(i));
        if (!hole) break;
        if (StandsUp(*hole))
            up.push_back({hole->Name(), player.ScreenOf(hole->FindChild("Doll")->ToWorld({0, 1.6f, 0}))});
    }
    return up;
}

bool MalletDown(const Player& player) { return player.See("Hammer/Mallet") != nullptr; }

/// Bonks the doll that has stood longest, as soon as the mallet is up again; a doll it has bonked is left alone until
/// she has been seen back in her hole.
Routine Win(Player& player) {
    Delayed<std::vector<Standing>> seen;
    std::vector<std::string> order;  // Of rising, as seen.
    std::set<std::string> bonked;
    while (player.Playing()) {
        const std::vector<Standing> up = seen(StandingNow(player));
        std::erase_if(order, [&](const std::string& name) {
            return std::ranges::none_of(up, [&](const Standing& doll) { return doll.hole == name; });
        });
        std::erase_if(bonked, [&](const std::string& name) { return std::ranges::find(order, name) == order.end(); });
        for (const Standing& doll : up) {
            if (std::ranges::find(order, doll.hole) == order.end()) order.push_back(doll.hole);
        }
        const auto next = std::ranges::find_if(order, [&](const std::string& name) { return !bonked.contains(name); });
        if (next == order.end() || MalletDown(player)) {
            co_await NextFrame();
            continue;
        }
        const std::string name = *next;
        const auto doll = std::ranges::find(up, name, &Standing::hole);
        bonked.insert(name);
        co_await player.Tap(doll->at);
    }
}

/// Taps the bare board between the holes while the dolls stand there, until one turns cross.
Routine Lose(Player& player) {
    while (player.Playing()) {
        co_await player.Tap(player.ScreenOf(Vec3{0.7f, BoardTop, 0.55f}));
        co_await player.React();
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

TEST(WhacAMole, ADollLeftStandingLosesTheLevelAndOffersTheSecondChanceOnceTheRibbonHasDropped) {
    Playtest game{Game};
    const WhacAMoleLevelManager& rules = game.Get<WhacAMoleLevelManager>();
    ASSERT_TRUE(game.RunUntil([&] { return rules.HasOutcome(); }, RiseMaxSeconds + Boards[0].crossSeconds + 1));
    game.RunFor(0.1f);
    EXPECT_TRUE(game.Shows("LossRibbon/Sign/Ribbon"));
    EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
    game.RunFor(LossSeconds);
    EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
}

TEST(WhacAMole, ATapInTheFirstMomentOfARiseDoesNothing) {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    const SceneObject* rising = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            for (const SceneObject* doll : player.FindAll("Doll")) {
                if (doll->FindChild("Body")->LocalPosition().y > -Art::Keeper::Height) rising = doll;
            }
            return rising != nullptr;
        },
        3));
    game.Tap(player.ScreenOf(rising->ToWorld({0, 2.5f, 0})));
    game.RunFor(0.5f);
    EXPECT_EQ(game.Get<WhacAMoleLevelManager>().Hits(), 0);
    EXPECT_FALSE(MalletDown(player));
}

TEST(WhacAMole, TapsWhileTheMalletStrikesAreSwallowed) {
    Playtest game{Game, 2};
    Player& player = game.GetPlayer();
    std::vector<Standing> up;
    // The first hit raises a wave on the biggest board; two dolls then stand together.
    ASSERT_TRUE(game.RunUntil([&] { return !(up = StandingNow(player)).empty(); }, 3));
    game.RunFor(0.2f);
    game.Tap(up[0].at);
    ASSERT_TRUE(game.RunUntil([&] { return !MalletDown(player) && (up = StandingNow(player)).size() >= 2; }, 3));
    game.RunFor(0.2f);
    game.Do([](Player& hand, Vec2 first, Vec2 second) -> Routine {
        co_await hand.Tap(first);
        co_await hand.Tap(second);
    }(player, up[0].at, up[1].at));
    EXPECT_TRUE(MalletDown(player)) << "the second tap came after the strike";
    EXPECT_EQ(game.Get<WhacAMoleLevelManager>().Hits(), 2);
}

TEST(WhacAMole, TheWinningHitFillsTheBarAndCountsToTheTarget) {
    Playtest game{Game};
    game.SetBot(Bot::win);
    const WhacAMoleLevelManager& rules = game.Get<WhacAMoleLevelManager>();
    ASSERT_TRUE(game.RunUntil([&] { return rules.HasOutcome(); }, 60));
    game.RunFor(BarSeconds + 0.05f);
    const Player& player = game.GetPlayer();
    EXPECT_FLOAT_EQ(player.Find("Hits/Fill").Get<Panel>().fill.amount, 1);
    EXPECT_EQ(player.Find("Hits/Text").Get<Label>().text, fmt::format("{0}/{0}", Boards[0].targetHitCount));
    EXPECT_TRUE(MalletDown(player));
}

}  // namespace
}  // namespace WhacAMole
