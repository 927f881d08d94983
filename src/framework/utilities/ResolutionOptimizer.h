#pragma once

#include "engine/Engine.h"

namespace Utilities {

/// Lowers the drawing resolution at the start of a level when the frame rate of the levels before fell short of the
/// target. It only ever goes down during a run.
class ResolutionOptimizer final : public Component {
public:
    /// The running mean of the per-second samples since the last change.
    static float AverageRatio() { return _state->averageRatio; }
    /// The present resolution as a share of the native one.
    static float CurrentSetRatio() { return _state->currentSetRatio; }
    /// Runs a moment after each change, for what is laid out by the screen's size.
    static inline StaticEvent<> _onUpdateCalls;

    /// One frame of that many real seconds.
    void Sample(float seconds);
    void ResolutionSet();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLevelSessionStarted();

    struct State {
        float averageRatio = 0;
        float currentSetRatio = 1;
    };
    static inline Static<State> _state;

    float _minRatio = 0.5f;
    int _targetFrameRate = 60;
    int _avg_ratioItemCount = 0;
    int _count = 0;
    float _timePassed = 0;
    float _totalRate = 0;
    float _frameRate = 0;
    float _width = 0;
    float _height = 0;
    bool _isFirstLevel = true;
    bool _levelRuns = false;
    float _minSetRatio = std::numeric_limits<float>::max();
    float _targetWidth = 0;
    float _targetHeight = 0;
};

/// The frame time, the resolution and the build in red at the top left, for developers, on the lines below `texts`
/// while those are shown. Whether they are or not, it drops the quality once when the game starts slowly.
class FPSDisplay final : public Component {
public:
    explicit FPSDisplay(Ref<SceneObject> texts = {}, std::string buildNote = "T1_32_2")
        : _texts(texts), _buildNote(std::move(buildNote)) {}

    void Sample(float seconds) { _deltaTime += (seconds - _deltaTime) * 0.1f; }
    float Fps() const { return _deltaTime > 0 ? 1 / _deltaTime : 0; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine CheckQuality();

    Ref<SceneObject> _texts;
    std::string _buildNote;
    float _deltaTime = 0;
    float _fps = 0;
    std::string _testName;
};

/// The current game and level, under the frame time.
class GameNameGuiDisplay final : public Component {
private:
    void OnFrame() override;
};

/// The debug texts' canvas, and the components that feed on the time between the pictures shown.
void AddDisplayOptimizers(SceneObject& parent, bool showTexts);

}  // namespace Utilities
