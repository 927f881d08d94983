#pragma once

#include "minigames/set3/shell_game/Covers.h"

namespace MiniGames::ShellGame_Minigame::ShellGameScripts {

/// The shuffles of the covers: `Start` shows what they hold and shuffles them first, and the three others follow in
/// turn. Each ends with a cue.
NAMED_ENUM(ShuffleKey, Still, Start, Shuffle1, Shuffle2, Shuffle3)

struct ObjectsSetup {
    std::vector<Ref<ShellGameSelectObject>> _objects;
    Ref<Animator> _animator;
    Ref<AnimEventTriggerDetector> _detector;
};

/// The covers on the table and the animator that shuffles them.
class ShellGameObjectsManager final : public ComponentWith<ObjectsSetup> {
public:
    using ComponentWith::ComponentWith;

    Animator& GetAnimator() const { return *_animator; }
    const std::vector<Ref<ShellGameSelectObject>>& Objects() const { return _objects; }

    void Init();
    void PlayAppearAnim();
    void PlayShuffleOne() { _animator->SetTrigger(ShuffleKey::Shuffle1); }
    void PlayShuffleSecond() { _animator->SetTrigger(ShuffleKey::Shuffle2); }
    void PlayShuffleThird() { _animator->SetTrigger(ShuffleKey::Shuffle3); }
    void ActiveInputs();
    void DeActiveInputs();

    Event<ShellGameSelectObject&> DollSelected;
    Event<ShellGameSelectObject&> KeyPartSelected;
    Event<ShellGameSelectObject&> NoneSelected;
    Event<> OnAfterAppeared;

private:
    void OnAfterShuffleAnim();
    void OnObjectClicked(HoldType hold, ShellGameSelectObject& cover);
};

}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts
