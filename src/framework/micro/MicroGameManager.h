#pragma once

#include "ads/QK_AdUtility.h"
#include "framework/MicroGameTypes.h"
#include "framework/MiniGameTypes.h"
#include "framework/minigame/LightAndShadowSettings.h"

namespace GameMechBehaviours::MiniGames {

/// What every micro-game's scene says about itself.
struct MicroGameSetup {
    MicroGameTypes microGameType{};
    /// Drawn over the mini-game, in its light; otherwise the mini-game is hidden and this has its own.
    bool Is2DGame = false;
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Interfaces::RenderSettings render;
};

/// The root of a reward interlude that runs just before or after a mini-game. While it is open the time scale is 0,
/// so everything it animates runs in real time.
class MicroGameManager : public Component, public Interfaces::LightAndShadowSettings {
public:
    using Setup = MicroGameSetup;

    explicit MicroGameManager(const MicroGameSetup& setup);

    bool Is2DGame() const { return _is2DGame; }
    MicroGameTypes MicroGameType() const { return _microGameType; }
    Ref<Camera> MicroGameCamera() const { return _camera; }
    Ref<Canvas> MicroGameCanvas() const { return _canvas; }
    /// The mini-game's name joined to this one's: the tag of its rewarded ad.
    std::string Placement() const;

    void ActivateMicroGame(MiniGameTypes type);
    void DeActivateMicroGame(bool rewardedWatched);

    virtual bool CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame,
                                           bool is2D, bool is3D, int prize, bool restarted) const;

    // The buttons
    virtual void OnRewardedPressed();
    virtual void OnNoThanksClicked();

    Event<> Started;
    Event<bool> Finished;

protected:
    virtual void OnJustBeforeMicroGameActivated() = 0;
    virtual void OnJustAfterMicroGameActivated() = 0;
    virtual void OnJustBeforeMicroGameDeActivated() = 0;
    virtual void OnJustAfterMicroGameDeActivated() = 0;
    /// Before the ad is asked for.
    virtual void HandleRewardedButtonEvent() = 0;
    virtual void HandleNoThanksButtonEvent() = 0;
    virtual void SetButtonsActive() = 0;
    virtual void SetButtonsDeactive() = 0;
    virtual void HandleMicroGameClosing(bool rewardedWatched) { DeActivateMicroGame(rewardedWatched); }
    /// This micro-game's reward is won (its video watched to the end), with the buttons already off: by default it
    /// selects the offered item and closes.
    virtual void GrantReward();

    MiniGameTypes _miniGameType{};

private:
    /// A level that ends or restarts under an open micro-game must not stay frozen.
    void OnDestroy() override;
    /// Any video's outcome: the buttons wake again, and this micro-game's own reward goes on.
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);

    bool _is2DGame;
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    MicroGameTypes _microGameType;
    bool _isOpen = false;
};

/// The empty starting point for a new micro-game.
class MicroGameTemplate : public MicroGameManager {
public:
    using MicroGameManager::MicroGameManager;

protected:
    void OnJustBeforeMicroGameActivated() override {}
    void OnJustAfterMicroGameActivated() override {}
    void OnJustBeforeMicroGameDeActivated() override {}
    void OnJustAfterMicroGameDeActivated() override {}
    void HandleRewardedButtonEvent() override {}
    void HandleNoThanksButtonEvent() override {}
    void SetButtonsActive() override {}
    void SetButtonsDeactive() override {}
};

}  // namespace GameMechBehaviours::MiniGames

/// A micro-game's object template.
struct MicroGamePrefab {
    MicroGameTypes MicroGameType{};
    Template<GameMechBehaviours::MiniGames::MicroGameManager> Build;
};

struct MicroGamesPrefabList {
    std::vector<MicroGamePrefab> MicroGamePrefabs;
};
