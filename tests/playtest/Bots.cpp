/*
 * Finds the bots listed for a game, and plays at random without end. The random player draws one
 * act, waits until it is over, sometimes rests, and draws again. Each choice comes from the
 * player's own dice, so adding, removing or reordering a draw changes everything that follows for
 * the same seed.
 */
#include "playtest/Bots.h"

namespace {

Vec2 Anywhere(Player& player) {
    return {player.Luck().Range(0, Screen::Width), player.Luck().Range(0, Screen::Height)};
}

/// The middle of something that takes touches, or small buttons would hardly ever be hit.
Vec2 OnAControl(Player& player) {
    auto areas = World::Current().Root().FindAllInChildren<TouchArea>();
    return areas.empty() ? Anywhere(player) : player.ScreenOf(player.Luck().Pick(areas)->Object());
}

Routine Pause(Player& player) {
    App().SetFocused(false);
    co_await RealSeconds(player.Luck().Range(0.1f, 1));
    App().SetFocused(true);
}

Routine TwoFingers(Player& player) {
    Dice& luck = player.Luck();
    co_await player.Press(Anywhere(player));
    co_await player.Press(OnAControl(player), 1);
    // The finger to lift first. With 1, finger 1 goes up and finger 0 drags on alone before it is
    // lifted too.
    const int first = luck.Below(2);
    co_await player.DragTo(Anywhere(player), Player::TopSpeed, luck.Below(2));
    co_await player.Release(first);
    co_await player.DragTo(Anywhere(player), Player::TopSpeed, 1 - first);
    co_await player.Release(1 - first);
}

Routine Scribble(Player& player) {
    co_await player.Press(Anywhere(player));
    for (int strokes = player.Luck().Below(3); strokes > 0; --strokes) co_await player.DragTo(Anywhere(player), 2500);
    co_await RealSeconds(player.Luck().Range(0, 1.2f));
    if (player.Luck().OneIn(8)) co_await Pause(player);
    co_await player.Release();
}

Routine Mischief(Player& player) {
    // In a hundred rolls: 48 taps anywhere, 8 on a control, 17 scribbles, 14 swipes, 11 with two
    // fingers and 2 pauses.
    const int roll = player.Luck().Below(100);
    if (roll < 48) return player.Tap(Anywhere(player));
    if (roll < 56) return player.Tap(OnAControl(player));
    if (roll < 73) return Scribble(player);
    if (roll < 87) {
        // Drawn in a statement of its own, because C++ leaves open which argument of a call is
        // evaluated first, and the two ends could change places.
        const Vec2 from = Anywhere(player);
        return player.Swipe(from, Anywhere(player), Player::TopSpeed);
    }
    return roll < 98 ? TwoFingers(player) : Pause(player);
}

}  // namespace

const Bots& Bots::Of(MiniGameTypes game) {
    const auto bots = std::ranges::find(Listed<Bots>::All(), game, &Bots::game);
    if (bots == Listed<Bots>::All().end()) throw std::logic_error(NameOf(game) + " has no bots");
    return *bots;
}

Routine Monkey(Player& player) {
    while (true) {
        co_await Mischief(player);
        if (player.Luck().OneIn(3)) co_await RealSeconds(player.Luck().Range(0, 0.5f));
    }
}
