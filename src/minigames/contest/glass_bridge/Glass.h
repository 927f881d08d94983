#pragma once

#include "minigames/common/Game.h"

namespace GlassBridge {

/// A pane's animator: whole until it breaks.
NAMED_ENUM(GlassKey, Whole, Broken)

struct GlassSetup {
    bool IsCheckpoint = false;
    bool IsSafe = false;
    Ref<Animator> _animator;
    Ref<Model> _meshRenderer;
    /// Lies on the pane while it flashes: a tick on safe glass and a cross on the rest, so the shape tells it too.
    /// Checkpoints never flash and need none.
    Ref<SceneObject> _mark;
};

/// One pane of the bridge: safe glass, glass that breaks, or a checkpoint that never does.
class GlassBridgeGlassBehaviour final : public ComponentWith<GlassSetup> {
public:
    using ComponentWith::ComponentWith;
    using GlassSetup::IsCheckpoint;
    using GlassSetup::IsSafe;

    void Initialize();
    void PlayBrokeAnim();
    /// Glows `color` and back again, `time` seconds each way.
    void Hint(Color color, float time);

    bool IsBroken() const { return _isBroken; }

private:
    Color _defaultColor;
    bool _isBroken = false;
    Tween _hint;
};

using Glass = GlassBridgeGlassBehaviour;

}  // namespace GlassBridge
