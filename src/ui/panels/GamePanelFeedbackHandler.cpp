/*
 * Keeps one money counter in step with the session's total and plays the effects for a gain or
 * loss. A change arrives after the session has been updated, so the animation works back to the
 * old amount and counts up or down to the new one. A new change or a reset cancels the running
 * count first, so two tweens never write to the label at once.
 */
#include "ui/panels/GamePanelFeedbackHandler.h"

#include "framework/managers/LevelManager.h"
#include "framework/managers/VibrationManager.h"
#include "framework/utilities/Extensions.h"

namespace UI::Panels {
namespace {

constexpr float CountSeconds = 0.85f;
constexpr float ParticleSeconds = 5;

}  // namespace

int GamePanelFeedbackHandler::Total() const {
    const auto& session = Managers::LevelManager::Session();
    return FeedbackHandlerType == ::FeedbackHandlerType::Primary ? session.Score : session.SecondaryScore;
}

void GamePanelFeedbackHandler::Show(std::int64_t total) {
    _currentScoreText->text = std::to_string(total);
    // Most players never meet the second currency, so its counter waits until there is some.
    Object().SetOpacity(FeedbackHandlerType == ::FeedbackHandlerType::Primary || total != 0 || Total() != 0);
}

void GamePanelFeedbackHandler::SetCurrentUIScoreText() {
    _uiScoreTween.Cancel();  // After a restart it would count on to money that was dropped.
    Show(Total());
}

void GamePanelFeedbackHandler::PlayUIScoreAnimation(int change) {
    _uiScoreTween.Cancel();
    // Zero takes the loss side. The amount is widened to 64 bits before abs, because the lowest
    // int has no positive counterpart.
    const bool gain = change > 0;
    (gain ? _positive : _negative).scoreText->text =
        fmt::format("{}{}", gain ? '+' : '-', std::abs(std::int64_t{change}));
    _uiScoreAnimator->SetTrigger(gain ? "Gain" : "Loss");

    // The tween runs over the part still to count: a float could not hold a large total exactly.
    const auto count = [this, change, target = Total()](float left) {
        // After a gain of 50 to a total of 150, left = 1 shows 100, 0.5 shows 125 and 0 shows
        // exactly 150. A loss has a negative change, so the same formula starts above the total.
        Show(std::int64_t(target - double{left} * change));
    };
    _uiScoreTween = Tween::Value(Object(), 1.0f, 0.0f, CountSeconds, count).RealTime();
}

void GamePanelFeedbackHandler::PlayFeedbackAnimation(int change, FeedbackType type) {
    FeedbackEffects& effects = change > 0 ? _positive : _negative;
    switch (type) {
        case FeedbackType::None: break;
        case FeedbackType::TextFeedback:
            // A random pick needs at least one text, so an empty list plays nothing.
            if (effects.texts.empty()) break;
            effects.textLabel->text = Utilities::Extensions::PickRandom(effects.texts);
            effects.textAnimator->SetTrigger("Play");
            break;
        case FeedbackType::ImageParticleFeedback:
            effects.imageParticleAnimator->SetTrigger("Play");
            Managers::VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, 5, true);
            break;
        case FeedbackType::EmojiFeedback: effects.emojiAnimator->SetTrigger("Play"); break;
        case FeedbackType::ParticleFeedback: {
            SceneObject& particles = Object().Instantiate(effects.particleSystem);
            // The particles hang from the handler's grandparent, outside the counter, so the
            // handler must sit at least two levels deep.
            particles.SetParent(*Object().Parent()->Parent());
            Tween::After(particles, ParticleSeconds, [&particles] { particles.Destroy(); });
        }
    }
}

}  // namespace UI::Panels
