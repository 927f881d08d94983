/*
 * Repeats look, react, aim and swipe while the level plays, giving up a frame when there is
 * nothing to throw.
 */
#include "playtest/Throws.h"

Routine ThrowEach(Player& player, std::function<const SceneObject*(Player&)> waiting,
                  std::function<std::optional<Throw>(Vec2 at)> aim, float rest) {
    while (player.Playing()) {
        const SceneObject* thing = waiting(player);
        if (!thing) {
            // Without this wait the loop would never hand control back.
            co_await NextFrame();
            continue;
        }
        co_await player.React();
        // Measured after the reaction, so the aim uses the current position.
        const std::optional<Throw> shot = aim(player.ScreenOf(*thing));
        if (!shot) {
            co_await NextFrame();
            continue;
        }
        co_await player.Swipe(shot->from, shot->to, shot->speed);
        if (rest > 0) co_await RealSeconds(rest);
    }
}
