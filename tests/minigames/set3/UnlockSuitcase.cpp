#include <gtest/gtest.h>

#include "minigames/set3/unlock_suitcase/Rules.h"
#include "minigames/set3/unlock_suitcase/Tuning.h"
#include "playtest/Playtest.h"

namespace UnlockSuitcase {
namespace {

constexpr auto Game = MiniGameTypes::UnlockSuitcase;

/// A symbol as a player sees it: the shape it shows, and in what paint.
struct Sign {
    std::string shape;
    Color paint;

    friend bool operator==(const Sign&, const Sign&) = default;
};

Sign Read(const SceneObject& symbol) {
    for (const char* shape : {"Square", "Triangle", "Circle"}) {
        const SceneObject& picture = symbol.GetChild(shape);
        if (picture.IsActiveInScene()) return {shape, picture.Get<Model>().material.color};
    }
    return {};
}

const SceneObject& WheelAt(const Player& player, int i) { return player.Find("Wheel" + std::to_string(i)); }

/// How many taps bring the card's sign to the front of a wheel: a tap brings each sign down one place, so the count
/// is the places the wanted one stands above the front, as the player sees the wheel from the camera.
int TapsTo(const Player& player, int i) {
    const SceneObject& wheel = WheelAt(player, i);
    const Sign wanted = Read(player.Find("Slot" + std::to_string(i)));
    const Vec3 middle = wheel.Position();
    Vec3 front = player.Find("Camera").Position() - middle;
    front.x = 0;
    front = Normalized(front);
    const Vec3 up{0, -front.z, front.y};
    std::vector<const SceneObject*> signs;
    const SceneObject& drum = wheel.GetChild("Drum");
    for (int child = 0; child < drum.ChildCount(); ++child) {
        if (drum.Child(child).Name() == "Symbol") signs.push_back(&drum.Child(child));
    }
    const float step = 360.0f / float(signs.size());
    for (const SceneObject* sign : signs) {
        if (!(Read(*sign) == wanted)) continue;
        const Vec3 offset = sign->Position() - middle;
        const float above = Degrees(std::atan2(glm::dot(offset, up), glm::dot(offset, front)));
        const int places = int(std::lround(above / step));
        return (places % int(signs.size()) + int(signs.size())) % int(signs.size());
    }
    return 0;
}

bool Matches(const Player& player, int i) { return TapsTo(player, i) == 0; }

/// The bank of wheels that the camera is on, from 0, or -1 while it moves.
int BankInView(const Player& player, Vec3& lastCamera) {
    const Vec3 camera = player.Find("Camera").Position();
    const bool still = Distance(camera, std::exchange(lastCamera, camera)) < 1e-4f;
    if (!still) return -1;
    const Vec2 middle{Screen::Width / 2, Screen::Height / 2};
    const float first = Distance(player.ScreenOf(WheelAt(player, 1)), middle);
    const float second = Distance(player.ScreenOf(WheelAt(player, 4)), middle);
    if (std::min(first, second) > 300) return -1;
    return first < second ? 0 : 1;
}

int SignsOn(const Player& player, int i) {
    const SceneObject& drum = WheelAt(player, i).GetChild("Drum");
    int signs = 0;
    for (int child = 0; child < drum.ChildCount(); ++child) signs += drum.Child(child).Name() == "Symbol";
    return signs;
}

Routine Win(Player& player) {
    Vec3 camera{};
    float matchedFor = 0;  ///< Seconds that the bank in view has shown its signs and stayed.
    while (player.Playing()) {
        const int bank = BankInView(player, camera);
        const bool matched =
            bank >= 0 && Matches(player, bank * 3) && Matches(player, bank * 3 + 1) && Matches(player, bank * 3 + 2);
        matchedFor = matched ? matchedFor + Time::Delta() : 0;
        if (bank < 0 || (matched && matchedFor < 2.5f)) {
            co_await NextFrame();
            continue;
        }
        co_await player.React();
        // Signs that stood right from the start count only once a wheel has turned: take one round.
        if (matched) {
            for (int taps = SignsOn(player, bank * 3); taps > 0 && player.Playing(); --taps)
                co_await player.Tap(WheelAt(player, bank * 3));
        }
        for (int i = bank * 3; i < bank * 3 + 3; ++i) {
            for (int taps = TapsTo(player, i); taps > 0 && player.Playing(); --taps) {
                co_await player.Tap(WheelAt(player, i));
            }
        }
        matchedFor = 0;
        co_await Seconds(Tuning::TurnSeconds + 0.2f);
    }
}

/// Turns one wheel of the first bank away from its sign, and waits for the time to run out.
Routine Lose(Player& player) {
    Vec3 camera{};
    while (player.Playing() && BankInView(player, camera) != 0) co_await NextFrame();
    if (!player.Playing()) co_return;
    co_await player.React();
    const int taps = TapsTo(player, 0) == 1 ? 2 : 1;
    for (int i = 0; i < taps; ++i) co_await player.Tap(WheelAt(player, 0));
    while (player.Playing()) co_await NextFrame();
}

const Listed<Bots> bots{{Game, Win, Lose}};

UnlockSuitcaseWheel& Wheel(Playtest& game, int i) { return WheelAt(game.GetPlayer(), i).Get<UnlockSuitcaseWheel>(); }

std::vector<Ref<TimeLimit>> Limits(Playtest&) {
    return World::Current().Root().FindAllInChildren<TimeLimit>(Search::All);
}

/// Runs until the camera has come to the bank.
void ReachBank(Playtest& game, int bank) {
    Vec3 camera{};
    ASSERT_TRUE(game.RunUntil([&] { return BankInView(game.GetPlayer(), camera) == bank; }));
}

/// Sets each wheel of a bank to its sign, as that many quick taps would.
void Solve(Playtest& game, int bank) {
    for (int i = bank * 3; i < bank * 3 + 3; ++i) Wheel(game, i).RotateWheel(-TapsTo(game.GetPlayer(), i));
}

TEST(UnlockSuitcase, ATapTurnsOneSignOnADragUpOneBackForEachHundredPixelsAndTurnsAddUp) {
    struct Case {
        const char* what;
        std::vector<std::vector<float>> touches;  ///< Each a press and drags to these heights above it.
        int steps;                                ///< Signs turned on.
    };
    const Case cases[] = {
        {"a tap", {{}}, 1},
        {"a drag of 90 pixels", {{90}}, 1},
        {"a drag of 250 pixels up", {{150, 250}}, -2},
        {"a drag of 130 pixels down, whose release is no tap", {{-130}}, 1},
        {"three quick taps", {{}, {}, {}}, 3},
    };
    for (const Case& test : cases) {
        Playtest game{Game, 2};
        ReachBank(game, 0);
        Player& player = game.GetPlayer();
        UnlockSuitcaseWheel& wheel = Wheel(game, 1);
        const int before = TapsTo(player, 1);
        const Vec2 at = player.ScreenOf(wheel.Object());
        for (const auto& heights : test.touches) {
            game.Do(player.Press(at));
            for (const float height : heights) game.Do(player.DragTo(at + Vec2{0, height}, 1000));
            game.Do([](Player& hand) -> Routine { co_await hand.Release(); }(player));
        }
        game.RunFor(Tuning::TurnSeconds + 0.2f);
        const int signs = int(360 / wheel.Angle());
        EXPECT_EQ(TapsTo(player, 1), ((before - test.steps) % signs + signs) % signs) << test.what;
    }
}

TEST(UnlockSuitcase, TheFirstTouchStartsBothCountdownsOnceAndTheSecondStageHasOnlyWhatIsLeft) {
    Playtest game{Game};
    ReachBank(game, 0);
    for (const auto& limit : Limits(game)) EXPECT_FALSE(limit->IsCounting());
    game.Tap(game.GetPlayer().ScreenOf(WheelAt(game.GetPlayer(), 0)));
    for (const auto& limit : Limits(game)) EXPECT_TRUE(limit->IsCounting());
    game.RunFor(5);
    Solve(game, 0);
    ReachBank(game, 1);
    const float left = Limits(game)[1]->SecondsLeft();
    EXPECT_LT(left, Tuning::CountdownSeconds - 5);
    game.Tap(game.GetPlayer().ScreenOf(WheelAt(game.GetPlayer(), 3)));
    game.RunFor(0.5f);
    EXPECT_LT(Limits(game)[1]->SecondsLeft(), left);
    EXPECT_FALSE(Limits(game)[0]->IsCounting());
}

TEST(UnlockSuitcase, ATimeOutEndsTheGameOnceAndTheLockGoesNoFurther) {
    Playtest game{Game};
    ReachBank(game, 0);
    Player& player = game.GetPlayer();
    game.Tap(player.ScreenOf(WheelAt(player, 0)));
    game.RunFor(1.5f);
    game.RunUntil([&] { return Limits(game)[0]->SecondsLeft() < 0.3f; });
    // Solved a moment too late: the latch is still opening when the time runs out.
    Solve(game, 0);
    game.RunUntil([&] { return game.Shows("SecondChanceRetryPopup"); }, 5);
    EXPECT_TRUE(game.Shows("TimeUp"));
    EXPECT_EQ(std::ranges::count_if(Limits(game), [](const auto& limit) { return limit->HasRunOut(); }), 1);
    for (const auto& limit : Limits(game)) EXPECT_FALSE(limit->IsCounting());
    game.RunFor(3);
    EXPECT_FALSE(Wheel(game, 3).IsInitialized());
    EXPECT_EQ(BankInView(player, *std::make_unique<Vec3>()), -1);
}

TEST(UnlockSuitcase, SolvingTheSecondStageStopsItsCountdownEvenInTheLastSecond) {
    Playtest game{Game, 1};
    ReachBank(game, 0);
    game.Tap(game.GetPlayer().ScreenOf(WheelAt(game.GetPlayer(), 0)));
    game.RunFor(Tuning::TurnSeconds + 0.2f);
    Solve(game, 0);
    ReachBank(game, 1);
    game.RunUntil([&] { return Limits(game)[1]->SecondsLeft() < 1.5f; });
    ASSERT_TRUE(Limits(game)[1]->IsCounting());
    Solve(game, 1);
    // The latch and the end take longer than the second and a half that is left.
    EXPECT_EQ(game.RunFor(15), Outcome::Won);
}

}  // namespace
}  // namespace UnlockSuitcase
