// Every level of every game in the catalogue, with every bot.

#include "playtest/Playtest.h"

namespace {

struct Level {
    MiniGameTypes game;
    int index;
};

// Runs while GoogleTest registers the tests, so the catalogue has to be readable before the first
// test starts. A game with a LevelCount of 0 adds nothing.
std::vector<Level> AllLevels() {
    std::vector<Level> levels;
    for (const MiniGamePrefab& game : Catalogue().MiniGamePrefabs) {
        for (int index = 0; index < game.LevelCount; ++index) levels.push_back({game.GameType, index});
    }
    return levels;
}

// Each play starts a fresh game on the level under test, so no seed inherits anything from the one
// before.
class EveryLevel : public testing::TestWithParam<Level> {
protected:
    static Playtest Start(std::uint64_t seed) { return Playtest{GetParam().game, GetParam().index, seed}; }

    /// On every seed; where chance has a say, on most.
    static void ExpectOutcome(Bot bot, Outcome wanted) {
        const bool chancy = Bots::Of(GetParam().game).chancy;
        // A chancy game needs 3 hits out of 5 seeds, any other 2 out of 2. A play that stays open
        // fails on either kind, whatever the count.
        const int seeds = chancy ? 5 : 2;
        int hits = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const Outcome outcome = Start(std::uint64_t(seed)).Play(bot);
            EXPECT_NE(outcome, Outcome::Open) << "seed " << seed;
            hits += outcome == wanted;
        }
        EXPECT_GE(hits, chancy ? 3 : seeds);
    }

    /// Where only chance decides, a loss comes on some seeds, and every play ends.
    static void ExpectSomeLoss() {
        constexpr int Seeds = 16;
        bool lost = false;
        // Stops at the first loss, so 16 seeds are played only when no loss comes before the last.
        // Wins on the way are fine, open plays are not.
        for (int seed = 1; seed <= Seeds && !lost; ++seed) {
            const Outcome outcome = Start(std::uint64_t(seed)).Play(Bot::lose);
            EXPECT_NE(outcome, Outcome::Open) << "seed " << seed;
            lost = outcome == Outcome::Lost;
        }
        EXPECT_TRUE(lost) << "no loss in " << Seeds << " seeds";
    }
};

TEST_P(EveryLevel, IsWonByGoodPlay) { ExpectOutcome(Bot::win, Outcome::Won); }

TEST_P(EveryLevel, IsLostByBadPlay) {
    const Bots& bots = Bots::Of(GetParam().game);
    // Must come first: a game without a losing bot has nothing for either check below to play.
    if (!bots.lose) GTEST_SKIP() << "It can't be lost";
    if (bots.luckOnly) return ExpectSomeLoss();
    ExpectOutcome(Bot::lose, Outcome::Lost);
}

TEST_P(EveryLevel, IsNotWonByDoingNothingAndCanStillEnd) {
    Playtest game = Start(3);
    const Outcome outcome = game.Play(Bot::idle, 45);
    EXPECT_NE(outcome, Outcome::Won);
    // Doing nothing for 45 s may leave the level open. Then GetPast has to bring it to an end,
    // which shows that waiting hasn't broken it.
    EXPECT_NE(outcome == Outcome::Open ? game.GetPast() : outcome, Outcome::Open);
}

TEST_P(EveryLevel, CanStillEndAfterTheMonkeyAndRepeatsItsRun) {
    const auto run = [](std::uint64_t seed) {
        Playtest game = Start(seed);
        const Outcome outcome = game.Play(Bot::monkey, 20);
        // Taken before GetPast moves things on and then fed into the second hash, so the result
        // covers the poses after the monkey as well as those at the end.
        const std::uint64_t hash = Playtest::HashPoses(0);
        EXPECT_NE(outcome == Outcome::Open ? game.GetPast() : outcome, Outcome::Open) << "seed " << seed;
        return Playtest::HashPoses(hash);
    };
    // The same seed must give the same poses twice. Each game ends with its lambda call, so the
    // two never exist together.
    EXPECT_EQ(run(4), run(4));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryLevel, testing::ValuesIn(AllLevels()),
                         [](const auto& info) { return NameOf(info.param.game) + std::to_string(info.param.index); });

}  // namespace
