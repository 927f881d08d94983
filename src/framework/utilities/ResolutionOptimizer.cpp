/*
 * Measures the time between presented pictures and adapts the drawing resolution to it. While a
 * level runs, frames are gathered into samples of just over a second, and the samples into a mean
 * ratio held in static state; the next level start applies the lowest mean so far and then
 * notifies the layout code. Separately, a smoothed frame rate feeds the debug texts and a single
 * quality check. AddDisplayOptimizers builds the objects that carry all this.
 */
#include "framework/utilities/ResolutionOptimizer.h"

#include "art/ViewOrder.h"
#include "framework/managers/LevelManager.h"
#include "ui/BaseUI.h"
#include "ui/overlays/Floating3DItemOverlayUI.h"

namespace Utilities {
namespace {

constexpr float FirstLevelDelay = 1.5f;
constexpr float UpdateDelay = 0.1f;
constexpr float QualityCheckSeconds = 8;
constexpr float SlowFps = 23;
/// Below the heads-up display.
constexpr float DebugTop = 260;
const Color DebugRed{1, 0, 0, 1};

/// The text of the debug line `line`, which the labels of one rectangle put on lines of their own.
std::string OnLine(int line, const std::string& text) {
    std::string breaks;
    for (int i = 0; i < line; ++i) breaks += i + 1 < line ? "\n " : "\n";
    return breaks + text;
}

Label& AddDebugLabel(SceneObject& parent, std::string name) {
    const float size = Screen::Height / 50;
    return AddRect(parent, std::move(name))
        .Add<Label>({.size = size, .color = DebugRed, .align = Align::Left, .fromTop = true});
}

}  // namespace

void ResolutionOptimizer::OnCreate() {
    Managers::LevelManager::LevelSessionStarted.Add(this, &ResolutionOptimizer::OnLevelSessionStarted);
    // Disabling stops the sampling, so frames between levels do not enter the mean.
    Managers::LevelManager::LevelSessionCompleted.Add(this, [this] {
        _levelRuns = false;
        SetEnabled(false);
    });
    Screen::Presented().Add(this, [this](float seconds) {
        if (IsEnabled()) Sample(seconds);
    });
    // The floating items' rectangle first, so that the overlays place themselves in the new one.
    _onUpdateCalls.Add(&UI::Overlays::Floating3DItemOverlayUIsHandler::UpdateBorders);
    _onUpdateCalls.Add(&UI::Overlays::OverlayUI::UpdateOverlays);
}

void ResolutionOptimizer::OnFirstFrame() {
    _width = float(Screen::NativeResolution().x);
    _height = float(Screen::NativeResolution().y);
    // The first level may have started before this frame; it is sampled too.
    SetEnabled(_levelRuns);
}

void ResolutionOptimizer::OnLevelSessionStarted() {
    // Only the first level waits. Sampling is enabled below in the meantime, and the delay is
    // longer than the second or so that one sample takes.
    if (std::exchange(_isFirstLevel, false)) {
        Tween::After(Object(), FirstLevelDelay, [this] { ResolutionSet(); });
    } else {
        ResolutionSet();
    }
    _levelRuns = true;
    SetEnabled(true);
}

void ResolutionOptimizer::Sample(float seconds) {
    // A frame without duration would divide by zero below.
    if (seconds <= 0) return;
    ++_count;
    _timePassed += seconds;
    _totalRate += 1 / seconds;
    if (_timePassed <= 1) return;
    // The mean of the single frames' rates, not the frame count divided by the time.
    const float rate = _totalRate / float(_count);
    _count = 0;
    _timePassed = _totalRate = 0;
    _frameRate = rate;
    // Scales the present ratio by how far the rate is from the target: 45 fps at ratio 1 gives
    // 0.75, and 60 fps at 0.75 stays at 0.75. The floor turns 20 fps at ratio 1 into 0.5 instead
    // of 0.33.
    const float ratio = std::max(rate * _state->currentSetRatio / float(_targetFrameRate), _minRatio);
    const float n = float(_avg_ratioItemCount++);
    // Extends the mean without storing samples: after 0.6 and 0.8 it is 0.7, and a third sample of
    // 1.0 gives 2/3 * (0.7 + 0.5) = 0.8. The first sample replaces the old mean and avoids
    // dividing by zero.
    _state->averageRatio = n == 0 ? ratio : n / (n + 1) * (_state->averageRatio + ratio / n);
}

void ResolutionOptimizer::ResolutionSet() {
    // With no sample yet there is nothing to go by, and the resolution stays.
    if (_avg_ratioItemCount == 0) return;
    // Keeps the lowest mean, so after 0.75 a later 0.9 changes nothing. The member starts at the
    // largest float, so the first mean is taken as it is.
    _minSetRatio = std::min(_minSetRatio, _state->averageRatio);
    const float ratio = _minSetRatio;
    // A ratio above 1, from a rate over the target, is capped at the native size.
    _targetWidth = std::min(_width, ratio * _width);
    _targetHeight = std::min(_height, ratio * _height);
    _state->currentSetRatio = ratio;
    // Rounded, so that a frame rate measured a hair under its target keeps the native size.
    Screen::SetResolution({int(std::lround(_targetWidth)), int(std::lround(_targetHeight))});
    // The next sample starts a new mean, measured at the new resolution.
    _avg_ratioItemCount = 0;
    Tween::After(Object(), UpdateDelay, [] { _onUpdateCalls(); });
}

void FPSDisplay::OnFirstFrame() {
    _testName = App().Version() + "  " + _buildNote;
    Screen::Presented().Add(this, &FPSDisplay::Sample);
    Start(CheckQuality());
}

void FPSDisplay::OnFrame() {
    // Updated before the early return, because CheckQuality reads it even when the texts are
    // hidden.
    _fps = Fps();
    if (!_texts || !_texts->IsActiveInScene()) return;
    const auto text = [this](std::string_view name) -> Label* {
        SceneObject* line = _texts->FindChild(name);
        return line ? line->Find<Label>() : nullptr;
    };
    const Screen::Pixels resolution = Screen::Resolution();
    if (Label* line = text("Frame"))
        line->text = OnLine(4, fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, _fps));
    if (Label* line = text("Resolution"))
        line->text = OnLine(5, fmt::format("RESOLUTION : {} x {}", resolution.x, resolution.y));
    if (Label* line = text("Ratio"))
        line->text = OnLine(6, fmt::format(" Avg Ratio : {}", ResolutionOptimizer::AverageRatio()));
    if (Label* line = text("Build")) line->text = OnLine(7, " BUILD : " + _testName);
}

Routine FPSDisplay::CheckQuality() {
    co_await Seconds(QualityCheckSeconds);
    // A run that shows no pictures has no frame rate to judge, and keeps its quality.
    if (_deltaTime > 0 && _fps < SlowFps) Screen::SetQuality(Screen::Quality::Low);
}

void GameNameGuiDisplay::OnFrame() {
    Label* line = Object().Find<Label>();
    if (!line) return;
    const auto& session = Managers::LevelManager::Session();
    line->text = OnLine(4, fmt::format("GAME :  {}  {}", NameOf(session.MiniGameType), NameOf(session.CurrentLevelID)));
}

void AddDisplayOptimizers(SceneObject& parent, bool showTexts) {
    SceneObject& displays = parent.AddChild("Displays");
    // Sits beside the canvas, as FPSDisplay does, so switching the canvas off for hidden texts
    // does not reach either of them.
    displays.Add<ResolutionOptimizer>();
    Canvas& canvas = AddCanvas(displays, "DebugCanvas", ViewOrder::Debug);
    canvas.Object().SetActive(showTexts);
    const Place top{Anchor::Top, {0, -DebugTop}, {Screen::Width - 40, Screen::Height / 50 * 9}};
    SceneObject& frame = AddRect(canvas.Object(), "FrameTexts", top);
    for (const char* name : {"Frame", "Resolution", "Ratio", "Build"}) AddDebugLabel(frame, name);
    displays.Add<FPSDisplay>(frame);
    SceneObject& game =
        AddRect(canvas.Object(), "GameText", {Anchor::Top, {0, -DebugTop - Screen::Height / 50 * 5}, top.size});
    game.Add<Label>({.size = Screen::Height / 50, .color = DebugRed, .align = Align::Left, .fromTop = true});
    game.Add<GameNameGuiDisplay>();
}

}  // namespace Utilities
