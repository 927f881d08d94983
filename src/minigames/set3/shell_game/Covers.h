#pragma once

#include "minigames/common/Game.h"

namespace MiniGames::ShellGame_Minigame::ShellGameScripts {

NAMED_ENUM(HoldType, None, KeyPart, Doll)
/// A cover's animator: it stands shut until `Open` tips it up and lets it down again.
NAMED_ENUM(CoverKey, Shut, Open)

class ShellGameLevelManager;

struct KeySetup {
    float _animTargetScale = 1.4f;
    float _scaleAnimTime = 0.25f;
    float _keyMoveTime = 0.5f;
    Ref<SceneObject> _keySlot;  ///< Its place in the key shown on the door, whose paint
    Material _keyFillMat;       ///< becomes this once the part is in it.
};

/// A part of the key, which waits under a cover.
class ShellGameKey final : public ComponentWith<KeySetup> {
public:
    using ComponentWith::ComponentWith;

    /// Rises to `position`, swells and shrinks, flies to its place in the key and fills it; then `callback`.
    void KeySelectedAnim(Vec3 position, Action callback);
    void KeyTaken();
};

NAMED_ENUM(DollKey, Hidden, Win)

struct DollSetup {
    Ref<Animator> _animator;
    float _animMoveTime = 0.3f;
    Ref<AnimEventTriggerDetector> _detector;
};

/// The doll that waits under a cover: found, she rises out of it and laughs, and the game is lost.
class ShellGameDoll final : public ComponentWith<DollSetup> {
public:
    using ComponentWith::ComponentWith;

    void DollSelected(Vec3 position, ShellGameLevelManager& level);
    void DollHit();

private:
    Ref<ShellGameLevelManager> _level;
};

struct SelectSetup {
    HoldType objectHold = HoldType::None;
    Ref<Animator> _animator;            ///< Tips the cover's shell up on `Open`.
    Ref<SceneObject> _keyAnimStartPos;  ///< Above the cover: where its content is shown.
    float _appearTime = 0.35f;
    bool _hasKey = false;  ///< Its content is the key part, else the doll.
    Ref<ShellGameKey> _key;
    Ref<ShellGameDoll> _doll;
};

/// A cover on the table, and the one press it takes when the covers wait for a pick.
class ShellGameSelectObject final : public ComponentWith<SelectSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;
    using SelectSetup::objectHold;

    ShellGameKey& Key() const { return *_key; }
    ShellGameDoll& Doll() const { return *_doll; }
    Animator& GetAnimator() const { return *_animator; }
    SceneObject& KeyAnimStartPos() const { return *_keyAnimStartPos; }
    /// What it holds, seen or not: the key part, or the doll.
    SceneObject& Content() const;

    void AppearAnim();
    void OpenAnim();

    Event<HoldType, ShellGameSelectObject&> ObjectSelected;

private:
    void InitOnActivate() override { MultiTouchSupport = false; }
    void OnObjectSelected(const PointerEvent&) override { ObjectSelected(objectHold, *this); }
};

}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts
