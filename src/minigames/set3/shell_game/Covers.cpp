/*
 * Plays what happens when a cover is picked: its shell tips up, and the key part or the doll under
 * it moves by chained tweens. A key's chain ends in a callback to the level, while the doll's ends
 * in an animator trigger whose cue finishes the game as lost.
 */
#include "minigames/set3/shell_game/Covers.h"

#include "art/Parts.h"

#include "minigames/set3/shell_game/LevelManager.h"
#include "minigames/set3/shell_game/Tuning.h"

namespace MiniGames::ShellGame_Minigame::ShellGameScripts {

using namespace Tuning;

void ShellGameKey::KeySelectedAnim(Vec3 position, Action callback) {
    SceneObject& part = Object();
    // Read before the tweens start, so the swell to 1.4 times returns to the part's true size.
    const Factors scale = part.LocalScale();
    Tween::Move(part, position, _keyMoveTime)
        .Delay(KeyRiseDelay)
        .Ease(Ease::InCirc)
        .Then(Tween::Scale(part, scale * _animTargetScale, _scaleAnimTime))
        .Then(Tween::Scale(part, scale, _scaleAnimTime))
        .Then(Tween::Move(part, _keySlot->Position(), _keyMoveTime))
        .OnComplete([this, callback = std::move(callback)] {
            KeyTaken();
            callback();
        });
}

void ShellGameKey::KeyTaken() {
    Object().SetActive(false);
    _keySlot->Visit([this](SceneObject& piece) {
        if (Model* paint = piece.Find<Model>()) paint->material = _keyFillMat;
    });
    Art::Squash(*_keySlot, 0.3f);
}

void ShellGameDoll::DollSelected(Vec3 position, ShellGameLevelManager& level) {
    _level = level;
    _detector->AnimEventOccuredNonParam.Add(this, &ShellGameDoll::DollHit);
    Tween::Move(Object(), position, _animMoveTime).OnComplete([this] { _animator->SetTrigger(DollKey::Win); });
}

void ShellGameDoll::DollHit() {
    // Once: a clip with more cues, or one played again, must not end the game twice.
    _detector->AnimEventOccuredNonParam.Remove(this, &ShellGameDoll::DollHit);
    if (_level) _level->FinishGame(false);
}

// Goes by `_hasKey`, not `objectHold`, so a cover whose key was taken still answers with that key,
// by then inactive.
SceneObject& ShellGameSelectObject::Content() const { return _hasKey ? _key->Object() : _doll->Object(); }

void ShellGameSelectObject::OpenAnim() {
    // The level switches this animator off for shuffles.
    _animator->SetEnabled(true);
    _animator->SetTrigger(CoverKey::Open);
}

void ShellGameSelectObject::AppearAnim() {
    OpenAnim();
    SceneObject& content = Content();
    const Vec3 home = content.Position();
    Tween::Move(content, _keyAnimStartPos->Position(), _appearTime)
        .Ease(Ease::InCirc)
        .Then(Tween::Move(content, home, _appearTime));
}

}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts
