/*
 * Plays the photo booth level with a bot and checks its rules with four tests. The bot works by
 * finger alone, dragging parts that it sees onto their marks. The tests mostly set a part's
 * position directly through Booth and step the game, so that the part's own rules pull it back
 * into its box or lock it near its place. Once every part is locked the outcome is settled, and
 * the capture, the shown photo and the win follow.
 */
#include <gtest/gtest.h>

#include "minigames/set2/photo_booth/Gameplay.h"
#include "minigames/set2/photo_booth/Tuning.h"
#include "playtest/Playtest.h"

namespace {

using namespace PhotoBooth;

constexpr auto Game = MiniGameTypes::PhotoBooth;
constexpr std::string_view PartNames[] = {"Eyes", "Brows", "Nose", "Mouth"};

/// Drags each part that is not yet on its place, as it is seen, onto the mark of its place.
Routine Win(Player& player) {
    while (player.Playing()) {
        const SceneObject* part = nullptr;
        const SceneObject* place = nullptr;
        // Takes the first part in list order that is off its mark, looking afresh after each drop,
        // so a part that did not lock is dragged again. Depth is left out of the distance, since a
        // part keeps its own depth when it locks and might otherwise never count as placed.
        for (const std::string_view name : PartNames) {
            const SceneObject* each = player.See(name);
            const SceneObject* mark = player.See(std::string{name} + "Place");
            if (!part && each && mark && glm::distance(Vec2{each->Position()}, Vec2{mark->Position()}) > 0.05f) {
                part = each;
                place = mark;
            }
        }
        if (!part) {
            co_await NextFrame();
            continue;
        }
        co_await player.React();
        co_await player.Press(player.ScreenOf(*part));
        co_await player.DragTo(player.ScreenOf(*place));
        co_await player.Release();
    }
}

const Listed<Bots> bots{{.game = Game, .win = Win}};

// Holds references into the Playtest it is given, so it must not outlive that game.
struct Booth {
    explicit Booth(Playtest& game) : game(game), rules(game.Get<PhotoBoothGameplayManager>()) {}

    FaceGroupController& Part(std::string_view name) const {
        return game.GetPlayer().Find(name).Get<FaceGroupController>();
    }
    /// Puts a part down where it is asked to be, as a finger would leave it.
    void Put(std::string_view name, Vec3 at) {
        Part(name).Object().SetPosition(at);
        game.Step();
    }
    void PlaceAll() {
        for (const std::string_view name : PartNames) {
            const Vec3 place = Part(name).TargetPoint().Position();
            // 0.2 off on both axes is about 0.28 in the plane: near enough to lock, but not exact.
            Put(name, place + Vec3{0.2f, -0.2f, 0});
        }
    }

    Playtest& game;
    PhotoBoothGameplayManager& rules;
};

TEST(PhotoBooth, APartNearItsPlaceFromAnyDepthLocksTurnsGreenAndSettlesOntoIt) {
    Playtest game{Game};
    Booth booth{game};
    FaceGroupController& eyes = booth.Part("Eyes");
    const Vec3 place = eyes.TargetPoint().Position();
    booth.Put("Eyes", place + Vec3{Tuning::SnapDistance + 0.1f, 0, 0});
    EXPECT_FALSE(eyes.OnPoint());
    // Only x and y count: this spot is SnapDistance - 0.1 away in the plane though more than 3
    // away in space, and the part keeps that depth as it settles.
    booth.Put("Eyes", place + Vec3{Tuning::SnapDistance - 0.1f, 0, 3});  // Far nearer the camera.
    EXPECT_TRUE(eyes.OnPoint());
    EXPECT_EQ(eyes.Object().GetChild("Halo").Get<Image>().color, (Color{0, 1, 0, 0.85f}));
    game.RunFor(Tuning::LockSeconds + 0.1f);
    EXPECT_NEAR(eyes.Object().Position().x, place.x, 1e-4f);
    EXPECT_NEAR(eyes.Object().Position().y, place.y, 1e-4f);
    EXPECT_NEAR(eyes.Object().Position().z, place.z + 3, 1e-4f);

    // No finger moves it again.
    const Vec3 locked = eyes.Object().Position();
    const Vec2 at = game.GetPlayer().ScreenOf(eyes.Object());
    Player& player = game.GetPlayer();
    // The hand and the starting point come in as parameters, which a coroutine keeps in its own
    // frame; captures would live only as long as the lambda object.
    game.Do([](Player& hand, Vec2 from) -> Routine {
        co_await hand.Press(from);
        co_await hand.DragTo(from + Vec2{300, 200});
        co_await hand.Release();
    }(player, at));
    EXPECT_EQ(eyes.Object().Position(), locked);
    EXPECT_EQ(booth.rules.InPlace(), 1);
}

TEST(PhotoBooth, APartDraggedOutOfItsBoxIsPulledBackAndEveryPlaceLiesInside) {
    Playtest game{Game};
    Booth booth{game};
    for (const std::string_view name : PartNames) {
        SCOPED_TRACE(name);
        FaceGroupController& part = booth.Part(name);
        EXPECT_TRUE(part.Limits().Holds(part.TargetPoint().Position()));
        booth.Put(name, {40, -40, 10});
        const Vec3 at = part.Object().Position();
        EXPECT_EQ(at.x, part.Limits().x.Max);
        EXPECT_EQ(at.y, part.Limits().y.Min);
        EXPECT_EQ(at.z, 10);  // Depth is free.
    }
}

TEST(PhotoBooth, WithEveryPartInPlaceThePhotoIsTakenAtTheSizeOfTheMomentAndTheLevelIsWon) {
    Playtest game{Game};
    Booth booth{game};
    auto& capture = game.Get<CaptureCameraBehaviour>();
    Camera& lens = capture.Object().Get<Camera>();
    lens.target = Texture::Target({200, 120});  // Changed after the booth was built.
    // Noted before the capture, so that the later check shows the lens has the same mask once the
    // photo is taken.
    const std::uint32_t mask = lens.mask.Bits();
    booth.PlaceAll();
    EXPECT_TRUE(booth.rules.HasOutcome());
    ASSERT_TRUE(game.RunUntil([&] { return bool(capture.CurrentCapturedImage()); }, 5));
    EXPECT_EQ(capture.CurrentCapturedImage()->GetSize(), (Texture::Size{200, 120}));
    EXPECT_EQ(lens.mask.Bits(), mask);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Photo"); }, 2));  // Once the flash is over.
    EXPECT_EQ(game.GetPlayer().Find("Photo").Get<Image>().picture, capture.CurrentCapturedImage());
    EXPECT_EQ(game.RunFor(10), Outcome::Won);
}

TEST(PhotoBooth, TheBoothsEndCancelsOnlyItsOwnMoves) {
    Playtest game{Game};
    Booth booth{game};
    SceneObject& outside = World::Current().Root().AddChild("Outside");
    // Lasts 60 seconds against the 11 or so that the test runs, so it would be inactive at the end
    // only if something had cancelled it.
    const Tween along = Tween::MoveX(outside, 100, 60);
    booth.PlaceAll();
    EXPECT_EQ(game.RunFor(10), Outcome::Won);
    game.RunFor(1);
    EXPECT_TRUE(along.IsActive());
}

}  // namespace
