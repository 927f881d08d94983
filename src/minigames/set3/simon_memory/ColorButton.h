#pragma once

#include "minigames/set3/simon_memory/Colors.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

struct ColorButtonSetup {
    MemoryColor _memoryColor = MemoryColor::Blue;
    Ref<SceneObject> _cap;     ///< What travels down when the button is pressed.
    float _pressDepth = 0.1f;  ///< How far it travels.
    Ref<SceneObject> _glow;    ///< The halo round the button, seen only while it is lit.
    Ref<Model> _lamp;          ///< The cap's paint, which shines while the button is lit,
    Color _emissionColor;      ///< in this colour.
    Ref<AudioSource> _voice;   ///< The button's own note, played as it lights.
};

/// One of the booth's coloured buttons: it lights with its note when the sequence shows it, and a press while it is
/// enabled sends it down and lights it; the release says which colour was pressed.
class ColorButton final : public ComponentWith<ColorButtonSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;

    MemoryColor Color() const { return _memoryColor; }
    bool Disabled = true;
    /// Touches reach the button at all: the booth's pointer ray is on.
    bool Reachable = true;

    void Initialize();
    void TurnOn();
    void TurnOff();
    void Light() { TurnOn(); }
    void LiftUp();
    bool IsLit() const { return _lit; }

    Event<MemoryColor> OnPressed;
    Event<> OnFingerUp;

private:
    void InitOnActivate() override { MultiTouchSupport = false; }
    void OnObjectSelected(const PointerEvent&) override;
    void OnObjectReleased(const PointerEvent&) override;
    void MoveCap(float depth);

    Vec3 _initialPosition{};
    Engine::Color _initialEmissionColor;
    bool _lit = false;
};

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
