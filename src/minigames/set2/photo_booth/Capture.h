#pragma once

#include "minigames/common/Game.h"

namespace PhotoBooth {

struct CaptureSetup {
    Ref<Image> _photo;  ///< The print, which takes the photo.
    Ref<Camera> _captureCamera;
    LayerMask _renderCullingMask;  ///< What the photo shows.
};

/// The booth's own camera, which takes the photo onto the print.
class CaptureCameraBehaviour final : public ComponentWith<CaptureSetup> {
public:
    using ComponentWith::ComponentWith;

    /// The photo's size and the camera's own layers are read now, whatever they were when the booth was built.
    void Capture();
    const TexturePtr& CurrentCapturedImage() const { return _currentCapturedImage; }

private:
    TexturePtr _currentCapturedImage;
};

}  // namespace PhotoBooth
