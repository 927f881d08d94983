/*
 * Plays the shell game with two bots that look and tap as a player does, then tests its rules.
 * Look turns one frame into a Sight, and Follow reads it a reaction late to keep hold of one cover
 * from the moment its content shows until the covers rest; Win follows a key, Lose the doll. The
 * tests ask the game's own objects what a cover holds, and wait for the shuffles' animator to be
 * disabled before a tap that should count.
 */
#include <gtest/gtest.h>

#include "minigames/set3/shell_game/Booth.h"
#include "minigames/set3/shell_game/LevelManager.h"
#include "playtest/Playtest.h"

namespace MiniGames::ShellGame_Minigame::ShellGameScripts {
namespace {

constexpr auto Game = MiniGameTypes::ShellGame;

/// What a player sees of the covers: where each stands on the screen, and a cover whose content shows, as the covers
/// lift or their contents rise out of them.
struct Sight {
    std::vector<Vec2> covers;
    std::vector<Vec2> hands;
    // Index into covers of the cover whose key shows, or -1 while none does; doll works alike.
    int key = -1;
    int doll = -1;
};

Sight Look(const Player& player) {
    Sight sight;
    for (int i = 0;; ++i) {
        // The first name that is not seen ends the count, so covers[i] belongs to Cup i, and an
        // index found below can be used on that list.
        const SceneObject* cover = player.See("Cup" + std::to_string(i));
        if (!cover) break;
        sight.covers.push_back(player.ScreenOf(cover->Position() + Vec3{0, Layout::CoverHeight / 2, 0}));
        const bool lifted = cover->GetChild("Lift").LocalPosition().y > Layout::CoverHeight / 2;
        const SceneObject* key = cover->FindChild("KeyPart", Search::Active);
        const SceneObject* doll = cover->FindChild("Doll", Search::Active);
        const auto risen = [&](const SceneObject* content) {
            // Content shows in two ways: its cover is up by more than half a cover's height, or
            // the content has itself risen past the top of a cover that stays down. A cover
            // without such a child gives null and shows nothing.
            return content && content->IsActiveInScene() &&
                   (lifted || content->Position().y > cover->Position().y + Layout::CoverHeight);
        };
        // Two covers can hold keys. The first is kept, so that the eye does not jump to the other
        // while both show.
        if (risen(key) && sight.key < 0) sight.key = i;
        if (risen(doll)) sight.doll = i;
    }
    for (const char* hand : {"LeftHand", "RightHand"}) {
        if (const SceneObject* glove = player.See(hand)) sight.hands.push_back(player.ScreenOf(*glove));
    }
    return sight;
}

/// Follows by eye, a reaction time late, a cover whose content it saw, and picks it when the covers stand still.
Routine Follow(Player& player, bool doll) {
    Delayed<Sight> eyes;
    std::vector<Vec2> last;
    Vec2 followed{};
    bool following = false, moved = false;
    float still = 0;
    while (player.Playing()) {
        if (player.See("TapToStart")) {
            co_await player.React();
            co_await player.Tap(Vec2{Screen::Width / 2, Screen::Height / 2});
            continue;
        }
        // The whole Sight is delayed as one, so the index in shown and the position it picks
        // belong to the same frame.
        const Sight sight = eyes(Look(player));
        const int shown = doll ? sight.doll : sight.key;
        if (shown >= 0) {
            followed = sight.covers[std::size_t(shown)];
            following = true;
            moved = false;
        } else if (following && !sight.covers.empty()) {
            // Once the content is hidden, only position tells the covers apart: the one nearest to
            // the last followed point is taken for the same cover. With covers 100 pixels apart, a
            // step of 30 leaves the right one 30 away and a resting neighbour at least 70.
            followed = *std::ranges::min_element(sight.covers, {}, [&](Vec2 at) { return Distance(at, followed); });
        }
        // The covers are ready once they and the dealer's hands have stopped.
        std::vector<Vec2> seen = sight.covers;
        seen.insert(seen.end(), sight.hands.begin(), sight.hands.end());
        float movement = 0;
        // Compared index by index as far as both lists reach; on the first pass last is empty, so
        // movement stays 0.
        for (std::size_t i = 0; i < seen.size() && i < last.size(); ++i) {
            movement = std::max(movement, Distance(seen[i], last[i]));
        }
        last = seen;
        still = movement > 0.5f ? 0 : still + Time::Delta();
        // A pick needs movement since the content last showed. Without this, a calm of 0.3 seconds
        // between the hiding and the shuffle could pass for the shuffle's end.
        moved = moved || movement > 0.5f;
        const bool hidden = sight.key < 0 && sight.doll < 0;
        if (following && moved && still > 0.3f && hidden) {
            co_await player.Tap(followed);
            // The cover is let go after the pick: the bot must see content again to follow, or
            // else falls back on the guess below.
            following = moved = false;
            still = 0;
        } else if (!following && still > 2.5f && hidden && !sight.covers.empty()) {
            // Come to a game that someone else began, with nothing seen to follow: a guess.
            co_await player.Tap(player.Luck().Pick(sight.covers));
            still = 0;
        }
        co_await NextFrame();
    }
}

Routine Win(Player& player) { return Follow(player, false); }
Routine Lose(Player& player) { return Follow(player, true); }

const Listed<Bots> bots{{Game, Win, Lose}};

ShellGameLevelManager& Level(Playtest& game) { return game.Get<ShellGameLevelManager>(); }

std::vector<Ref<ShellGameSelectObject>> Covers(Playtest& game) { return game.Get<ShellGameObjectsManager>().Objects(); }

/// Taps to start, and runs until the covers wait for a pick.
void ReachFirstPick(Playtest& game) {
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("TapToStart"); }));
    game.Tap(Vec2{Screen::Width / 2, Screen::Height / 2});
    auto& shuffles = game.Get<ShellGameObjectsManager>().GetAnimator();
    ASSERT_TRUE(game.RunUntil([&] { return !shuffles.IsEnabled(); }));
}

void TapCover(Playtest& game, const ShellGameSelectObject& cover) {
    // The position is read at the moment of the tap, so this finds a cover wherever the shuffles
    // have put it.
    game.Tap(game.GetPlayer().ScreenOf(cover.Object().Position() + Vec3{0, Layout::CoverHeight / 2, 0}));
}

const ShellGameSelectObject& Holding(Playtest& game, HoldType hold) {
    // Takes the first match in the manager's order, and throws when there is none, as a reference
    // cannot stand for "not found".
    for (const auto& cover : Covers(game)) {
        if (cover->objectHold == hold) return *cover;
    }
    throw std::logic_error("no cover holds that");
}

TEST(ShellGame, OnlyOnePressCountsAShuffleAndNoneDuringOne) {
    Playtest game{Game};
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("TapToStart"); }));
    game.Tap(Vec2{Screen::Width / 2, Screen::Height / 2});
    game.RunFor(2.5f);  // the covers are on their way
    // Every cover is tapped, those with keys among them, so a count of 0 means that none of these
    // taps was taken.
    for (const auto& cover : Covers(game)) TapCover(game, *cover);
    EXPECT_EQ(Level(game).KeysFound(), 0);
    auto& shuffles = game.Get<ShellGameObjectsManager>().GetAnimator();
    ASSERT_TRUE(game.RunUntil([&] { return !shuffles.IsEnabled(); }));
    std::vector<const ShellGameSelectObject*> keys;
    for (const auto& cover : Covers(game)) {
        if (cover->objectHold == HoldType::KeyPart) keys.push_back(cover.Get());
    }
    ASSERT_EQ(keys.size(), 2u);
    TapCover(game, *keys[0]);
    // This cover holds a key as well, yet the count must stay at 1, because the pick for this
    // shuffle has been spent.
    TapCover(game, *keys[1]);
    game.RunFor(1);
    EXPECT_EQ(Level(game).KeysFound(), 1);
}

TEST(ShellGame, ATakenKeyLeavesItsCoverEmptyAndTheLastKeyOpensTheDoor) {
    Playtest game{Game};
    ReachFirstPick(game);
    const ShellGameSelectObject& first = Holding(game, HoldType::KeyPart);
    TapCover(game, first);
    auto& shuffles = game.Get<ShellGameObjectsManager>().GetAnimator();
    // Both waits are needed, in this order: the animator is still disabled when the tap is made,
    // so waiting only for its end could be over before the new shuffle began.
    ASSERT_TRUE(game.RunUntil([&] { return shuffles.IsEnabled(); }));
    ASSERT_TRUE(game.RunUntil([&] { return !shuffles.IsEnabled(); }));
    EXPECT_EQ(first.objectHold, HoldType::None);
    // The empty cover shows nothing, the covers show what they hold, and shuffle again.
    TapCover(game, first);
    ASSERT_TRUE(game.RunUntil([&] { return shuffles.IsEnabled(); }));
    EXPECT_EQ(Level(game).KeysFound(), 1);
    ASSERT_TRUE(game.RunUntil([&] { return !shuffles.IsEnabled(); }));
    // The first key is gone by now, so the cover found here is the one with the last key.
    TapCover(game, Holding(game, HoldType::KeyPart));
    auto& door = game.GetPlayer().Find("Door").Get<Animator>();
    EXPECT_TRUE(game.RunUntil([&] { return door.IsIn(DoorKey::Open); }, 8));
    EXPECT_EQ(game.RunFor(5), Outcome::Won);
}

TEST(ShellGame, TheDollLosesOnceHoweverOftenHerClipCues) {
    Playtest game{Game};
    ReachFirstPick(game);
    int finished = 0;
    Level(game).OnFinished.Add(&Level(game).Object(), [&finished](bool) { ++finished; });
    const ShellGameSelectObject& doll = Holding(game, HoldType::Doll);
    TapCover(game, doll);
    auto& cues = doll.Doll().Object().Get<AnimEventTriggerDetector>();
    ASSERT_TRUE(game.RunUntil([&] { return finished > 0; }, 4));
    // The clip's cue is raised twice more by hand after the game has finished; finished must stay
    // at the 1 that the first cue brought.
    cues.AnimEventOccuredNonParam();
    cues.AnimEventOccuredNonParam();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("SecondChanceRetryPopup"); }, 3));
}

}  // namespace
}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts
