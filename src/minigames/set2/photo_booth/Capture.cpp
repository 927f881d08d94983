/*
 * Takes a picture with the booth's camera, keeps it, and puts it on the print.
 */
#include "minigames/set2/photo_booth/Capture.h"

#include "minigames/common/Photo.h"

namespace PhotoBooth {

void CaptureCameraBehaviour::Capture() {
    _currentCapturedImage = TakePhoto(*_captureCamera, _renderCullingMask);
    _photo->picture = _currentCapturedImage;
}

}  // namespace PhotoBooth
