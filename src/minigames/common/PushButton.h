#pragma once

#include "art/Palette.h"
#include "minigames/common/Touch.h"

NAMED_ENUM(PushButtonKey, Up, Press, Unlit, Lit, Dim)

struct PushButtonSetup {
    Ref<Touch> _touch;       ///< On the button's collider.
    Ref<Animator> _cap;      ///< `Press` sends the cap down and back.
    Ref<Animator> _glow;     ///< `Lit` and `Dim`.
    Ref<SceneObject> _mark;  ///< What the button stands for, on its cap.
    bool _taps = true;       ///< Gives a light tap in the hand at each press; a game with a buzz of its own says no.
};

/// A round button on a base in the world, pressed with a finger: the cap travels down and springs back, and it can be
/// lit. It takes presses only while it is enabled.
class PushButton final : public ComponentWith<PushButtonSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Presses it as a finger would: the cap travels, and `Pushed` is raised.
    void Push();
    void Light(bool lit);
    bool IsLit() const { return _lit; }
    /// The cap is still on its way down and back from the last press.
    bool IsTravelling() const;
    SceneObject& Mark() const { return *_mark; }

    Event<PushButton&> Pushed;

private:
    void OnFirstFrame() override;
    void Pressed(const PointerEvent&);

    bool _lit = false;
};

struct PushButtonLook {
    Color color = Palette::Coral;
    float radius = 0.5f;  ///< Of the cap, in metres.
    Color base = Palette::Cream;
    TexturePtr mark;  ///< Drawn on the cap, facing up; none leaves it plain.
    Color markColor = Palette::White;
    Ref<SceneObject> hint;  ///< Switched off at the button's first press.
    bool taps = true;       ///< A light tap in the hand at each press.
};

/// A button standing on `pose`, its cap facing up (+y), with a collider a finger can press.
PushButton& AddPushButton(SceneObject& parent, std::string name, const PushButtonLook& look, const Pose& pose = {});
