/*
 * Builds a row of heart images and strikes them one at a time. The builder stores the animators in
 * the order they are lost, so `Lose` can use its running count as the index.
 */
#include "minigames/common/HeartRow.h"

#include "art/Icons.h"
#include "art/Widgets.h"

int HeartRow::Lose() {
    if (_lost < Count()) {
        _hearts[std::size_t(_lost)]->SetTrigger(HeartKey::Hurt);
        // The count rises before the event, so a subscriber to `Emptied` already reads `Left()` as
        // 0.
        if (++_lost == Count()) Emptied();
    }
    return Left();
}

HeartRow& AddHeartRow(SceneObject& parent, std::string name, const Place& place, const HeartRowLook& look) {
    const float width = float(look.count) * look.size + float(look.count - 1) * look.gap;
    SceneObject& row = AddRect(parent, std::move(name), {place.anchor, place.position, {width, look.size}});
    std::vector<Ref<Animator>> hearts;
    for (int i = 0; i < look.count; ++i) {
        // With three hearts of 96, gaps of 14 and losses from the right, the first heart takes
        // slot 2: x = -158 + 48 + 2 * 110 = 110, the right-hand end.
        const int slot = look.losesFromTheRight ? look.count - 1 - i : i;
        const float x = -width / 2 + look.size / 2 + float(slot) * (look.size + look.gap);
        Image& heart = Art::AddImage(row, "Heart", Art::Icons::Heart(), {.position = {x, 0}, .size = Vec2{look.size}});
        Animator& animator = heart.Object().Add<Animator>();
        animator.StartIn(HeartKey::Full, Clip{})
            .OnTrigger(HeartKey::Hurt, Clip{}
                                           .Scale({{0, 1}, {0.1f, 1.35f}, {0.35f, 0.62f}})
                                           .Roll({{0, 0}, {0.1f, -12}, {0.2f, 10}, {0.35f, 0}})
                                           .Opacity({{0, 1}, {0.35f, 0.3f}}));
        hearts.emplace_back(animator);
    }
    return row.Add<HeartRow>({._hearts = std::move(hearts)});
}
