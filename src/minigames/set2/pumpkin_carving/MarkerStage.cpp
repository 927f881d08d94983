/*
 * Runs the tracing as a loop over the queued guides. ChangeTexture loads a guide into the layers
 * and counters; enough paint inside it calls OnDrawSuccess, which stops the finger's painting and
 * lets the pen draw, and the end of that drawing loads the next guide. Painting resumes only once
 * the inside count has fallen back to zero. Too much paint outside ends the stage through
 * OnDrawFail.
 */
#include "minigames/set2/pumpkin_carving/MarkerStage.h"

#include "minigames/set2/pumpkin_carving/Tuning.h"

namespace PumpkinCarving {

using namespace Tuning;

void MarkerStage::Initialize() {
    _drawActions.clear();
    _insideCounter->ForceInitialize();
    _outsideCounter->ForceInitialize();
    _insideCounter->OnPaintEnd.Add(this, &MarkerStage::OnDrawSuccess);
    _outsideCounter->OnPaintEnd.Add(this, &MarkerStage::OnDrawFail);
    _markerBehaviour->AnimationEnd.Add(this, &MarkerStage::OnDrawAnimationEnd);
    // One drawing for each guide, in the order the guides are queued: left eye, right eye, mouth.
    _drawActions.push_back([this] { _markerBehaviour->DrawEye(); });
    _drawActions.push_back([this] { _markerBehaviour->DrawEye(); });
    _drawActions.push_back([this] { _markerBehaviour->DrawMouth(); });
    ChangeTexture();
}

void MarkerStage::ChangeTexture() {
    if (_paintableConstraints.empty()) return;
    // The last guide, still queued here, gets its own scale and its own allowance of stray paint.
    if (_paintableConstraints.size() == 1) {
        _insidePaintableTexture->Object().SetLocalScale(LastGuideScale);
        _outsideCounter->GetPaintCounter().RemainingPaint = LastOutsideTexels;
    }
    const PooledPaintableConstraints entry = _paintableConstraints.front();
    _insidePaintableTexture->SetMask(entry.Texture);
    _insidePaintableTexture->SetBase(entry.Texture);
    _insidePaintableTexture->Replace(*entry.Texture, Color{1, 1, 1, 1});
    _insideCounter->Counter->SetReference(entry.Texture);
    _insideCounter->Counter->SetMask(entry.Texture);
    _insideCounter->GetPaintCounter().RemainingPaint = entry.PaintValue;
    // What lies outside is that of the guide now traced.
    _outsidePaintableTexture->SetMask(entry.OutsidePaint);
    _outsideCounter->Counter->SetMask(entry.OutsideMask);
    _paintableConstraints.pop_front();
}

void MarkerStage::OnDrawSuccess() {
    if (_drawActions.empty()) return;
    _hitScreen->SetEnabled(false);
    _strayScreen->SetEnabled(false);
    _markerBehaviour->Activate();
    const Action draw = _drawActions.front();
    _drawActions.pop_front();
    draw();
}

void MarkerStage::OnDrawAnimationEnd() {
    // ChangeTexture pops a guide as it loads it, so an empty queue means the shape just inked was
    // the last: of three guides, two are left during the first drawing, one during the second,
    // none during the third.
    if (_paintableConstraints.empty()) {
        Dispose();
        return;
    }
    ClearTextures();
    ChangeTexture();
    AsyncPaintCounterToReset();
}

void MarkerStage::ClearTextures() {
    _insidePaintableTexture->SetEnabled(false);
    _insidePaintableTexture->Clear();
    _outsidePaintableTexture->Clear();
    _insidePaintableTexture->SetEnabled(true);
}

// The task is kept so that OnDrawFail can stop it; otherwise a recount that finished later would
// switch the painters on again.
void MarkerStage::AsyncPaintCounterToReset() { _waiting = Start(WaitForFreshCount()); }

Routine MarkerStage::WaitForFreshCount() {
    // However long the recount takes: painting that came back too early would count on the old guide's paint.
    co_await Until([this] { return _insideCounter->Counter->Count() <= 0; });
    OnNextDraw();
}

void MarkerStage::OnNextDraw() {
    _insideCounter->SetEnabled(true);
    _hitScreen->SetEnabled(true);
    _strayScreen->SetEnabled(true);
    _insideCounter->SetRun(true);
}

void MarkerStage::OnDrawFail() {
    // Nothing paints or watches behind the second chance.
    _waiting.Stop();
    _hitScreen->SetEnabled(false);
    _strayScreen->SetEnabled(false);
    for (ChangeCounterBehaviour* watch : {&*_insideCounter, &*_outsideCounter}) {
        watch->SetRun(false);
        watch->SetEnabled(false);
    }
    OnStageFailed();
    _markerBehaviour->Deactivate();
}

void MarkerStage::Dispose() {
    Stage->SetActive(false);
    DrawSection->SetActive(false);
    OnStageCompleted();
}

}  // namespace PumpkinCarving
