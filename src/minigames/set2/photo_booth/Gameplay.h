#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set2/photo_booth/Capture.h"
#include "minigames/set2/photo_booth/Face.h"

namespace PhotoBooth {

/// The scene's camera is the rules' own `_camera`.
struct GameplaySetup {
    Ref<CaptureCameraBehaviour> _captureCameraBehaviour;
    Ref<FingerSelector> _selectByFinger;
    std::vector<Ref<FaceGroupController>> _faceGroupControllers;
    Ref<SceneObject> _emojiParent;    ///< What floats about the booth while the face is put together.
    std::vector<Ref<Image>> _emojis;  ///< What comes out about it once the photo is taken.
    Ref<Image> _photo;
    Ref<Image> _flash;
};

/// A face in pieces: drag each part to its place. When all are in place the booth takes the photo, the flash goes
/// and the print slides out, and the level is won. It can't be lost.
class PhotoBoothGameplayManager final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    int InPlace() const { return _rigPointedCount; }
    void SetActiveEmojis();
    void SetDeActiveEmojis();

private:
    void Begin() override;
    void End() override;
    void GroupControllerOnOnRigPointed(bool value);
    void Dispose();
    /// The photo: the camera pulls back, the booth's camera takes it, the flash goes and the print slides out.
    Routine CapturePhoto();
    void FadeEmojis(float from, float to);

    int _rigPointedCount = 0;
};

/// The game's manager: one booth, whatever the level.
using PhotoBoothMinigameManager = LevelGame;

}  // namespace PhotoBooth
