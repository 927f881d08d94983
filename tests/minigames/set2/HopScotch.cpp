#include <gtest/gtest.h>

#include "art/PegMoves.h"
#include "minigames/common/Stage.h"
#include "minigames/set2/hop_scotch/Level.h"
#include "minigames/set2/hop_scotch/Levels.h"
#include "minigames/set2/hop_scotch/Tuning.h"
#include "playtest/Playtest.h"

namespace {

using namespace HopScotch;
using HopScotch::Shape;

constexpr auto Game = MiniGameTypes::HopScotch;
constexpr Shape Shapes[] = {Shape::Triangle, Shape::Sphere, Shape::Square};

std::string TilePath(int x, int y) { return fmt::format("Tile [{},{}]", x, y); }

/// The shape that a player sees drawn on a tile, if the tile shows.
std::optional<Shape> SeenShape(const Player& player, int x, int y) {
    for (const Shape shape : Shapes) {
        if (player.See(TilePath(x, y) + "/Plate/" + NameOf(shape))) return shape;
    }
    return std::nullopt;
}

/// What a player keeps in mind of the preview: the shape of the starred tile of each row.
struct Memory {
    std::map<int, Shape> safe;

    /// Whether any star shows.
    bool Look(const Player& player) {
        bool starred = false;
        for (int y = 0; player.See(TilePath(0, y)) || player.See(TilePath(1, y)); ++y) {
            for (int x = 0; x < Tuning::Columns; ++x) {
                if (!player.See(TilePath(x, y) + "/Plate/Mark")) continue;
                starred = true;
                if (const auto shape = SeenShape(player, x, y)) safe[y] = *shape;
            }
        }
        return starred;
    }
};

/// Whether the row has come up, every tile of it grown in and none starred.
bool RowIsUp(const Player& player, int row) {
    const SceneObject* last = player.See(TilePath(Tuning::Columns - 1, row));
    return last && last->LocalScale().x > 0.95f && !player.See(TilePath(0, row) + "/Plate/Mark");
}

/// The row that the hopper faces next, from where it stands.
int NextRow(const Player& player) { return int(std::lround(player.Find("Hopper").Position().z / Tuning::Spacing)) + 1; }

/// Through the preview, keeping in mind what it shows; or, come too late for it, until the play is under way.
Routine Remember(Player& player, Memory& memory) {
    while (player.Playing() && !memory.Look(player) && !RowIsUp(player, NextRow(player))) co_await NextFrame();
    while (player.Playing() && memory.Look(player)) co_await NextFrame();
}

/// Until the next row has come up, and a moment to see it; then its number.
Routine AwaitRow(Player& player, int& row) {
    while (player.Playing() && !RowIsUp(player, NextRow(player))) co_await NextFrame();
    co_await player.React();
    row = NextRow(player);
}

Routine Press(Player& player, Shape shape) { co_await player.Tap(player.Find(NameOf(shape) + "Button")); }

Shape Other(Shape shape, Player& player) {
    std::vector<Shape> others;
    for (const Shape each : Shapes) {
        if (each != shape) others.push_back(each);
    }
    return others[std::size_t(player.Luck().Below(2))];
}

Routine Win(Player& player) {
    Memory memory;
    co_await Remember(player, memory);
    while (player.Playing()) {
        int row = 0;
        co_await AwaitRow(player, row);
        if (!player.Playing()) break;
        const auto known = memory.safe.find(row);
        co_await Press(player, known != memory.safe.end() ? known->second : Shapes[player.Luck().Below(3)]);
    }
}

/// Hops onto a wrong tile of the first row, or gets past it and lets the second row's countdown run out.
Routine Lose(Player& player) {
    Memory memory;
    co_await Remember(player, memory);
    int row = 0;
    co_await AwaitRow(player, row);
    const Shape safe = memory.safe.contains(row) ? memory.safe[row] : Shape::Triangle;
    if (player.Luck().OneIn(2))
        co_await Press(player, Other(safe, player));
    else
        co_await Press(player, safe);
    while (player.Playing()) co_await NextFrame();
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A test's hands on the course: it reads the rules' own tiles to know the answers.
struct Course {
    explicit Course(Playtest& game) : game(game), level(game.Get<HopScotchLevel>()) {
        level.OnFinished.Add(&level.Object(), [this](bool won) { ends.push_back(won); });
    }

    HopScotchGridManager& Grid() const { return game.Get<HopScotchGridManager>(); }
    HopScotchButtonManager& Buttons() const { return game.Get<HopScotchButtonManager>(); }
    Shape SafeShape(int row) const {
        for (const Ref<HopScotchTile>& tile : Grid().GetSelectedLine(row)) {
            if (tile->IsSafe()) return tile->TileShape;
        }
        throw std::logic_error("a row with no safe tile");
    }
    void Press(Shape shape) { game.Tap(NameOf(shape) + "Button"); }
    /// Until the buttons are awake for the next row.
    void AwaitChoice() {
        ASSERT_TRUE(game.RunUntil([&] { return Buttons().AreActive(); }, 10));
    }
    std::vector<const SceneObject*> Marks() const { return game.GetPlayer().FindAll("Mark"); }

    Playtest& game;
    HopScotchLevel& level;
    std::vector<bool> ends;
};

TEST(HopScotch, EveryRowOfEveryCourseHasEachShapeOnceAndOneSafeTile) {
    for (const auto& course : Courses) {
        for (const std::string_view line : LinesOf(course.rows)) {
            std::string row{line};
            SCOPED_TRACE(row);
            EXPECT_EQ(std::ranges::count_if(row, [](char c) { return std::isupper(c) != 0; }), 1);
            std::ranges::transform(row, row.begin(), [](char c) { return char(std::tolower(c)); });
            std::ranges::sort(row);
            EXPECT_EQ(row, "ost");
        }
    }
}

TEST(HopScotch, TheSafeTilesAreStarredInThePreviewOnlyAndEveryTileRestsWhereItWasLaid) {
    Playtest game{Game};
    Course course{game};
    game.RunFor(0.5f);
    EXPECT_EQ(int(course.Marks().size()), course.level.MaxStepSize());
    course.AwaitChoice();
    game.RunFor(0.5f);
    EXPECT_TRUE(course.Marks().empty());
    const auto row = course.Grid().GetSelectedLine(0);
    for (const Ref<HopScotchTile>& tile : row) {
        // The deck stands above the ground, and the tiles' moves keep them on it.
        EXPECT_FLOAT_EQ(tile->Object().Position().y, Tuning::DeckHeight);
        EXPECT_FLOAT_EQ(tile->Object().LocalScale().x, 1);
        // Nothing tells the safe tile from the others any more.
        EXPECT_EQ(tile->Tiles[0].Renderer->material.glow, row[0]->Tiles[0].Renderer->material.glow);
    }
}

TEST(HopScotch, TheFirstRowWaitsForEverAndEachLaterRowIsTimed) {
    Playtest game{Game};
    Course course{game};
    course.AwaitChoice();
    EXPECT_EQ(game.RunFor(Courses[0].stepSeconds + 2), Outcome::Open);
    EXPECT_FALSE(game.Shows("StageTimer"));
    course.Press(course.SafeShape(0));
    course.AwaitChoice();
    EXPECT_TRUE(game.Shows("StageTimer"));
    EXPECT_EQ(game.Get<HopScotchStageTimer>().Object().GetChild("Text").Get<Label>().text, " 05");
}

TEST(HopScotch, WhenTheCountdownRunsOutTheButtonsSleepFirstTheHopperFallsAndTheLevelEndsOnce) {
    Playtest game{Game};
    Course course{game};
    course.AwaitChoice();
    course.Press(course.SafeShape(0));
    course.AwaitChoice();
    auto& timer = game.Get<HopScotchStageTimer>();
    auto& text = timer.Object().GetChild("Text").Get<Label>();
    ASSERT_TRUE(game.RunUntil([&] { return !course.Buttons().AreActive(); }, 10));
    EXPECT_EQ(text.text, " 00");
    const Vec3 stood = game.Get<HopScotchCharacter>().Object().Position();
    course.Press(course.SafeShape(1));  // Too late: it reaches nobody.
    game.RunFor(0.6f);
    EXPECT_EQ(game.Get<HopScotchCharacter>().Object().Position(), stood);
    EXPECT_EQ(course.level.Sequence(), 1);
    EXPECT_TRUE(game.Get<HopScotchCharacter>().IsFalling());
    game.RunFor(3);
    EXPECT_EQ(course.ends, std::vector<bool>{false});
}

TEST(HopScotch, AnUnsafeTileShakesItsButtonAtOnceAndGivesWayAfterTheLanding) {
    Playtest game{Game};
    Course course{game};
    course.AwaitChoice();
    const Shape wrong = course.SafeShape(0) == Shape::Triangle ? Shape::Square : Shape::Triangle;
    course.Press(wrong);
    game.Step();
    EXPECT_TRUE(game.GetPlayer().Find(NameOf(wrong) + "Button/Face").Get<Animator>().IsIn(HopScotchButtonKey::False));
    game.RunFor(Tuning::RotateSeconds + Tuning::MoveSeconds + 0.1f);
    EXPECT_FALSE(game.Get<HopScotchCharacter>().IsFalling());
    game.RunFor(Tuning::UnsafeSeconds);
    EXPECT_TRUE(game.Get<HopScotchCharacter>().IsFalling());
    game.RunFor(3);
    EXPECT_EQ(course.ends, std::vector<bool>{false});
}

TEST(HopScotch, OnlyTheEndOfAPendingFallEndsTheLevelAndAPressWithNoTileDoesNothing) {
    Playtest game{Game};
    Course course{game};
    course.AwaitChoice();
    auto& detector = game.Get<HopScotchCharacter>().Object().GetChild("Peg").Get<AnimEventTriggerDetector>();
    detector.OnAnimEvent(Art::PegMoves::FellThroughCue);
    detector.OnAnimEventNonParam();
    game.RunFor(1);
    EXPECT_TRUE(course.ends.empty());

    HopScotchButton& button = *course.Buttons().Buttons()[0];
    course.level.ButtonClicked(Shape::None, button);
    EXPECT_EQ(course.level.Sequence(), 0);
    EXPECT_TRUE(course.Buttons().AreActive());
}

TEST(HopScotch, TheCountdownShowsTheNearestWholeSecondInTwoDigitsAndNeverLessThanNothing) {
    for (const auto& [seconds, shown] : {std::pair{5.0f, " 05"}, std::pair{4.6f, " 05"}, std::pair{4.4f, " 04"},
                                         std::pair{0.2f, " 00"}, std::pair{-0.3f, " 00"}, std::pair{12.0f, " 12"}}) {
        EXPECT_EQ(HopScotchStageTimer::Format(seconds), shown) << seconds;
    }
}

TEST(HopScotch, TheLastSafeHopGoesOnToTheEndPointAndTheHopperTurnsRoundBeforeTheWin) {
    Playtest game{Game};
    Course course{game};
    for (int row = 0; row < course.level.MaxStepSize(); ++row) {
        course.AwaitChoice();
        course.Press(course.SafeShape(row));
    }
    auto& hopper = game.Get<HopScotchCharacter>();
    // The win is known as the last safe tile is reached; the hop to the end point and the turn are its ending.
    ASSERT_TRUE(game.RunUntil([&] { return course.level.HasOutcome(); }, 5));
    EXPECT_EQ(course.ends, std::vector<bool>{true});
    ASSERT_TRUE(game.RunUntil([&] { return std::abs(hopper.Object().Euler().y - 180) < 0.5f; }, 3));
    EXPECT_NEAR(hopper.Object().Position().z, game.GetPlayer().Find("EndPoint").Position().z, 1e-3f);
    EXPECT_EQ(game.RunFor(3), Outcome::Won);
}

}  // namespace
