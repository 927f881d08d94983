#pragma once

#include "art/Peg.h"
#include "minigames/set3/xox/Hand.h"
#include "minigames/set3/xox/Symbols.h"

namespace XoX {

struct ManagerSetup {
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
class XoXMinigameManager final : public MiniGameWith<ManagerSetup> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float EndSeconds = 2;  ///< From the last mark to the end, while the line is stroked.
    static constexpr float HintSeconds = 1;
    static constexpr float OpponentStepBack = 3;

    void MakePlayerMove(const Move& move, Vec3 position);

    bool PlayerTurn = false;
    bool AITurn = false;

private:
    void OnJustAfterMiniGameActivated() override;
    void OnFrame() override;

    void OnSymbolSelected(const std::string& symbol);
    void OnCameraEvent(const std::string& name);
    void OnPlayerHandFinished();
    void MakeAIMove();
    void OnAIHandFinished();
    bool CheckGameEnd();
    void EndWithLine(Hand& hand, bool won);
    void DisposeHands();

    TweenWrapper _endTween;
    TweenWrapper _playerAssistFlash;
    Move _playerBestMove;
};

using Manager = XoXMinigameManager;

}  // namespace XoX
