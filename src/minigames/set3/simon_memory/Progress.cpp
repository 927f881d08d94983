/*
 * Fills the progress circles in order, one for each press reported, and widens the row from three
 * to five for the second stage. The fill position survives the widening, so the caller resets it
 * separately.
 */
#include "minigames/set3/simon_memory/Progress.h"

#include "art/Parts.h"
#include "minigames/set3/simon_memory/Tuning.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

using namespace Tuning;

void ColorMemoryUIManager::OnCreate() {
    Circles = FirstTriple.Circles;
    SecondDouble.Group->SetActive(false);
}

void ColorMemoryUIManager::SetCircleColor(MemoryColor color) {
    // Presses beyond the last live circle are ignored.
    if (_index >= int(Circles.size())) return;
    Image& circle = *Circles[std::size_t(_index++)];
    circle.picture = _marks[std::size_t(color)];
    circle.color = _colors[std::size_t(color)];
    Art::Squash(circle.Object(), 0.25f);
}

void ColorMemoryUIManager::OnSecondStage() {
    for (const auto& circle : Circles) {
        circle->picture = _empty;
        circle->color = _default;
    }
    // These join at once, though their group stays hidden until the slide ends.
    Circles.insert(Circles.end(), SecondDouble.Circles.begin(), SecondDouble.Circles.end());
    SceneObject& group = *FirstTriple.Group;
    Tween::MoveLocalX(group, group.LocalPosition().x + CircleSlide, CircleSlideSeconds).OnComplete([this] {
        SecondDouble.Group->SetActive(true);
    });
}

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
