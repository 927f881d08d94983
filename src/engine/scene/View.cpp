/*
 * Keeps the running views in drawing order and finds what a screen point touches by asking them
 * from the top down.
 */
#include "engine/scene/View.h"

#include "engine/scene/Roster.h"

namespace Engine {
namespace {

Static<Roster<View>> all;
Static<std::vector<View*>> picking;

}  // namespace

View::View() { all->Join(*this); }

void View::Collect(std::vector<View*>& views) {
    views.clear();
    // Inserting at the upper bound puts a view after those of equal order: orders 0, 5, 0 become
    // 0, 0, 5.
    all->ForEachRunning(
        [&](View& view) { views.insert(std::ranges::upper_bound(views, view.Order(), {}, &View::Order), &view); });
}

ScreenHit View::Pick(Vec2 screenPoint, bool paused) {
    Collect(*picking);
    for (auto view = picking->rbegin(); view != picking->rend(); ++view) {
        if (paused && !(*view)->RunsWhilePaused()) continue;
        const ScreenHit hit = (*view)->HitAt(screenPoint);
        if (hit.object || hit.opaque) return hit;
    }
    return {};
}

}  // namespace Engine
