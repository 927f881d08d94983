/*
 * Turns one plain settings record into a working mini-game manager. The constructor hands the game
 * type, end score, render settings and rewards to the base class and copies the rest into members,
 * from which the overridden getters answer. Changing the record afterwards therefore does not
 * alter the flags.
 */
#pragma once

#include "framework/minigame/MiniGameManager.h"

namespace GameMechBehaviours::MiniGames::Template {

/// What every game's scene says about itself.
struct MiniGameSetup {
    // Zero-initialised, so a setup that leaves it out still has a defined value.
    MiniGameTypes gameType{};
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Interfaces::RenderSettings render;
    bool hasFailScreen = true;  ///< Most games offer a second chance after a loss.
    bool hideRestartButton = false;
    bool hasOwnKeyCollectionImplementation = false;
    bool hasOwnRestartSystem = false;
    int endGameScore = 50;
    RewardedObjects rewards;
};

/// The starting point for a mini-game: its camera, canvas and flags come from its setup, and its hooks do nothing.
class TemplateMiniGameManager : public MiniGameManager {
public:
    using Setup = MiniGameSetup;

    explicit TemplateMiniGameManager(const MiniGameSetup& setup)
        : MiniGameManager(setup.gameType, setup.endGameScore, setup.render, setup.rewards),
          _camera(setup.camera),
          _canvas(setup.canvas),
          _hasFailScreen(setup.hasFailScreen),
          _hideRestartButton(setup.hideRestartButton),
          _hasOwnKeyCollectionImplementation(setup.hasOwnKeyCollectionImplementation),
          _hasOwnRestartSystem(setup.hasOwnRestartSystem) {}

    // No check is made here, so the setup must have named a camera; the same goes for the canvas
    // below.
    Camera& MiniGameCamera() const override { return *_camera; }
    Canvas& MiniGameCanvas() const override { return *_canvas; }
    bool HasFailScreen() const override { return _hasFailScreen; }
    bool HideRestartButton() const override { return _hideRestartButton; }
    bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
    bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }

protected:
    // Empty rather than pure, so a derived game overrides just the hooks that it needs.
    void OnJustBeforeMiniGameActivated(int) override {}
    void OnJustAfterMiniGameActivated() override {}
    void OnJustBeforeMiniGameDeActivated() override {}
    void OnJustAfterMiniGameDeActivated() override {}

    // Protected, unlike the flags: if a derived game replaces one of these references, the getter
    // answers with the new one.
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;

private:
    bool _hasFailScreen;
    bool _hideRestartButton;
    bool _hasOwnKeyCollectionImplementation;
    bool _hasOwnRestartSystem;
};

}  // namespace GameMechBehaviours::MiniGames::Template
