#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

struct ScreenHit {
    SceneObject* object = nullptr;
    Vec3 point;
    bool opaque = false;  ///< Nothing behind this view can be touched, even where it has no object.
};

/// A camera or a screen canvas. Views are drawn from the lowest order up, and touched from the highest down.
class View : public Component {
public:
    View();

    virtual int Order() const = 0;
    virtual ScreenHit HitAt(Vec2 screenPoint) const = 0;

    /// The running views from the bottom up. Of equal orders, the younger is on top.
    static void Collect(std::vector<View*>& views);
    /// The topmost touchable thing at a screen point. During a pause only views that run then count.
    static ScreenHit Pick(Vec2 screenPoint, bool paused = false);
};

}  // namespace Engine
