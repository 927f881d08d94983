#pragma once

#include <deque>

#include "engine/paint/Painters.h"
#include "minigames/common/ChangeCounterBehaviour.h"
#include "minigames/set2/pumpkin_carving/Marker.h"

namespace PumpkinCarving {

/// One shape to trace: its guide, and how much of it must be painted.
struct PooledPaintableConstraints {
    TexturePtr Texture;  ///< The guide: opaque white inside the shape.
    float PaintValue = 0;
    TexturePtr OutsideMask;   ///< Where painting counts as straying: round the guide, less a margin.
    TexturePtr OutsidePaint;  ///< Where stray paint shows: everywhere but the guide.
};

struct MarkerStageSetup {
    Ref<SceneObject> Stage;        ///< The tracing's own pieces, hidden when it ends.
    Ref<SceneObject> DrawSection;  ///< The pictures traced on.
    Ref<MarkerBehaviour> _markerBehaviour;
    Ref<ChangeCounterBehaviour> _insideCounter;
    Ref<ChangeCounterBehaviour> _outsideCounter;
    Ref<ScreenPainter> _hitScreen;    ///< Paints the guide.
    Ref<ScreenPainter> _strayScreen;  ///< Paints outside it, in another colour, under the same finger.
    Ref<PaintableTexture> _insidePaintableTexture;
    Ref<PaintableTexture> _outsidePaintableTexture;
    std::deque<PooledPaintableConstraints> _paintableConstraints;  ///< In drawing order.
};

/// The tracing: the finger paints each guide in turn. Enough paint inside a guide passes it, and the pen inks it; too
/// much outside fails the game at once.
class MarkerStage final : public ComponentWith<MarkerStageSetup> {
public:
    using ComponentWith::ComponentWith;
    using MarkerStageSetup::DrawSection;
    using MarkerStageSetup::Stage;

    void Initialize();
    void ChangeTexture();
    void OnDrawSuccess();
    void OnDrawFail();
    void OnDrawAnimationEnd();
    void ClearTextures();
    void AsyncPaintCounterToReset();
    void OnNextDraw();
    void Dispose();

    /// Whether the finger paints now.
    bool IsPainting() const { return _hitScreen->IsEnabled(); }

    /// Once, when the last shape has been drawn.
    Event<> OnStageCompleted;
    /// Once, when paint strayed too far: painting and watching have stopped.
    Event<> OnStageFailed;

private:
    Routine WaitForFreshCount();

    std::deque<Action> _drawActions;
    Task _waiting;
};

}  // namespace PumpkinCarving
