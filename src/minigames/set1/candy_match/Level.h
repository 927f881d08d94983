#pragma once

#include "minigames/set1/candy_match/Box.h"
#include "minigames/set1/candy_match/Candy.h"

namespace CandyMatch {

struct CandyMatchStage {
    std::vector<Ref<CandyMatchCandy>> candies;
    Ref<SceneObject> candiesInBox;  ///< What shows in the box while this stage is played.
};

/// Where matched candies of one shape end, and the point above it that they pass through.
struct CandySlots {
    Shape shape;
    Ref<SceneObject> slot;
    Ref<SceneObject> highSpot;
};

struct LevelSetup {
    Ref<Engine::Camera> camera;
    Ref<Engine::Canvas> canvas;
    Ref<CandyMatchTimer> _timer;
    Ref<CandyMatchBox> _matchBox;
    float _timerValue = 50;
    std::vector<CandyMatchStage> _stages;
    std::vector<CandySlots> _candySlots;
    std::vector<Ref<SceneObject>> _candyPositions;  ///< At least as many as the largest stage has cases.
    Ref<SceneObject> _caseOutPos;
    float _candiesInitMoveTime = 0.3f;
    float _showShapesTime = 0.5f;
    float _matchedMoveTime = 0.1f;
    float _animLength = 0.25f;
    int _stageMatchGoal = 3;
};

/// One level: stages of cases to pair up against one countdown.
class CandyMatchLevelManager final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;
    using LevelSetup::camera;
    using LevelSetup::canvas;

    void Init();
    /// When the opening camera move is over.
    void OnAfterCamera();

    SceneObject& initialCandies() const { return *_stages.front().candiesInBox; }

    Event<bool> OnFinished;
    /// A matched candy has landed in this slot.
    Event<SceneObject&> OnCandySlotted;

private:
    Routine PrepareStage();
    void ShowCase(CandyMatchCandy& candy, SceneObject& spot);
    void CaseOpened(CandyMatchCandy& candy);
    void CaseClosed(CandyMatchCandy& candy);
    void Match(const CandySlots& slot);
    void Matched();
    Tween ClearAway(CandyMatchCandy& candy);
    void SetInputs(bool active);
    void FinishGame(bool isWon);
    void CancelTween();

    CandyMatchStage _currentStage;
    Ref<CandyMatchCandy> _firstOpenedCandy;
    Ref<CandyMatchCandy> _secondOpenedCandy;
    int _openCounter = 0;
    int _stageIndex = 0;
    int _matchedCounter = 0;
    int _arrivals = 0;
    bool _isShowTime = false;
    bool _isMatching = false;
    bool _finished = false;
    std::vector<Ref<CandyMatchCandy>> _tempList;
};

}  // namespace CandyMatch
