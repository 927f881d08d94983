#pragma once

#include "art/Peg.h"
#include "minigames/common/CameraFollower.h"
#include "minigames/common/LevelGame.h"
#include "minigames/set3/xox/Hand.h"
#include "minigames/set3/xox/Symbols.h"

namespace XoX {

/// The camera's cue at the end of its glide.
NAMED_ENUM(CameraCue, CameraSet)

struct RulesSetup {
    Ref<Animator> _cameraAnimator;
    Ref<AnimEventTriggerDetector> _cameraAnimEventTriggerDetector;
    Ref<SceneObject> _opponent;
    Ref<XOSelectButtonGroup> _xoSelectButtonGroup;
    Ref<XoXBoard> _board;
    Ref<Hand> _playerHand;
    Ref<Hand> _aiHand;
    Ref<EasyTutorialHandler> _tutorial;
    Ref<Art::Peg> _host;         ///< The opponent as the player sees it, who cheers or sulks at the end.
    Ref<SceneObject> _turnSign;  ///< Shown while the player may move.
    Ref<Emitter> _confetti;
};

/// Tic-tac-toe against an opponent that looks one move ahead. The player moves first, and is shown a cell to take.
class XoXRules final : public ComponentWith<RulesSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void MakePlayerMove(const Move& move, Vec3 position);

    bool PlayerTurn = false;
    bool AITurn = false;

private:
    void Begin() override;
    void OnFrame() override;

    void OnSymbolSelected(const std::string& symbol);
    void OnCameraEvent(const std::string& name);
    void OnPlayerHandFinished();
    void MakeAIMove();
    void OnAIHandFinished();
    bool CheckGameEnd();
    Routine EndWithLine(Hand& hand, bool won);
    void DisposeHands();

    TweenWrapper _playerAssistFlash;
    Move _playerBestMove;
};

/// The manager of the game, whose one level the rules play.
using XoXMinigameManager = LevelGame;

}  // namespace XoX
