/*
 * Measures the active items with a rectangle, then lays them end to end about their anchors.
 */
#include "engine/canvas/Row.h"

namespace Engine {

void Row::Arrange() {
    const int axis = vertical ? 1 : 0;
    const auto forEachItem = [this](auto visit) {
        for (int i = 0; i < Object().ChildCount(); ++i) {
            UiRect* item = Object().Child(i).Find<UiRect>();
            if (item && item->Object().IsActive()) visit(*item);
        }
    };

    // Cancels the one gap too many: sizes 30 and 50 with gap 10 make 90, not 100.
    float length = -gap;
    forEachItem([&](UiRect& item) { length += item.Size()[axis] + gap; });
    float edge = -length / 2;
    forEachItem([&](UiRect& item) {
        Vec2 position = item.Position();
        // Subtracting the rectangle's own centre allows for pivots off the middle; the sign makes
        // vertical rows run downward.
        position[axis] = (edge + item.Size()[axis] / 2) * (vertical ? -1.0f : 1.0f) - item.LocalRect().Centre()[axis];
        item.SetPosition(position);
        edge += item.Size()[axis] + gap;
    });
}

}  // namespace Engine
