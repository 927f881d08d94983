#pragma once

#include "engine/Engine.h"
#include "framework/FeedbackType.h"

enum class FeedbackHandlerType { Primary, Secondary };

namespace UI::Panels {

/// The effects for a gain, or those for a loss. Each animator plays on the trigger "Play".
struct FeedbackEffects {
    Ref<Label> scoreText;  ///< Shows the change.
    std::vector<std::string> texts;
    Ref<Label> textLabel;
    Ref<Animator> textAnimator;
    Ref<Animator> imageParticleAnimator;
    Ref<Animator> emojiAnimator;
    Template<> particleSystem;
};

struct GamePanelFeedbackSetup {
    ::FeedbackHandlerType FeedbackHandlerType = ::FeedbackHandlerType::Primary;
    Ref<Animator> _uiScoreAnimator;
    Ref<Label> _currentScoreText;
    FeedbackEffects _positive;
    FeedbackEffects _negative;
};

/// One money counter of the HUD.
class GamePanelFeedbackHandler final : public ComponentWith<GamePanelFeedbackSetup> {
public:
    using ComponentWith::ComponentWith;
    using GamePanelFeedbackSetup::FeedbackHandlerType;

    void Initialize() { SetCurrentUIScoreText(); }
    void Dispose() { _uiScoreTween.Cancel(); }
    void SetCurrentUIScoreText();
    /// Counts up or down to the session's total, which has already changed by `change`.
    void PlayUIScoreAnimation(int change);
    void PlayFeedbackAnimation(int change, FeedbackType type);

private:
    int Total() const;
    void Show(std::int64_t total);

    Tween _uiScoreTween;
};

}  // namespace UI::Panels
