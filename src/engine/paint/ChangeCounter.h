#pragma once

#include <vector>

#include "engine/paint/PaintableTexture.h"

namespace Engine {

struct ChangeCounterSetup {
    Ref<PaintableTexture> paintable;
    TexturePtr reference;    ///< What an unchanged texel looks like; the paintable's base, or its first state, if null.
    TexturePtr mask;         ///< Only texels where this is opaque are counted; all of them without one.
    float threshold = 0.1f;  ///< How far one channel must move, from 0 to 1, for a texel to count as changed.
};

/// Keeps count of the texels of a paintable that differ from a reference, within a mask. It looks only at the texels
/// that each dab touched, so the count costs nothing while nobody paints. While disabled it ignores painting, and it
/// counts afresh when enabled again.
class ChangeCounter final : public ComponentWith<ChangeCounterSetup> {
public:
    explicit ChangeCounter(ChangeCounterSetup setup = {});

    int Count() const { return _count; }
    /// Texels within the mask.
    int Total() const { return _total; }
    float Ratio() const { return _total ? float(_count) / float(_total) : 0; }

    void SetReference(TexturePtr picture);
    void SetMask(TexturePtr picture);
    void Recount();

    /// At the end of a frame in which the count changed.
    Event<> Updated;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void Look(const TexelRect& rect);

    std::vector<std::uint8_t> _counted;  // Per texel: 1 inside the mask, 2 inside and changed.
    TexturePtr _firstState;
    int _count = 0;
    int _total = 0;
    bool _changed = false;
};

}  // namespace Engine
