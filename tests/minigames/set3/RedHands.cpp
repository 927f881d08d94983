#include <gtest/gtest.h>

#include "minigames/set3/red_hands/Gameplay.h"
#include "playtest/Playtest.h"

namespace RedHands {
namespace {

constexpr auto Game = MiniGameTypes::RedHands;
constexpr float WaryHeight = 0.5f;  ///< Above this the rival's hand is lifted off the cloth, watching for a slap.

/// The rival's hand that lies out to be slapped is lifted: a slap now would miss.
bool Wary(const Player& player) { return player.Find("RivalHands/Right").Position().y > WaryHeight; }
bool Warned(const Player& player) { return player.See("WarningSign/Warning") != nullptr; }

Routine Swipe(Player& player) { return player.Swipe({270, 720}, {290, 420}); }

/// Waits out the slap just made, so that one swipe is not taken for two.
Routine Settle(Player& player) {
    for (float waited = 0; waited < 0.6f && player.Playing(); waited += Time::Step) co_await NextFrame();
}

/// Slaps only while the rival has just stopped watching, or has not watched for longer than its watch ever pauses;
/// pulls away at every warning.
Routine Win(Player& player) {
    Delayed<bool> seenWary;
    double flatSince = Time::RealNow(), leftAt = -10;
    bool wasWary = false;
    while (player.Playing()) {
        if (Warned(player)) {
            co_await player.React();
            co_await Swipe(player);
            co_await Settle(player);
            continue;
        }
        const bool wary = seenWary(player.See("RivalHands/Right") && Wary(player));
        const double now = Time::RealNow();
        if (wary) flatSince = now;
        if (wasWary && !wary) leftAt = now;
        wasWary = wary;
        if (player.See("YourSlap") && !wary && (now - leftAt < 0.35 || now - flatSince > 1.6)) {
            co_await Swipe(player);
            co_await Settle(player);
            flatSince = Time::RealNow();
            leftAt = -10;
            continue;
        }
        co_await NextFrame();
    }
}

/// Slaps as the rival starts to watch, and pulls away only when shown how.
Routine Lose(Player& player) {
    double flatSince = Time::RealNow();
    while (player.Playing()) {
        if (Warned(player) && player.See("Tutorial/DodgeTip")) {
            co_await player.React();
            co_await Swipe(player);
            co_await Settle(player);
            continue;
        }
        const bool wary = player.See("RivalHands/Right") && Wary(player);
        if (wary) flatSince = Time::RealNow();
        if (player.See("YourSlap") && (wary || Time::RealNow() - flatSince > 2.5)) {
            co_await player.React();
            co_await Swipe(player);
            co_await Settle(player);
            flatSince = Time::RealNow();
            continue;
        }
        co_await NextFrame();
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A duel past its first slap, which always lands, with touches counting again.
struct Duel {
    Playtest game{Game};
    RedHands_Gameplay& rules = game.Get<RedHands_Gameplay>();
    RedHands_EnemyTimer& clock = game.Get<RedHands_EnemyTimer>();

    void Swipe() { game.Do(RedHands::Swipe(game.GetPlayer())); }
    void WaitForInput() {
        ASSERT_TRUE(game.RunUntil([this] { return rules.inputEnabled; }, 5));
    }
    /// Holds the band's marker at a point, whatever the clock does.
    void HoldMarker(float percentage) {
        game.FrameStarting.Add(&game, [this, percentage] { clock.currentPercentage = percentage; });
    }
    void FirstSlap() {
        WaitForInput();
        Swipe();
    }
};

TEST(RedHands, TheFirstSlapLandsWhereverTheBandIsAndTheBandRunsAfterIt) {
    for (const float marker : {0.0f, 50.0f}) {
        Duel duel;
        duel.WaitForInput();
        EXPECT_FALSE(duel.clock.timerActivated) << marker;
        duel.clock.currentPercentage = marker;
        duel.game.RunFor(1);
        EXPECT_FALSE(duel.clock.willDodge) << "a stopped clock never watches, at " << marker;
        duel.Swipe();
        EXPECT_EQ(duel.rules.enemyLive(), Tuning::MaxHeart - 1) << marker;
        EXPECT_EQ(duel.rules.currentAttacker, RedHandsChar::Player) << "a landed slap keeps the attack";
        EXPECT_FALSE(duel.game.Shows("Tutorial")) << "the tutorial goes with the slap";
        duel.WaitForInput();
        EXPECT_TRUE(duel.clock.timerActivated);
    }
}

TEST(RedHands, ASlapWhileTheRivalWatchesCostsNoHeartAndPassesTheTurn) {
    Duel duel;
    duel.FirstSlap();
    duel.HoldMarker(Tuning::DodgeAreaStart + Tuning::DodgeAreaLength / 2);
    duel.WaitForInput();
    ASSERT_TRUE(duel.clock.willDodge);
    duel.game.RunFor(0.3f);
    EXPECT_TRUE(duel.game.GetPlayer().Find("RivalHands/Right").Position().y > WaryHeight)
        << "the watching pose is there to be seen";
    duel.Swipe();
    EXPECT_EQ(duel.rules.enemyLive(), Tuning::MaxHeart - 1);
    EXPECT_EQ(duel.rules.playerLive(), Tuning::MaxHeart);
    duel.game.RunFor(Tuning::NextStageSeconds + 0.1f);
    EXPECT_EQ(duel.rules.currentAttacker, RedHandsChar::Enemy);
    EXPECT_TRUE(duel.game.Shows("TheirSlap"));
}

TEST(RedHands, SwipesCountOnlyOnceAStageHasSettled) {
    Duel duel;
    duel.FirstSlap();
    duel.HoldMarker(0);
    duel.game.RunFor(0.5f);
    duel.Swipe();
    EXPECT_EQ(duel.rules.enemyLive(), Tuning::MaxHeart - 1) << "dropped while the last slap's outcome shows";
    duel.WaitForInput();
    duel.Swipe();
    EXPECT_EQ(duel.rules.enemyLive(), Tuning::MaxHeart - 2);
}

/// Passes the turn to the rival with a slap into its watching hand, and waits for its warning.
void ToWarning(Duel& duel) {
    duel.FirstSlap();
    duel.HoldMarker(Tuning::DodgeAreaStart + 1);
    duel.WaitForInput();
    duel.Swipe();
    ASSERT_TRUE(duel.game.RunUntil([&] { return Warned(duel.game.GetPlayer()); }, 8));
}

TEST(RedHands, TheFirstWarningWaitsForThePullAndLaterOnesStrikeAfterTheirTime) {
    Duel duel;
    ToWarning(duel);
    EXPECT_TRUE(duel.game.Shows("Tutorial/DodgeTip"));
    duel.game.RunFor(Tuning::AttackAfterWarningGap * 3);
    EXPECT_TRUE(Warned(duel.game.GetPlayer())) << "the first strike waits";
    EXPECT_EQ(duel.rules.playerLive(), Tuning::MaxHeart);
    duel.Swipe();
    EXPECT_EQ(duel.rules.playerLive(), Tuning::MaxHeart);
    EXPECT_FALSE(duel.game.Shows("Tutorial"));
    duel.game.RunFor(Tuning::NextStageSeconds + 0.1f);
    EXPECT_EQ(duel.rules.currentAttacker, RedHandsChar::Player) << "a pull passes the turn back";

    // Back to the rival, whose second warning strikes by itself.
    duel.WaitForInput();
    duel.Swipe();
    ASSERT_TRUE(duel.game.RunUntil([&] { return Warned(duel.game.GetPlayer()); }, 8));
    double shownFor = 0;
    while (Warned(duel.game.GetPlayer()) && duel.rules.playerLive() == Tuning::MaxHeart) {
        duel.game.Step();
        shownFor += Time::Step;
    }
    EXPECT_NEAR(shownFor, Tuning::AttackAfterWarningGap, 0.05) << "the warning shows until the strike";
    EXPECT_EQ(duel.rules.playerLive(), Tuning::MaxHeart - 1);
    EXPECT_EQ(duel.rules.currentAttacker, RedHandsChar::Enemy) << "a landed strike keeps the attack";
    // The row loses its last heart first.
    const auto& hearts = World::Current().Root().FindChild("PlayerHearts")->Get<HeartRow>().Hearts();
    for (int i = 0; i < Tuning::MaxHeart; ++i) {
        EXPECT_EQ(hearts[std::size_t(i)]->IsIn(HeartKey::Hurt), i == Tuning::MaxHeart - 1) << i;
    }
}

}  // namespace
}  // namespace RedHands
