#pragma once

#include "minigames/set3/simon_memory/ColorButton.h"
#include "minigames/set3/simon_memory/Progress.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

struct SequencerSetup {
    Ref<ColorMemoryUIManager> _colorMemoryUIManager;  ///< The progress circles.
    float _speed = 0.8f;                              ///< Seconds from one light to the next.
    std::vector<Ref<ColorButton>> _colorButtons;
};

/// Shows a stage's sequence on the buttons, one light after another, and then checks the presses against it.
class ColorMemorySequencer final : public ComponentWith<SequencerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();
    void SetMemoryColorsList(const std::vector<MemoryColor>& colors) { _memoryColors = colors; }
    void StartSequence();
    /// Ready for the next stage: the count starts again, and the buttons wait.
    void Reset();
    void ResetAllButtons();
    /// Every button disabled, for good.
    void Dispose();

    const std::vector<MemoryColor>& Colors() const { return _memoryColors; }
    const std::vector<Ref<ColorButton>>& Buttons() const { return _colorButtons; }
    ColorMemoryUIManager& Progress() const { return *_colorMemoryUIManager; }
    /// The button that a wrong press should have been.
    ColorButton& Wanted() const { return *_wanted; }

    Event<> OnSequenceStart;
    Event<> OnSequenceEnd;
    Event<> OnSuccess;
    Event<> OnFail;

private:
    Routine Playback();
    void LightStep();
    void OnButtonPressed(MemoryColor color);
    ColorButton* ButtonOf(MemoryColor color) const;
    void SetDisabled(bool disabled);

    std::vector<MemoryColor> _memoryColors;
    Task _sequence;
    int _index = 0;
    Ref<ColorButton> _wanted;
};

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
