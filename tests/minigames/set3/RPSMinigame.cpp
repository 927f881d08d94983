#include <gtest/gtest.h>

#include <set>

#include "minigames/set3/rps/Levels.h"
#include "minigames/set3/rps/Rules.h"
#include "minigames/set3/rps/Tuning.h"
#include "playtest/Playtest.h"

namespace RockPaperScissors {
namespace {

constexpr auto Game = MiniGameTypes::RPSMinigame;
constexpr std::string_view ButtonPaths[] = {"Buttons/Rock", "Buttons/Paper", "Buttons/Scissors"};

/// Throws whenever the sign says it is the player's throw, choosing with `choose`.
Routine Play(Player& player, std::function<int(Player&)> choose) {
    while (player.Playing()) {
        if (!player.See("YourThrow")) {
            co_await NextFrame();
            continue;
        }
        co_await player.React();
        co_await player.Tap(player.Find(ButtonPaths[choose(player)]));
        for (float waited = 0; waited < 1 && player.Playing() && player.See("YourThrow"); waited += Time::Step)
            co_await NextFrame();
    }
}

/// The rival throws at random and gives nothing away, so no throw is better than another: good play is throwing
/// each one as often, so that no habit could be read.
Routine Win(Player& player) {
    return Play(player, [](Player& me) { return me.Luck().Below(3); });
}
/// Always rock. Against a rival that throws at random this loses as often as any other play: only chance decides.
Routine Lose(Player& player) {
    return Play(player, [](Player&) { return 0; });
}

const Listed<Bots> bots{{Game, Win, Lose, true, true}};

struct Match {
    Playtest game;
    RPSLevelManager& rules;
    RPSHandBehaviour& player;
    RPSHandBehaviour& rival;

    explicit Match(int level = 0)
        : game(Game, level),
          rules(game.Get<RPSLevelManager>()),
          player(rules.GetPlayerHand()),
          rival(rules.GetAIHand()) {}

    bool CanThrow() const { return game.Shows("YourThrow"); }
    void WaitForThrow() {
        ASSERT_TRUE(game.RunUntil([&] { return CanThrow(); }, 10));
    }
    void Throw(MoveType move) { game.Tap(ButtonPaths[int(move)]); }
};

TEST(RPSMinigame, EachThrowCostsTheLoserOneHeartAndADrawNothing) {
    Match match;
    const auto ready = [](const RPSHandBehaviour& hand) { return hand.Object().Get<Animator>().IsIn(HandKey::Ready); };
    int throws = 0;
    for (int turn = 0; turn < 12 && !match.rules.HasOutcome(); ++turn, ++throws) {
        match.WaitForThrow();
        const int playerBefore = match.player.HeartsLeft(), rivalBefore = match.rival.HeartsLeft();
        const MoveType mine = MoveType(turn % 3);
        match.Throw(mine);
        match.game.Step();
        EXPECT_FALSE(match.CanThrow());
        // Both hands are back at rest once the result has played, or the match is over with its last blow.
        match.game.RunFor(1);
        match.game.RunUntil([&] { return match.rules.HasOutcome() || (ready(match.player) && ready(match.rival)); });
        EXPECT_EQ(match.player.LastMove(), mine);
        const Result result = Judge(mine, match.rival.LastMove());
        EXPECT_EQ(match.player.HeartsLeft(), playerBefore - (result == Result::Lose)) << turn;
        EXPECT_EQ(match.rival.HeartsLeft(), rivalBefore - (result == Result::Win)) << turn;
    }
    EXPECT_GT(throws, 1);
}

TEST(RPSMinigame, JudgesEachPairOfMovesAsTheHandGameDoes) {
    using enum MoveType;
    const std::tuple<MoveType, MoveType, Result> cases[] = {
        {Rock, Scissors, Result::Win},  {Paper, Rock, Result::Win},   {Scissors, Paper, Result::Win},
        {Scissors, Rock, Result::Lose}, {Rock, Paper, Result::Lose},  {Paper, Scissors, Result::Lose},
        {Rock, Rock, Result::Draw},     {Paper, Paper, Result::Draw}, {Scissors, Scissors, Result::Draw},
    };
    for (const auto& [mine, theirs, result] : cases) EXPECT_EQ(Judge(mine, theirs), result);
}

TEST(RPSMinigame, TapsBeforeTheCountInDuringAThrowOrBesideTheButtonsDoNothing) {
    Match match;
    Player& player = match.game.GetPlayer();
    const Animator& hand = match.player.Object().Get<Animator>();
    match.game.RunUntil([&] { return match.game.Shows("Buttons/Rock"); });
    match.Throw(MoveType::Scissors);  // the camera is still on its way in
    match.game.RunFor(0.5f);
    EXPECT_TRUE(hand.IsIn(HandKey::Ready));
    match.WaitForThrow();

    match.game.Tap(player.ScreenOf(player.Find("Buttons")) + Vec2{0, 300});  // on the table
    match.game.RunFor(0.3f);
    EXPECT_TRUE(match.CanThrow());
    EXPECT_TRUE(hand.IsIn(HandKey::Ready));

    match.Throw(MoveType::Paper);
    match.game.RunFor(0.3f);
    match.Throw(MoveType::Scissors);  // while the hands shake
    EXPECT_EQ(match.player.LastMove(), MoveType::Paper);
}

TEST(RPSMinigame, ADrawGivesTheButtonsBackSoon) {
    // Throws until a draw, and times how long after its result the buttons light again.
    Match match;
    for (int turn = 0; turn < 20; ++turn) {
        match.WaitForThrow();
        match.Throw(MoveType::Rock);
        match.game.RunUntil(
            [&] { return match.player.Object().Get<Animator>().StateName() != NameOf(HandKey::RockSelect); });
        if (match.rival.LastMove() != MoveType::Rock) continue;
        EXPECT_TRUE(match.player.Object().Get<Animator>().IsIn(HandKey::RockDraw));
        match.game.RunFor(0.25f);
        EXPECT_FALSE(match.CanThrow());
        match.game.RunFor(0.1f);
        EXPECT_TRUE(match.CanThrow());
        return;
    }
    FAIL() << "no draw in twenty throws";
}

TEST(RPSMinigame, ABlowAfterTheMatchIsDecidedStrikesNoHeart) {
    // The rival's last heart goes, and blows keep landing: the match is won once, and no heart is struck past the last.
    Match match;
    match.WaitForThrow();
    int decided = 0;
    match.rules.OnComplete.Add(&match.rules.Object(), [&](bool) { ++decided; });
    const int rivalHearts = match.rival.HeartsLeft();
    for (int blow = 0; blow < rivalHearts + 2; ++blow) match.rival.LoseImpact();
    const int playerHearts = match.player.HeartsLeft();
    match.player.LoseImpact();
    match.game.Step();
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(match.rival.HeartsLeft(), 0);
    EXPECT_EQ(match.player.HeartsLeft(), playerHearts);
    EXPECT_FALSE(match.CanThrow());
    EXPECT_EQ(match.game.RunFor(3), Outcome::Won);
}

TEST(RPSMinigame, AThrowUnderWayWhenTheMatchEndsIsNotPlayedOut) {
    // The player's last heart goes while a throw is in the air: its result never plays, so the rival keeps its hearts
    // and the player's row is read no further.
    Match match{1};
    match.WaitForThrow();
    match.Throw(MoveType::Rock);
    for (int blow = match.player.HeartsLeft(); blow > 0; --blow) match.player.LoseImpact();
    const int rivalHearts = match.rival.HeartsLeft();
    match.game.RunFor(Tuning::ResultLearnDelay + 1);
    EXPECT_EQ(match.rival.HeartsLeft(), rivalHearts);
    for (const auto* state : {"RockWin", "RockLose", "RockDraw"})
        EXPECT_FALSE(match.player.Object().Get<Animator>().IsIn(std::string_view{state}));
    EXPECT_TRUE(match.game.Shows("SecondChanceRetryPopup"));
}

TEST(RPSMinigame, EachLevelIsAsHardAsTheOneBeforeOrHarderAndThoseAfterTheLastStartOver) {
    const int levels = int(std::size(Matches));
    std::vector<std::pair<int, int>> shown;  // The hearts seen in each row, the player's and the rival's.
    for (int level = 0; level <= levels; ++level) {
        Match match{level};
        const Player& player = match.game.GetPlayer();
        const auto row = [&](std::string_view name) {
            return int(const_cast<SceneObject&>(player.Find(name)).FindAllInChildren<Animator>().size());
        };
        shown.emplace_back(row("PlayerHearts"), row("RivalHearts"));
        EXPECT_EQ(shown.back(), std::pair(match.player.HeartsLeft(), match.rival.HeartsLeft())) << "as many as count";
        EXPECT_EQ(player.FindAll("Heart").size(), std::size_t(shown.back().first + shown.back().second)) << level;
    }
    for (int level = 1; level < levels; ++level) {
        const auto [mine, theirs] = shown[std::size_t(level)];
        const auto [mineBefore, theirsBefore] = shown[std::size_t(level - 1)];
        EXPECT_TRUE(mine <= mineBefore && theirs >= theirsBefore &&
                    shown[std::size_t(level)] != shown[std::size_t(level - 1)])
            << "level " << level << " is no easier than the one before";
    }
    EXPECT_EQ(shown.back(), shown.front()) << "past the last, the first again";
}

TEST(RPSMinigame, EachThrowsResultIsSaidInWords) {
    Match match;
    const auto said = [&] { return match.game.GetPlayer().Find("Say").Get<Callout>().Said(); };
    std::set<Result> heard;
    for (int turn = 0; turn < 12 && !match.rules.HasOutcome() && heard.size() < 3; ++turn) {
        match.WaitForThrow();
        const MoveType mine = MoveType(turn % 3);
        match.Throw(mine);
        EXPECT_EQ(said(), "") << "nothing before the hands show";
        ASSERT_TRUE(match.game.RunUntil([&] { return !said().empty(); }, 3));
        const MoveType theirs = match.rival.LastMove();
        const auto name = [](MoveType move) {
            std::string text{NameOf(move)};
            text.front() = char(std::tolower(text.front()));
            return text;
        };
        const Result result = Judge(mine, theirs);
        heard.insert(result);
        const std::string expected = result == Result::Draw ? fmt::format("Both threw {}: a draw", name(mine))
                                     : result == Result::Win
                                         ? fmt::format("Your {} beats their {}!", name(mine), name(theirs))
                                         : fmt::format("Their {} beats your {}", name(theirs), name(mine));
        EXPECT_EQ(said(), expected) << turn;
        match.game.RunUntil([&] { return match.rules.HasOutcome() || match.CanThrow(); }, 5);
    }
    EXPECT_GE(heard.size(), 2u);
}

}  // namespace
}  // namespace RockPaperScissors
