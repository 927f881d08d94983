#pragma once

#include "art/Peg.h"
#include "minigames/common/Touch.h"

namespace EggBalance {

NAMED_ENUM(WalkState, Normal, Lefty, Righty)

/// The game's touch relay: a press on either half of the screen, and its release.
using EggBalanceInputManager = Touch;

struct CharacterSetup {
    Ref<Animator> _animator;
    float _normalWalkSpeed = 0;      ///< Metres a second while balanced.
    float _unbalancedWalkSpeed = 0;  ///< Metres a second while tipped.
    float _finishZ = 0;
};

/// The walker with the egg: it walks to the finish, tips one way or the other a moment after each balance, and
/// turns the taps on either half of the screen into turns of the bar.
class EggBalanceCharacterBehaviour final : public ComponentWith<CharacterSetup> {
public:
    using ComponentWith::ComponentWith;

    Event<> OnSuccess;
    /// The finger lifted while tipped, with whether the tip is to the left.
    Event<bool> OnRelease;
    /// Tip the bar to the left (true) or right, and call back when the tip is complete.
    Event<bool, std::function<void()>> Unbalance;
    /// A tap: up (the left half) or down, by so many degrees.
    Event<bool, float> OnTapped;

    WalkState CurrentWalk = WalkState::Normal;  ///< The design calls it `WalkState`.
    bool IsWalking = false;

    void Initialize(EggBalanceInputManager& input);
    void StartWalking(WalkState state);
    void OnNormalStageAchieved();
    void Fall();
    void Cheer();
    bool ReadyToTap() const { return _readyToTap; }

private:
    void OnFrame() override;
    void OnTap(const PointerEvent& pointer);
    void Release(const PointerEvent& pointer);
    void Dispose();

    bool _readyToTap = false;
    float _walkSpeed = 0;
    std::optional<Tween> _tip;  ///< The tip that a balanced walk waits for.
    Ref<EggBalanceInputManager> _inputManager;
};

}  // namespace EggBalance
