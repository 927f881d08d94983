#pragma once

#include "minigames/set3/simon_memory/Colors.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

/// A group of progress circles on the screen.
struct CircleGroup {
    Ref<SceneObject> Group;
    std::vector<Ref<Image>> Circles;
};

struct ProgressSetup {
    CircleGroup FirstTriple;
    CircleGroup SecondDouble;
    Color _default;
    std::array<Color, 3> _colors;      ///< Of blue, green and yellow.
    std::array<TexturePtr, 3> _marks;  ///< The buttons' marks, in the same order.
    TexturePtr _empty;                 ///< A circle not yet filled.
};

/// The circles that fill with the colours pressed, one a press: the first group in the first stage, and a second
/// group beside it in the second.
class ColorMemoryUIManager final : public ComponentWith<ProgressSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Fills the next circle with the colour and the mark of its button, right or wrong.
    void SetCircleColor(MemoryColor color);
    void Reset() { _index = 0; }
    void OnSecondStage();

    const std::vector<Ref<Image>>& Live() const { return Circles; }

private:
    void OnCreate() override;

    std::vector<Ref<Image>> Circles;
    int _index = 0;
};

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
