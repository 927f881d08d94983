#pragma once

#include "ads/QK_AdUtility.h"
#include "framework/FeedbackType.h"
#include "framework/MicroGameTypes.h"
#include "framework/MiniGameTypes.h"
#include "framework/minigame/LightAndShadowSettings.h"
#include "services/analytics/AnalyticParameters.h"

namespace GameMechBehaviours::MiniGames {

struct HideableSpriteList {
    std::vector<TexturePtr> Object;
    std::vector<std::string> Names;  ///< What the player calls each picture's item.
};

struct HideableGameObjectList {
    std::vector<Ref<SceneObject>> Object;
};

/// The cosmetic items that micro-games can offer for a game.
struct RewardedObjects {
    bool _hasRewardedObjects = false;
    int ObjectPrizeForSashimiWithMoney = 0;
    bool RewardedObjectsShowIs2D = false;
    bool RewardedObjectsShowIs3D = false;
    HideableSpriteList RewardedObjectSpritesHideable;
    HideableGameObjectList RewardedGameObjectsHideable;
};

/// The root component of every mini-game. The host makes a fresh one for each attempt and activates it; the game
/// ends the attempt with `FinishMiniGame`, or after a loss with `OpenRewardedPopup`.
class MiniGameManager : public Component, public Interfaces::LightAndShadowSettings {
public:
    MiniGameManager(MiniGameTypes gameType, int endGameScore, Interfaces::RenderSettings render,
                    RewardedObjects rewards);

    MiniGameTypes GameType() const { return _gameType; }
    /// The template that built the game names its type.
    void AssignGameType(MiniGameTypes type) { _gameType = type; }
    const std::vector<TexturePtr>& RewardedObjectSprites() const {
        return _rewards.RewardedObjectSpritesHideable.Object;
    }
    const std::vector<Ref<SceneObject>>& RewardedGameObjects() const {
        return _rewards.RewardedGameObjectsHideable.Object;
    }
    /// Empty for a picture that has no name.
    std::string RewardedObjectName(std::size_t index) const {
        const auto& names = _rewards.RewardedObjectSpritesHideable.Names;
        return index < names.size() ? names[index] : std::string{};
    }
    bool HasRewardedObjects() const { return _rewards._hasRewardedObjects; }
    bool RewardedObjectsShowIs2D() const { return _rewards.RewardedObjectsShowIs2D; }
    bool RewardedObjectsShowIs3D() const { return _rewards.RewardedObjectsShowIs3D; }
    int ObjectPrizeForSashimiWithMoney() const { return _rewards.ObjectPrizeForSashimiWithMoney; }

    virtual Camera& MiniGameCamera() const = 0;
    virtual Canvas& MiniGameCanvas() const = 0;
    /// It listens to the second-chance popup.
    virtual bool HasFailScreen() const = 0;
    virtual bool HideRestartButton() const = 0;
    virtual bool HasOwnKeyCollectionImplementation() const = 0;
    /// It restarts itself on `RestartedInternally`, and is not built afresh.
    virtual bool HasOwnRestartSystem() const = 0;

    // For the host

    void ActivateMiniGame(int miniGameLevelIndex, bool restarted);
    void DeActivateMiniGame();

    // For the game

    /// Ends the attempt after a delay in real seconds. Until that is over, a later call replaces this one; once the
    /// second-chance popup is open, no call does. The game's touches are switched off at once.
    void FinishMiniGame(bool isSuccessful, float endWitDelay, AnalyticParameters parameters = {});
    /// After a loss: stops the haptics, switches the game's touches off and offers the second chance. A finish still
    /// waiting is dropped, and a second call while the popup is open does nothing.
    void OpenRewardedPopup();
    /// The moment of a win. The outcome stands from here and the game's touches go off; the attempt finishes once
    /// `ending` (a cheer, a burst, a glide) is over. The first of `Won` and `Lost` in an attempt is its outcome; a
    /// later one is ignored. Neither buzzes: a game gives the haptic that its design names, itself.
    void Won(Routine ending);
    /// `Won` with an ending that is only a wait of `seconds` of real time.
    void Won(float seconds);
    /// The moment of a loss. The outcome stands from here and the game's touches go off; once `ending` is over the
    /// second chance opens, or the attempt finishes in a game that has none.
    void Lost(Routine ending);
    /// `Lost` with an ending that is only a wait of `seconds` of the game's time.
    void Lost(float seconds);
    /// Whether `Won` or `Lost` has been called in this attempt.
    bool HasOutcome() const { return _hasOutcome; }
    virtual void OpenRewardedPopup(int parameter) { OpenSecondChance(parameter); }
    void GainScore(int scoreAmount, const FeedbackList& feedbackList = {}) { Scored(scoreAmount, feedbackList); }
    void GainSecondaryScore(int scoreAmount, const FeedbackList& feedbackList = {}) {
        SecondaryScored(scoreAmount, feedbackList);
    }
    void CollectKey(const SceneObject& key);
    void RestartMiniGame();
    void StartMiniGame() { Started(); }

    Event<> Started;
    Event<> OnBeginningFinished;
    Event<> FrontMicroGameStarted;
    Event<> FrontMicroGameFinished;
    Event<> EndMicroGameStarted;
    Event<> EndMicroGameFinished;
    Event<> RewardedPopupOpening;
    Event<int, const FeedbackList&> Scored;
    Event<int, const FeedbackList&> SecondaryScored;
    /// The key's place on the screen, and its rotation.
    Event<Vec3, Quat> InGameKeyCollected;
    Event<bool, const AnalyticParameters&> Finished;
    Event<> RestartedInternally;

protected:
    /// Build the level here. The game's object is still switched off.
    virtual void OnJustBeforeMiniGameActivated(int minigameLevelIndex) = 0;
    /// Start play here.
    virtual void OnJustAfterMiniGameActivated() = 0;
    virtual void OnJustBeforeMiniGameDeActivated() = 0;
    virtual void OnJustAfterMiniGameDeActivated() = 0;
    virtual void HandleRewardedObject(bool /*rewardedWatched*/) {}

    virtual void GainGameEndScore();
    virtual void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);
    virtual void OnNoThanksPressed();
    virtual void OnRewardedPressed();

private:
    /// From `SecondChance` on, the attempt's outcome stands: while the popup is open only its answer ends the attempt.
    enum class Phase { Playing, SecondChance, Badge, Finished, DeActivated };

    void StartPlayingMiniGame(bool rewardedWatched);
    /// Whether the level order gives this place a micro-game that may open, and if so opens it.
    bool OpenMicroGame(bool front, bool restarted);
    void OnFrontMicroGameStarted();
    void OnFrontMicroGameClosed(bool rewardedWatched);
    void OnEndMicroGameStarted();
    void OnEndMicroGameClosed(bool rewardedWatched);
    void RunFinishSteps();
    void DoAfterGameFinishDelay();
    void OpenEndMicroGameOrFinish();
    void CheckKeysAndFinish();
    void OpenSecondChance(int parameter);
    void CloseSecondChance(bool rewarded);
    /// The game's touch components take no touches until a restart switches them on again.
    void SwitchInput(bool on);
    /// Whether this call gives the attempt its outcome; if so, the touches go off.
    bool Decide();
    /// The rest of an attempt once its ending has played.
    Routine AfterEnding(Routine ending, bool won);
    void AfterLoss();

    MiniGameTypes _gameType;
    int _endGameScore;
    RewardedObjects _rewards;

    Phase _phase = Phase::Playing;
    bool _isFinishedSuccessfully = false;
    AnalyticParameters _finishParams;
    Tween _delayedFinishTween;
    Task _ending;
    bool _useSkipFailScreen = false;
    bool _gameEndScoreGained = false;
    std::optional<bool> _badgeIsDue;
    bool _hasOutcome = false;  ///< Asked at the first win, so that an attempt counts once.
};

}  // namespace GameMechBehaviours::MiniGames
