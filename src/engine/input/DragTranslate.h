#pragma once

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Camera;

struct DragTranslateSetup {
    /// The camera that the finger looks through; empty takes the topmost one that shows the object.
    Ref<Camera> camera;
};

/// Keeps its object under the finger that holds it, at the depth where it stands. The finger is that of a
/// `FingerSelectable` on the same object when there is one, and otherwise any finger that came down on it: the
/// object's colliders or graphics take touches while this is on it.
class DragTranslate final : public ComponentWith<DragTranslateSetup>, public PointerReceiver {
public:
    explicit DragTranslate(DragTranslateSetup setup = {});

    /// Lets go of the fingers that hold it now; only a new press takes it up again.
    void DropFingers();

private:
    void OnFinger(const Finger& finger);
    bool Holds(const Finger& finger);
    const Camera* Lens() const;

    std::vector<int> _fingers;
    std::vector<int> _dropped;
};

}  // namespace Engine
