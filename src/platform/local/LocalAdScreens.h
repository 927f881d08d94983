#pragma once

#include "engine/Engine.h"

/// What the local ad network draws, in the game's look and plainly marked as placeholders. The full-screen ones take
/// every touch and go on while the application is paused.
namespace Platform::Ads::Local {

/// The top object that every ad is drawn under; it outlives scene loads.
SceneObject& AdLayer();

/// In the strip at the bottom of the screen.
SceneObject& BuildBanner(SceneObject& layer, const std::string& adUnitId);

struct FullScreenAd {
    SceneObject& root;
    Button& close;
    Label& closeText;
    UiRect* progress = nullptr;  ///< Of a video: the bar that fills as it plays.
    Label* countdown = nullptr;
};

/// Its close button works at once.
FullScreenAd BuildInterstitial(SceneObject& layer);
/// Can be closed early; `seconds` is the length of the video.
FullScreenAd BuildRewarded(SceneObject& layer, float seconds);
/// How far a video has played, from 0 to 1.
void ShowProgress(const FullScreenAd& ad, float played, float secondsLeft);

}  // namespace Platform::Ads::Local
