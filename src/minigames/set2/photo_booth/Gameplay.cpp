/*
 * Counts the locked parts and, at the last one, ends play with the photo sequence. Begin listens
 * to the parts and brings the camera in; their reports raise one count until Dispose hands the
 * CapturePhoto routine to Won. The emoji fade and the parts' shutdown are started from Dispose
 * too, without waiting for the photo.
 */
#include "minigames/set2/photo_booth/Gameplay.h"

#include "minigames/set2/photo_booth/Tuning.h"

namespace PhotoBooth {

using namespace Tuning;

void PhotoBoothGameplayManager::Begin() {
    for (const Ref<FaceGroupController>& group : _faceGroupControllers) {
        group->OnRigPointed.Add(this, &PhotoBoothGameplayManager::GroupControllerOnOnRigPointed);
    }
    Tween::MoveZ(_camera->Object(), PlayZ, ComeInSeconds).Delay(ComeInDelay);
}

void PhotoBoothGameplayManager::End() {
    // Only the booth's own moves: the rest of the game goes on.
    Tween::CancelAllWithin(Game().Object());
}

void PhotoBoothGameplayManager::GroupControllerOnOnRigPointed(bool value) {
    if (HasOutcome() || !value) return;
    // A part reports once, as it locks, so repeats need no check: with four parts, the first three
    // reports return here and the fourth goes on.
    if (++_rigPointedCount < int(_faceGroupControllers.size())) return;
    Dispose();
}

void PhotoBoothGameplayManager::Dispose() {
    if (_emojiParent) _emojiParent->SetActive(false);
    _selectByFinger->Selected.RemoveAll(this);
    _selectByFinger->Deselected.RemoveAll(this);
    // Every part is in place: nothing now can stop the photo.
    Won(CapturePhoto());
    SetDeActiveEmojis();
    for (const Ref<FaceGroupController>& group : _faceGroupControllers) group->Dispose();
}

Routine PhotoBoothGameplayManager::CapturePhoto() {
    co_await Tween::MoveZ(_camera->Object(), PullBackZ, PullBackSeconds).Done();
    _captureCameraBehaviour->Object().SetActive(true);
    // Taken before the flash is raised and before the print that shows the picture is switched on.
    _captureCameraBehaviour->Capture();
    const Ref<Image> flash = _flash;
    co_await Tween::Value(Object(), 0, FlashOpacity, FlashSeconds, [flash](float alpha) { flash->color.a = alpha; })
        .Delay(FlashDelay)
        .PingPong(1)
        .Done();
    VibrationManager::Vibrate(HapticTypes::Success);
    SceneObject& print = _photo->Object();
    print.SetActive(true);
    Ref<Camera> camera = _camera;
    // Not awaited: the closing wait runs beside it and covers the delay, the slide and the
    // camera's turn.
    Tween::Move(print, {PrintX, PrintY, PrintZ}, PrintSeconds)
        .Delay(PrintDelay)
        .OnStart([] { VibrationManager::ContinuousHaptic(0.3f, 1, 0.5f); })
        .OnComplete([camera] {
            Tween::MoveZ(camera->Object(), LookZ, LookSeconds);
            Tween::RotateX(camera->Object(), LookPitch, LookSeconds);
        });
    // Until the camera has turned to the print.
    co_await Seconds(std::max(WinSeconds, PrintDelay + PrintSeconds + LookSeconds));
}

void PhotoBoothGameplayManager::FadeEmojis(float from, float to) {
    for (const Ref<Image>& emoji : _emojis) {
        // Stops an earlier fade, so that two tweens don't set the same alpha.
        Tween::CancelAll(emoji->Object());
        Ref<Image> image = emoji;
        Tween::Value(emoji->Object(), from, to, EmojiSeconds, [image](float alpha) { image->color.a = alpha; });
    }
}

// Despite the name, this fades the emojis in, from clear to EmojiOpacity; SetActiveEmojis fades
// them out.
void PhotoBoothGameplayManager::SetDeActiveEmojis() { FadeEmojis(0, EmojiOpacity); }
void PhotoBoothGameplayManager::SetActiveEmojis() { FadeEmojis(EmojiOpacity, 0); }

}  // namespace PhotoBooth
