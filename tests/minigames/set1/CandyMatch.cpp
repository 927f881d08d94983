/*
 * Plays and checks a memory game in which cases are opened two at a time to match the candies
 * inside. The winning bot knows only what it has seen open: it waits until the table is still,
 * picks two cases, and records each candy as its case opens. The tests instead read shapes
 * straight from the components and send taps through the input, so that they can choose matching
 * or differing cases at will. The last ones measure the scene itself, checking that nothing blocks
 * the candies from the camera or covers them on screen.
 */
#include <gtest/gtest.h>

#include "minigames/set1/candy_match/Pairs.h"
#include "playtest/Playtest.h"

namespace CandyMatch {
namespace {

constexpr auto Game = MiniGameTypes::CandyMatch;
/// Long enough that a case which has just landed has also opened.
constexpr int CalmFrames = 20;

using Cases = std::vector<Ref<const CandyMatchCandy>>;

/// What a player knows of the table: the candy of every case that has been seen open.
struct Memory {
    // Filled only from open cases and kept after they shut, so the show at the start already
    // teaches the bot its first pairs. The addresses serve only to tell the cases apart.
    std::map<const CandyMatchCandy*, Shape> seen;
    std::map<const CandyMatchCandy*, Vec3> lastPlace;

    /// Looks at the table once; true when every case on it is shut and has not moved.
    bool Look(Player& player) {
        const Cases cases = player.Look<CandyMatchCandy>();
        // An empty table does not count as calm, so the wait goes on while there are no cases to
        // be seen.
        bool calm = !cases.empty();
        for (const auto& each : cases) {
            const Vec3 place = each->Object().Position();
            if (each->GetState() == State::Open) seen[each.Get()] = each->GetShape();
            // A case met for the first time gets a zero place here, so it counts as moving unless
            // it stands at the origin. The loop does not stop at the first restless case, because
            // every open one must still be noted.
            calm &= each->GetState() == State::Close && lastPlace[each.Get()] == place;
            lastPlace[each.Get()] = place;
        }
        return calm;
    }
    // Gives nothing for a case never seen open. Two such results compare equal, so callers check
    // that there is a shape before they compare, or two unknown cases would pass for a pair.
    std::optional<Shape> Of(const CandyMatchCandy& candy) const {
        const auto found = seen.find(&candy);
        return found == seen.end() ? std::nullopt : std::optional{found->second};
    }
};

/// Until the cases on the table are all shut and still, and a moment more.
Routine Settle(Player& player, Memory& memory) {
    // Counts calm frames in a row: if a case moves after 19 of them, the count goes back to 0 and
    // twenty more are needed.
    for (int calm = 0; player.Playing() && calm < CalmFrames; co_await NextFrame()) {
        calm = memory.Look(player) ? calm + 1 : 0;
    }
    co_await player.React();
}

Routine Open(Player& player, Memory& memory, const CandyMatchCandy& candy) {
    co_await player.Tap(player.ScreenOf(candy.Object()));
    // Gives up after 60 frames, so a tap that the game did not take cannot hang the bot; the next
    // turn in Win starts over with a fresh look.
    for (int frame = 0; player.Playing() && candy.GetState() != State::Open && frame < 60; ++frame) {
        co_await NextFrame();
    }
    // Looks at once, while the case is still open, because a candy can be learned only in that
    // state.
    memory.Look(player);
    co_await player.React();
}

/// Two shut cases to open: a known pair, or else the first unknown one and, once it shows, its partner.
Routine Win(Player& player) {
    Memory memory;
    while (player.Playing()) {
        co_await Settle(player, memory);
        Cases cases = player.Look<CandyMatchCandy>();
        if (cases.size() < 2) continue;
        const CandyMatchCandy* first = nullptr;
        const CandyMatchCandy* second = nullptr;
        for (const auto& a : cases) {
            for (const auto& b : cases) {
                // Once a pair is found `first` is set, so the rest of the search changes nothing.
                if (!first && a != b && memory.Of(*a) && memory.Of(*a) == memory.Of(*b)) {
                    first = a.Get();
                    second = b.Get();
                }
            }
        }
        // With no known pair the turn starts on an unseen case, which is sure to teach something.
        // If every case has been seen, the first one is taken.
        if (!first) {
            const auto unknown = std::ranges::find_if(cases, [&](const auto& each) { return !memory.Of(*each); });
            first = unknown == cases.end() ? cases[0].Get() : unknown->Get();
        }
        co_await Open(player, memory, *first);
        // Opening the first case may have shown the partner of a candy seen earlier. If a known A
        // lies elsewhere and this case turns out to be A, that one is opened next.
        if (!second) {
            for (const auto& each : cases) {
                if (each.Get() != first && memory.Of(*each) && memory.Of(*each) == memory.Of(*first))
                    second = each.Get();
            }
        }
        // No partner is known, so the second choice is another unseen case: it may match by luck,
        // and if not it adds a candy to the memory.
        if (!second) {
            for (const auto& each : cases) {
                if (!second && each.Get() != first && !memory.Of(*each)) second = each.Get();
            }
        }
        if (second && player.Playing()) co_await Open(player, memory, *second);
    }
}

/// Opens one case now and then, and shuts it again.
Routine Lose(Player& player) {
    while (player.Playing()) {
        co_await Seconds(3);
        const Cases cases = player.Look<CandyMatchCandy>();
        if (cases.empty()) continue;
        const Vec2 spot = player.ScreenOf(cases[0]->Object());
        // The second tap, a second later, shuts the same case. No two cases are ever open
        // together, so nothing matches and the time runs out.
        co_await player.Tap(spot);
        co_await Seconds(1);
        co_await player.Tap(spot);
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A test's look at the table, once the first stage's show is over.
struct Tabletop {
    explicit Tabletop(Playtest& game) : game(game) {
        // The countdown stands still during the show, so a drop of 0.2 seconds tells that play has
        // begun and taps count.
        const float start = game.Get<CandyMatchTimer>().SecondsLeft();
        game.RunUntil([&] { return game.Get<CandyMatchTimer>().SecondsLeft() < start - 0.2f; });
    }

    std::vector<Ref<CandyMatchCandy>> Cases() const {
        return World::Current().Root().FindAllInChildren<CandyMatchCandy>();
    }
    /// The first two cases of different shapes, or of the same one.
    std::pair<CandyMatchCandy*, CandyMatchCandy*> Pair(bool same) const {
        const auto cases = Cases();
        for (const auto& a : cases) {
            for (const auto& b : cases) {
                if (a != b && (a->GetShape() == b->GetShape()) == same) return {a.Get(), b.Get()};
            }
        }
        // Ends the test at once, so callers can use both pointers without checking them.
        throw std::logic_error("no such pair");
    }
    void Tap(const CandyMatchCandy& candy) {
        game.GetPlayer().LiftAll();
        // The press and the release get a frame each, so a whole tap takes two frames and two taps
        // can follow closely, as the test with a third case needs.
        Input::Press(0, game.GetPlayer().ScreenOf(candy.Object()));
        game.Step();
        Input::Release(0, game.GetPlayer().ScreenOf(candy.Object()));
        game.Step();
    }
    int OpenCount() const {
        const auto cases = Cases();
        return int(std::ranges::count_if(cases, [](const auto& each) { return each->GetState() == State::Open; }));
    }

    Playtest& game;
};

TEST(CandyMatch, ACaseTappedAgainShutsAndTheNextTwoAreAPairAfresh) {
    Playtest game{Game};
    Tabletop table{game};
    const auto [a, b] = table.Pair(false);
    // Both searches begin with the first case. When that case has a partner, c is the same case as
    // a, and b, which holds another shape, is neither c nor d.
    const auto [c, d] = table.Pair(true);
    table.Tap(*a);
    game.RunFor(0.3f);
    EXPECT_EQ(a->GetState(), State::Open);
    table.Tap(*a);
    game.RunFor(0.3f);
    EXPECT_EQ(a->GetState(), State::Close);

    // Had the first case still counted, this would be a third and shut both.
    table.Tap(*c);
    game.RunFor(0.3f);
    table.Tap(*d);
    game.RunFor(1.5f);
    EXPECT_FALSE(c->Object().IsActive() || d->Object().IsActive());
    EXPECT_TRUE(b->Object().IsActive());
}

TEST(CandyMatch, TwoDifferentCandiesShutAgainAndTheTableWaitsHalfASecond) {
    Playtest game{Game};
    Tabletop table{game};
    const auto [a, b] = table.Pair(false);
    table.Tap(*a);
    game.RunFor(0.3f);
    table.Tap(*b);
    game.RunFor(0.55f);
    EXPECT_EQ(table.OpenCount(), 0);

    // This tap comes a little over half a second after b was tapped and is ignored. The repeat
    // about 0.33 seconds later falls after the wait and opens the case.
    table.Tap(*a);
    game.RunFor(0.3f);
    EXPECT_EQ(a->GetState(), State::Close) << "taps count again only half a second after the pair showed";
    table.Tap(*a);
    game.RunFor(0.3f);
    EXPECT_EQ(a->GetState(), State::Open);
}

TEST(CandyMatch, AThirdCaseOpenedBeforeThePairSettlesShutsEveryOpenCase) {
    Playtest game{Game};
    Tabletop table{game};
    const auto [a, b] = table.Pair(false);
    CandyMatchCandy* third = nullptr;
    for (const auto& each : table.Cases()) {
        if (!third && each.Get() != a && each.Get() != b && each->Object().IsActive()) third = each.Get();
    }
    table.Tap(*a);
    game.RunFor(0.3f);
    // No time is run between these two taps, so the third case is tapped two frames after the
    // second, before the pair can be judged.
    table.Tap(*b);
    table.Tap(*third);
    game.RunFor(0.7f);
    EXPECT_EQ(table.OpenCount(), 0);
    table.Tap(*third);
    game.RunFor(0.3f);
    EXPECT_EQ(third->GetState(), State::Open) << "the table still takes taps";
}

TEST(CandyMatch, ThreeMatchesEndAStageOfFourPairsAndItsSparePairLeaves) {
    Playtest game{Game, 1};
    Tabletop table{game};
    // Collected before the first match, so that the check at the end looks at these very cases and
    // not at those of the second stage.
    std::vector<CandyMatchCandy*> firstStage;
    for (const auto& each : table.Cases()) {
        if (each->Object().IsActive()) firstStage.push_back(each.Get());
    }
    ASSERT_EQ(firstStage.size(), 8u);
    // Three matches clear six of the eight cases. The remaining pair is never tapped, so it can
    // leave only because the stage ends.
    for (int match = 0; match < 3; ++match) {
        const auto [a, b] = table.Pair(true);
        table.Tap(*a);
        game.RunFor(0.3f);
        table.Tap(*b);
        game.RunFor(1.2f);
    }
    game.RunFor(3);
    EXPECT_TRUE(std::ranges::none_of(firstStage, [](auto* each) { return each->Object().IsActive(); }));
    EXPECT_EQ(table.Cases().size(), 10u) << "the second stage is on the table";
}

TEST(CandyMatch, TheCountdownKeepsItsLeadingSpaceAndItsEndOpensTheSecondChance) {
    Playtest game{Game};
    Tabletop table{game};
    const Label& time = *game.GetPlayer().Find("CountDown/Seconds").Find<Label>();
    EXPECT_EQ(time.text.size(), 6u);
    EXPECT_EQ(time.text[0], ' ');
    game.RunUntil([&] { return game.Get<CandyMatchTimer>().SecondsLeft() < 9.99f; }, 60);
    // Just under ten seconds reads as 09, so the seconds are rounded down and padded to two digits
    // after the space.
    EXPECT_EQ(time.text.substr(0, 3), " 09");
    game.RunUntil([&] { return game.Get<CandyMatchTimer>().SecondsLeft() <= 0; }, 20);
    // The popup is absent after 0.4 seconds and there after 0.7, which leaves room for a short
    // pause once the time is up.
    game.RunFor(0.4f);
    EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
    game.RunFor(0.3f);
    EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
}

/// The cases of the first stage, once every one of them has come open for the show.
std::vector<Ref<CandyMatchCandy>> OpenForTheShow(Playtest& game) {
    std::vector<Ref<CandyMatchCandy>> shown;
    game.RunUntil(
        [&] {
            // The list is built anew on each look, since cases may become active between looks.
            // The test for emptiness is needed because all_of is true of an empty list.
            shown.clear();
            for (const auto& each : World::Current().Root().FindAllInChildren<CandyMatchCandy>()) {
                if (each->Object().IsActive()) shown.push_back(each);
            }
            return !shown.empty() &&
                   std::ranges::all_of(shown, [](const auto& each) { return each->GetState() == State::Open; });
        },
        5);
    return shown;
}

/// Whether a lid, or the tin of another case, stands between the eye and a point. A lid is a dome of 0.62 over its
/// first part's origin; a tin stands 0.3 high and 0.62 across from its case's origin.
bool Hidden(Vec3 eye, Vec3 point, const std::vector<Ref<CandyMatchCandy>>& cases, const CandyMatchCandy& own) {
    constexpr int Samples = 200;
    // Walks the line of sight in 200 steps, starting at the eye and stopping one short of the
    // point. From 10 units away a step is 0.05, far less than a tin's height of 0.3.
    for (int i = 0; i < Samples; ++i) {
        const Vec3 at = eye + (point - eye) * (float(i) / Samples);
        for (const auto& each : cases) {
            const Vec3 dome = each->Object().GetChild("Shell/Lid").Child(0).ToLocal(at);
            if (dome.y >= 0 && Length(dome) < 0.62f) return true;
            // A case's own tin is passed over because its candy sits inside it, but its own lid
            // does count as hiding it.
            const Vec3 tin = each->Object().ToLocal(at);
            if (each.Get() != &own && tin.y >= 0 && tin.y < 0.3f && Length(Vec2{tin.x, tin.z}) < 0.62f) return true;
        }
    }
    return false;
}

TEST(CandyMatch, EveryCandyIsInPlainViewWhileTheCasesStandOpenAtTheStart) {
    for (const int level : {0, 1}) {
        Playtest game{Game, level};
        const auto cases = OpenForTheShow(game);
        ASSERT_FALSE(cases.empty());
        const Vec3 eye = game.Get<CandyMatchLevelManager>().OwnCamera()->Object().Position();
        for (const auto& each : cases) {
            const Vec3 candy = each->InnerCandy().Child(0).Position();
            // Three heights are tried so that a candy showing only its top or only its middle does
            // not pass.
            for (const float up : {-0.2f, 0.0f, 0.2f}) {
                EXPECT_FALSE(Hidden(eye, candy + Vec3{0, up, 0}, cases, *each))
                    << "level " << level << ", the " << NameOf(each->GetShape()) << " at " << up;
            }
        }
    }
}

TEST(CandyMatch, NeitherTheHintNorTheCountdownCoversTheTableTheTrayOrTheBox) {
    for (const int level : {0, 1}) {
        Playtest game{Game, level};
        const auto cases = OpenForTheShow(game);
        Player& player = game.GetPlayer();
        const UiRect& hint = player.Find("Hint").Get<UiRect>();
        const UiRect& countDown = player.Find("CountDown").Get<UiRect>();
        std::vector<std::pair<std::string, Vec3>> needed;
        for (const SceneObject* spot : player.FindAll("Spot")) needed.emplace_back("a spot", spot->Position());
        for (const SceneObject* socket : player.FindAll("Socket")) needed.emplace_back("a slot", socket->Position());
        for (const auto& each : cases) needed.emplace_back("a candy", each->InnerCandy().Child(0).Position());
        const SceneObject& inBox = player.Find("Box/InBox");
        for (int i = 0; i < inBox.ChildCount(); ++i)
            needed.emplace_back("a candy in the box", inBox.Child(i).Position());
        for (const auto& [what, middle] : needed) {
            // Tries the middle and a point half a unit out on each of four sides, so a panel that
            // covers only the edge of a spot is caught too.
            for (const Vec3 edge :
                 {Vec3{0}, Vec3{-0.5f, 0, 0}, Vec3{0.5f, 0, 0}, Vec3{0, 0, -0.5f}, Vec3{0, 0, 0.5f}}) {
                const Vec3 onScreen{player.ScreenOf(middle + edge), 0};
                EXPECT_FALSE(hint.Contains(onScreen) || countDown.Contains(onScreen))
                    << "level " << level << ", " << what;
            }
        }
    }
}

TEST(CandyMatch, ALevelPastTheLastTemplateStartsTheListAgain) {
    // Each call plays its own game, which is gone before the next one starts.
    const auto spots = [](int level) {
        Playtest game{Game, level};
        return game.GetPlayer().FindAll("Spot").size();
    };
    EXPECT_EQ(spots(3), spots(1));
    // Level 3 matching level 1 fits a list of two, as 3 % 2 = 1. The difference from level 0 shows
    // that the match is not just every level having the same number of spots.
    EXPECT_NE(spots(3), spots(0));
}

}  // namespace
}  // namespace CandyMatch
