/*
 * Plays and checks the candy-carving minigame, first with two bots and then with tests that press
 * and drag through the same player. The winning path reads the stamped line from the candy's
 * texture as screen points, moves the finger so that the needle follows them, then taps the
 * swinging bar as its best segment arrives. The outline has to be read while the whole candy is
 * still in place, before the finger goes down. The tests reuse the tracing routines to reach the
 * bar. The bar's colouring is tested apart, on a hand-built row of segments with no game around
 * it.
 */
#include <gtest/gtest.h>

#include "art/Parts.h"
#include "minigames/set1/candy_challenge/Gameplay.h"
#include "minigames/set1/candy_challenge/Levels.h"
#include "playtest/Playtest.h"

namespace CandyChallenge {
namespace {

constexpr auto Game = MiniGameTypes::CandyChallenge;
// The finger goes down here and not on the line: the needle answers to how far the finger moves,
// so a trace steers to Thumb plus the shift wanted from the needle.
const Vec2 Thumb{540, 760};
// The tracing routines add this to their own clocks once for each Steer, so their paces are true
// pixels a second as long as one Steer lasts one frame.
constexpr float Frame = 1.0f / 60;

/// The stamped line as a player sees it on the candy: the groove's dark texels, in screen points, in order round
/// the candy's middle.
std::vector<Vec2> SeeOutline(const Player& player) {
    const SceneObject& candy = player.Find("FullCandy");
    const Model& model = candy.Get<Model>();
    const Texture& picture = *model.material.pattern.picture;
    const Vec2 perUnit{model.material.pattern.numbers};
    const float top = model.shape.GetBounds().max.y;
    const auto size = picture.GetSize();
    const Vec2 middle = player.ScreenOf(candy.Position());

    // Each bin covers half a degree round the middle and averages the texels found there, which
    // thins the groove's width to a single point. A direction of 90 degrees falls in bin 90 / 360
    // * 720 = 180. This relies on a ray from the middle meeting the line once; two crossings would
    // be averaged into a point between them.
    constexpr int Bins = 720;
    std::vector<Vec2> sum(Bins, Vec2{0});
    std::vector<int> count(Bins, 0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color c = picture.At(x, y).ToColor();
            if (c.a < 0.9f || c.r > 0.72f || c.r < 0.55f || c.g > 0.45f) continue;  // Darker and browner than toffee.
            const Vec2 uv = (Vec2{float(x), float(y)} + 0.5f) / Vec2{size};
            // Turns the texture position into candy units about the middle: with 0.5 of the
            // picture per unit, a texel at 0.75 lies 0.25 / 0.5 = 0.5 units out.
            const Vec2 local = (uv - 0.5f) / perUnit;
            const Vec2 screen = player.ScreenOf(candy.ToWorld({local.x, top, local.y}));
            const Vec2 from = screen - middle;
            // The angle from atan2 can be negative, so it is wrapped before it serves as an index.
            // The remainder sends a full 360 degrees, which would be bin 720, back to bin 0.
            const int bin = int(WrapAngle(Degrees(std::atan2(from.y, from.x))) / 360 * Bins) % Bins;
            sum[std::size_t(bin)] += screen;
            ++count[std::size_t(bin)];
        }
    }
    std::vector<Vec2> outline;
    // Bins without a groove texel are left out, so the outline may hold fewer than 720 points and
    // an index into it is not an angle. Callers take the count from its size.
    for (int i = 0; i < Bins; ++i) {
        if (count[std::size_t(i)]) outline.push_back(sum[std::size_t(i)] / float(count[std::size_t(i)]));
    }
    return outline;
}

/// How sharply the line turns around each point: 0 straight on, 1 or more at a corner.
std::vector<float> Sharpness(const std::vector<Vec2>& outline) {
    const std::size_t n = outline.size();
    std::vector<float> sharp(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Compares the way in from eight points back with the way out to eight points on, which
        // evens out texel noise. Adding n before taking 8 away keeps the unsigned index from going
        // below zero: with n = 700, point 0 looks back to 692. A right-angled corner scores 90 /
        // 60 = 1.5.
        const Vec2 in = outline[i] - outline[(i + n - 8) % n], out = outline[(i + 8) % n] - outline[i];
        sharp[i] = AngleBetween(in, out) / 60;
    }
    return sharp;
}

std::size_t NearestPoint(const std::vector<Vec2>& outline, Vec2 point) {
    // Of equally near points the first wins. An empty outline also gives 0, so the result is an
    // index only when there are points.
    std::size_t nearest = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (Distance(outline[i], point) < Distance(outline[nearest], point)) nearest = i;
    }
    return nearest;
}

/// Traces the line with a finger that wobbles a little, watching the needle's ring to correct its aim.
Routine TraceOutline(Player& player, float pace) {
    const std::vector<Vec2> outline = SeeOutline(player);
    const std::vector<float> sharp = Sharpness(outline);
    const std::size_t n = outline.size();
    // Read before the press, as the fixed origin of the trace: later finger positions are measured
    // from where the ring stood here.
    const Vec2 marker0 = player.ScreenOf(player.Find("Marker"));
    const std::size_t start = NearestPoint(outline, marker0);
    // Gives the place `s` points along from the start, between neighbours where `s` is not whole:
    // 2.25 is a quarter of the way from the second point to the third. Past the end it goes round
    // again, while below zero it stays at the start, which `at(s - 3)` needs in the first frames.
    const auto at = [&](float s) {
        const float wrapped = std::fmod(std::max(s, 0.0f), float(n));
        const auto i = std::size_t(wrapped);
        return Lerp(outline[(start + i) % n], outline[(start + i + 1) % n], wrapped - float(i));
    };

    co_await player.Press(Thumb);
    const float phase = player.Luck().Range(0, 6.28f);
    Vec2 aim{0};
    float s = 0, t = 0;
    // `s` counts outline points, not pixels. The trace gives up after two and a half rounds if the
    // bar has not come. With an empty outline that limit is 0, so the remainders by n in the body
    // are never reached.
    while (player.Playing() && player.See("Marker") && !player.See("BalanceBar") && s < 2.5f * float(n)) {
        const auto i = std::size_t(s) % n;
        // The small addition keeps the division below finite when two neighbouring points
        // coincide.
        const float step = Distance(outline[(start + i) % n], outline[(start + i + 1) % n]) + 0.01f;
        // Slows for corners: at a sharpness of 1, a pace of 330 drops to 330 / 3.5, about 94
        // pixels a second.
        const float speed = pace / (1 + 2.5f * sharp[(start + i) % n]);
        // Turns pixels into points: 330 pixels a second is 5.5 a frame, which is about 2.7 points
        // where they lie 2 pixels apart.
        s += speed * Frame / step;
        t += Frame;
        const Vec2 along = Normalized(at(s + 3) - at(s - 3));
        // The two waves add up to at most 6 pixels, and they are laid across the line's direction,
        // so the wobble strays sideways without changing the pace.
        const float wobble = 4 * std::sin(t * 8.2f + phase) + 2 * std::sin(t * 19.0f);
        const Vec2 want = at(s) + Vec2{-along.y, along.x} * wobble;
        // The needle lags a little behind the finger: compare it with where the line was then.
        const Vec2 seen = player.ScreenOf(player.Find("Marker"));
        // Adds up the error over time, taking the line's place 0.2 seconds earlier as the one the
        // ring should be at now. A steady error of 10 pixels shifts the aim by 10 * 3 / 60 = 0.5
        // pixels each frame. Without the allowance for lag, the correction would keep pushing the
        // finger ahead.
        aim += (at(s - speed * 0.2f / step) - seen) * 3.0f * Frame;
        co_await player.Steer(Thumb + (want - marker0) + aim);
    }
    co_await player.Release();
}

/// A beginner's trace with a mouse: once round the line as it is seen, at an even pace in pixels a second, with no
/// eye on where the needle has got to.
Routine TraceOnceEvenly(Player& player, float pace) {
    const std::vector<Vec2> outline = SeeOutline(player);
    const std::size_t n = outline.size();
    const Vec2 marker0 = player.ScreenOf(player.Find("Marker"));
    const std::size_t start = NearestPoint(outline, marker0);
    co_await player.Press(Thumb);
    Vec2 at = outline[start];
    // Counts from the point after the start; when it reaches n the goal is the start again, which
    // closes the round.
    std::size_t next = 1;
    while (next <= n && player.Playing() && player.See("Marker")) {
        // A frame's travel, 800 / 60 or about 13 pixels at the mouse's pace, may cover several
        // points, so what is left after reaching one is spent towards the next. A step of zero is
        // skipped because a zero vector has no direction to normalize.
        for (float budget = pace * Frame; budget > 0 && next <= n;) {
            const Vec2 goal = outline[(start + next) % n];
            const float step = std::min(budget, Distance(at, goal));
            if (step > 0) at += Normalized(goal - at) * step;
            budget -= step;
            if (Distance(at, goal) < 0.01f) ++next;
        }
        co_await player.Steer(Thumb + (at - marker0));
    }
    co_await player.Release();
}

/// Green is best, then yellow, then orange; red is worst.
float Goodness(Color c) { return c.g - c.r; }

/// Watches the bar swing and taps as its best segment comes over the arrow.
Routine BreakPieces(Player& player) {
    // Speed is worked out from two sightings in a row, so this is cleared whenever the bar goes
    // out of sight and after each tap. An old offset would otherwise give a false speed.
    std::optional<float> lastOffset;
    while (player.Playing()) {
        if (!player.See("BalanceBar/Pendulum/Bar")) {
            lastOffset.reset();
            co_await NextFrame();
            continue;
        }
        const SceneObject& bar = player.Find("BalanceBar/Pendulum/Bar");
        if (bar.WorldScale().x < 0.05f) {  // Still growing, or going.
            co_await NextFrame();
            continue;
        }
        const Vec2 arrow = player.ScreenOf(player.Find("BalanceBar/Arrow"));
        const SceneObject* goal = nullptr;
        // Starts below the worst possible colour, pure red at -1. The margin of 0.01 lets the
        // first of equally good segments keep its place, since the bar is coloured alike on both
        // sides of its middle.
        float goodness = -2;
        for (const SceneObject* segment : player.FindAll("Segment")) {
            const float good = Goodness(segment->GetChild("Face").Get<Model>().material.color);
            if (good > goodness + 0.01f) goodness = good, goal = segment;
        }
        if (!goal) {
            co_await NextFrame();
            continue;
        }
        const float offset = player.ScreenOf(*goal).x - arrow.x;
        const float velocity = lastOffset ? (offset - *lastOffset) / Frame : 0;
        lastOffset = offset;
        // Looks three frames ahead to make up for the delay of the tap. At 480 pixels a second, a
        // segment 30 pixels short will be 30 - 24 = 6 short, which is within 14, so the tap goes
        // out now.
        const float soon = offset + velocity * 3 * Frame;
        if (std::abs(soon) < 14 && std::abs(player.ScreenOf(*goal).y - arrow.y) < 200) {
            co_await player.Tap(arrow + Vec2{0, 300});
            co_await Seconds(1.4f);
            lastOffset.reset();
        }
        co_await NextFrame();
    }
}

Routine Win(Player& player) {
    co_await Seconds(0.5f);
    // Someone else may have left the candy in either stage, or between them.
    co_await Until([&player] { return !player.Playing() || player.See("BalanceBar") || player.See("FullCandy"); });
    // The trace reads the line from the whole candy, so it is skipped when the bar is already up.
    // BreakPieces waits by itself until the bar shows.
    if (player.Playing() && !player.See("BalanceBar")) co_await TraceOutline(player, 330);
    co_await BreakPieces(player);
}

/// Scratches across the candy outside the shape until it cracks.
Routine Lose(Player& player) {
    co_await Seconds(0.5f);
    co_await player.Press(Thumb);
    co_await player.DragTo(Thumb + Vec2{0, -90}, 400);
    while (player.Playing()) {
        // Sweeps 240 pixels from side to side, below where the finger went down. It has to keep
        // moving, because standing still off the outline costs nothing.
        co_await player.DragTo(Thumb + Vec2{-120, -110}, 350);
        co_await player.DragTo(Thumb + Vec2{120, -110}, 350);
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

}  // namespace
}  // namespace CandyChallenge

namespace CandyChallenge {
namespace {

const PinBehaviour& Tip(Playtest& game) { return game.Get<PinBehaviour>(); }

/// Puts the needle down on the outline's lowest point and drags it straight down, off the candy's shape.
void StrayBelowTheShape(Playtest& game) {
    Player& player = game.GetPlayer();
    game.Do(player.Press(Thumb));
    game.Do(player.DragTo(Thumb + Vec2{0, -110}, 900));
    game.RunFor(0.8f);  // The needle eases to a stop behind the finger.
}

TEST(CandyChallenge, OnlyMovingOffTheOutlineSpendsTheStagesBudget) {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    StrayBelowTheShape(game);
    // This total is read after a further 0.8 seconds off the line, so a value under 0.3 already
    // shows that most of that wait was not charged.
    const float spent = Tip(game).OffOutlineSeconds();
    EXPECT_GT(spent, 0);
    EXPECT_LT(spent, 0.3f);

    game.RunFor(1.5f);
    EXPECT_FLOAT_EQ(Tip(game).OffOutlineSeconds(), spent) << "Standing still off the outline costs nothing";
    EXPECT_GT(player.Find("Marker").Get<Image>().color.r, 0.9f);
    EXPECT_LT(player.Find("Marker").Get<Image>().color.g, 0.1f) << "but the ring turns red";

    // Lifting and coming back does not give the time back.
    player.LiftAll();
    game.Step();
    game.RunFor(0.5f);
    game.Do(player.Press(Thumb));
    game.Do(player.DragTo(Thumb + Vec2{-60, 0}, 300));
    game.RunFor(0.4f);
    EXPECT_GT(Tip(game).OffOutlineSeconds(), spent + 0.1f);
    EXPECT_FALSE(game.Shows("FailedText/Ribbon"));

    // Strokes to and fro spend what remains of the budget; the loop also ends if the game does, so
    // it cannot hang on a missing ribbon.
    while (game.GetPlayer().Playing() && !game.Shows("FailedText/Ribbon")) {
        game.Do(player.DragTo(player.FingerAt() + Vec2{60, 0}, 300));
        game.Do(player.DragTo(player.FingerAt() - Vec2{60, 0}, 300));
    }
    EXPECT_FALSE(game.Shows("FullCandy")) << "The candy cracks where the needle strayed";
    // Together these two runs place the loss between 1.3 and 3.3 seconds after the ribbon appears.
    EXPECT_EQ(game.RunFor(1.3f), Outcome::Open);
    EXPECT_EQ(game.RunFor(2), Outcome::Lost);
    EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
}

TEST(CandyChallenge, LiftingTheFingerLiftsTheNeedleAndStopsEveryBrush) {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    // Looks the holder up afresh on each call: 30 is its height with the needle lifted, 0 with the
    // needle down.
    const auto holder = [&] { return player.Find("Pin/Needle/Lift/Holder").LocalPosition().y; };
    EXPECT_FLOAT_EQ(holder(), 30);
    game.Do(player.Press(Thumb));
    game.Do(player.DragTo(Thumb + Vec2{40, 10}, 200));
    EXPECT_FLOAT_EQ(holder(), 0);
    EXPECT_TRUE(player.Find("Tip/Scratch").Get<ProximityPainter>().IsEnabled()) << "On the outline";

    player.LiftAll();
    game.Step();
    game.RunFor(0.3f);
    EXPECT_FLOAT_EQ(holder(), 30);
    for (const char* brush : {"Tip/Scratch", "Wake/Dashes", "Tip/Scuff"}) {
        EXPECT_FALSE(player.Find(brush).Get<ProximityPainter>().IsEnabled()) << brush;
    }
}

TEST(CandyChallenge, TheNeedleStaysInsideItsBoxHoweverFarTheFingerGoes) {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    game.Do(player.Press({540, 200}));
    game.Do(player.DragTo({540, 1900}, 4000));
    game.Do(player.DragTo({1070, 1900}, 4000));
    game.RunFor(1);
    // The finger travelled 1700 pixels up and 530 to the right, yet both axes end at exactly 1
    // unit, so the target is held at an edge and not merely scaled.
    const Vec3 target = player.Find("Pin/Target").LocalPosition();
    EXPECT_FLOAT_EQ(target.z, -1) << "Screen up is the rig's -z";
    EXPECT_FLOAT_EQ(target.x, -1) << "and screen right its -x";
}

TEST(CandyChallenge, ScratchingInsideTheShapeNeitherTracesNorCracks) {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    game.Do(player.Press(Thumb));
    game.Do(player.DragTo(Thumb + Vec2{0, 200}, 1200));  // Up into the heart.
    for (int i = 0; i < 6; ++i) {
        game.Do(player.DragTo(player.FingerAt() + Vec2{80, 40}, 400));
        game.Do(player.DragTo(player.FingerAt() - Vec2{80, 40}, 400));
    }
    const auto& stage = game.Get<CandyChallengeGameplayManager>().GetPinStage();
    // Neither limit is zero because the needle sets out from the outline itself and may spend or
    // mark a little on its way inside.
    EXPECT_LT(Tip(game).OffOutlineSeconds(), 0.2f);
    EXPECT_LT(stage.ChangeCounterBehaviour->Counter->Count(), 0.2f * stage.ChangeCounterBehaviour->PaintValue);
    EXPECT_TRUE(game.Shows("FullCandy"));
}

TEST(CandyChallenge, ARedStopCracksTheCandyAndEndsTheLevelWithoutASecondChance) {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    game.Do(TraceOutline(player, 330));
    // The bar takes over only some time after the line is done, so the test waits for the crack
    // stage to be enabled before it looks for the bar.
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Get<CandyChallengeGameplayManager>().GetCrackStage().BalanceBarController->Enabled; }, 5));
    EXPECT_FALSE(game.Shows("Marker")) << "The needle is put away";

    // The bar starts at one end, which is red.
    game.RunUntil([&] { return std::abs(TurnBetween(0, player.Find("BalanceBar/Pendulum").LocalEuler().z)) > 50; });
    // The pendulum has swung more than 50 degrees from its middle by now, so the tap catches an
    // end segment.
    game.Tap(Thumb);
    game.RunFor(0.4f);
    EXPECT_TRUE(game.Shows("FailedText/Ribbon"));
    EXPECT_EQ(game.RunFor(3), Outcome::Lost);
    EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
}

/// A bar of `n` segments, coloured by gradients whose keys are numbered by their red channel.
struct Bar {
    // Declared first so that it exists before the constructor adds objects to the world, and is
    // destroyed after the references below.
    Application application;
    std::vector<Ref<BarPieceBehaviour>> pieces;
    BarPowerColorizer* colorizer = nullptr;

    explicit Bar(int n) {
        SceneObject& root = World::Current().Root();
        for (int i = 0; i < n; ++i) {
            SceneObject& segment = root.AddChild("Segment");
            pieces.emplace_back(
                segment.Add<BarPieceBehaviour>({._model = segment.Add<Model>(Art::Ball{}, Material{})}));
        }
        std::vector<std::vector<Color>> gradients;
        for (int g = 0; g < 4; ++g) {
            gradients.push_back({});
            // Red carries the key and green the gradient, so a segment's colour tells both: key 2
            // of gradient 3 is (0.2, 0.3, 0). Keys() and Shown() read them back.
            for (int k = 0; k < 3; ++k) gradients.back().push_back({float(k) / 10, float(g) / 10, 0, 1});
        }
        colorizer = &root.Add<BarPowerColorizer>({._barPieces = pieces, ._gradients = gradients});
    }
    std::vector<int> Keys() const {
        std::vector<int> keys;
        // Adding a half rounds to the nearest whole, so a red of 0.2 that comes out as 1.9999
        // still counts as key 2.
        for (const auto& piece : pieces) keys.push_back(int(piece->GetColor().r * 10 + 0.5f));
        return keys;
    }
    int Shown() const { return int(pieces[0]->GetColor().g * 10 + 0.5f); }
    // Runs the whole recolouring at 60 frames a second and two frames more, so that colours are
    // read once the change is complete.
    void Settle() { application.RunFrames(int(Tuning::RecolourSeconds * 60) + 2); }
};

TEST(CandyChallenge, TheBarIsColouredSymmetricallyAboutItsMiddle) {
    struct Case {
        int segments;
        std::vector<int> keys;
    };
    // An even bar has two middle segments sharing the last key, an odd one a single segment with
    // it.
    for (const Case& test : {Case{6, {0, 1, 2, 2, 1, 0}}, Case{5, {0, 1, 2, 1, 0}}}) {
        Bar bar{test.segments};
        bar.Settle();
        EXPECT_EQ(bar.Keys(), test.keys);
        EXPECT_EQ(bar.Shown(), 0);
        EXPECT_EQ(bar.colorizer->Index(), 1) << "It names the gradient after the one on show";
    }
}

TEST(CandyChallenge, GoodStopsMakeTheBarHarderAndPerfectOnesEasier) {
    Bar bar{5};
    bar.Settle();
    const auto shownAfter = [&bar](void (BarPowerColorizer::*stop)()) {
        (bar.colorizer->*stop)();
        bar.Settle();
        return bar.Shown();
    };
    // The calls build on each other, so their order matters. The index runs one ahead of the
    // gradient on show until both meet at 3, the last. Going back two from there shows gradient 1,
    // while going back from index 1 stops at 0.
    EXPECT_EQ(shownAfter(&BarPowerColorizer::Reset), 0) << "Dark green from gradient 0 stays there";
    EXPECT_EQ(shownAfter(&BarPowerColorizer::Reset), 0);
    EXPECT_EQ(shownAfter(&BarPowerColorizer::Iterate), 1) << "Yellow and light green step on";
    EXPECT_EQ(shownAfter(&BarPowerColorizer::IterateMax), 3) << "Orange jumps to the last";
    EXPECT_EQ(shownAfter(&BarPowerColorizer::Iterate), 3) << "and stays there";
    EXPECT_EQ(shownAfter(&BarPowerColorizer::Reset), 1) << "The index could not pass the last, so back is two";
}

TEST(CandyChallenge, OneEvenRoundAtAMousesPaceWinsTheFirstCandyInTimeAndNoLaterOne) {
    constexpr float MousePace = 800;  // Pixels a second.
    for (int level = 0; level < int(std::size(Candies)); ++level) {
        Playtest game{Game, level};
        const double shown = Time::Now();
        game.Do(TraceOnceEvenly(game.GetPlayer(), MousePace));
        const bool passed = game.RunUntil([&] { return game.Shows("BalanceBar"); }, 2);
        if (level > 0) {
            EXPECT_FALSE(passed) << "Candy " << level + 1 << " asks for more than one careless round";
            continue;
        }
        ASSERT_TRUE(passed) << "One round of the first candy is enough";
        // Win finds the bar already up and goes straight to tapping, so the time since `shown`
        // covers one round of tracing and the breaking.
        EXPECT_EQ(game.Play(Bot::win, 45), Outcome::Won);
        EXPECT_LT(Time::Now() - shown, 45) << "A beginner wins the first candy in well under a minute";
        EXPECT_GT(Time::Now() - shown, 5);
    }
}

}  // namespace
}  // namespace CandyChallenge
