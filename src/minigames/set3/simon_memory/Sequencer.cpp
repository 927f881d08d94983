/*
 * Plays a list of colours as timed lights, then compares the presses with the same list. Both
 * phases count with _index, which goes back to zero between them, and the buttons are disabled
 * during playback. SetMemoryColorsList must come before StartSequence, and the outcome goes out
 * through OnSuccess or OnFail.
 */
#include "minigames/set3/simon_memory/Sequencer.h"

#include "minigames/set3/simon_memory/Tuning.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

using namespace Tuning;

void ColorMemorySequencer::Initialize() {
    for (const auto& button : _colorButtons) {
        button->Initialize();
        button->OnPressed.Add(this, &ColorMemorySequencer::OnButtonPressed);
    }
}

void ColorMemorySequencer::SetDisabled(bool disabled) {
    for (const auto& button : _colorButtons) button->Disabled = disabled;
}

void ColorMemorySequencer::StartSequence() {
    _index = 0;
    SetDisabled(true);
    OnSequenceStart();
    _sequence.Stop();
    _sequence = Start(Playback());
}

Routine ColorMemorySequencer::Playback() {
    // The timeline is made at the press, so the first light always comes the same time after it.
    co_await Seconds(LeadSeconds);
    for (std::size_t i = 0; i < _memoryColors.size(); ++i) {
        LightStep();
        co_await Seconds(_speed);
    }
}

ColorButton* ColorMemorySequencer::ButtonOf(MemoryColor color) const {
    const auto button =
        std::ranges::find_if(_colorButtons, [color](const auto& each) { return each->Color() == color; });
    return button == _colorButtons.end() ? nullptr : button->Get();
}

void ColorMemorySequencer::LightStep() {
    if (ColorButton* button = ButtonOf(_memoryColors[std::size_t(_index)])) {
        ColorButton& lit = *button;
        lit.TurnOn();
        VibrationManager::ContinuousHaptic(0.3f, 1, LitSeconds);
        After(LitSeconds, [&lit] { lit.TurnOff(); });
    }
    // The last light ends playback as it comes on, not when it goes out: listeners hear
    // OnSequenceEnd first, then the buttons are enabled and the count starts over for the presses.
    if (++_index < int(_memoryColors.size())) return;
    OnSequenceEnd();
    SetDisabled(false);
    _index = 0;
}

void ColorMemorySequencer::OnButtonPressed(MemoryColor color) {
    _colorMemoryUIManager->SetCircleColor(color);
    // The count moves on before the checks; with three colours, a right press at 2 gives 2 + 1 ==
    // 3 and completes the stage.
    const int at = _index++;
    if (at >= int(_memoryColors.size())) return;
    if (color != _memoryColors[std::size_t(at)]) {
        // Kept before OnFail is raised, because its listener blinks this button; Dispose comes
        // first too, so that no further press counts.
        _wanted = *ButtonOf(_memoryColors[std::size_t(at)]);
        Dispose();
        OnFail();
    } else if (at + 1 == int(_memoryColors.size())) {
        OnSuccess();
    }
}

void ColorMemorySequencer::Reset() {
    _index = 0;
    _sequence.Stop();
    SetDisabled(true);
}

void ColorMemorySequencer::ResetAllButtons() {
    for (const auto& button : _colorButtons) button->LiftUp();
}

void ColorMemorySequencer::Dispose() {
    _sequence.Stop();
    SetDisabled(true);
    ResetAllButtons();
}

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
