#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/common/TimeLimit.h"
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

/// The camera's cue at the end of its glide in.
NAMED_ENUM(CameraCue, AfterCamera)
/// The shopkeeper's nod at each pair slotted.
NAMED_ENUM(KeeperKey, Pleased)

/// The countdown, once through every stage: each start goes on from where it stands.
using CandyMatchTimer = TimeLimit;

struct LevelSetup {
    Ref<CandyMatchTimer> _timer;
    Ref<CandyMatchBox> _matchBox;
    float _timerValue = 0;      ///< Seconds on the countdown, for every stage together.
    float _showShapesTime = 0;  ///< Seconds that the cases stay open when a stage is laid out.
    std::vector<CandyMatchStage> _stages;
    std::vector<CandySlots> _candySlots;
    std::vector<Ref<SceneObject>> _candyPositions;  ///< At least as many as the largest stage has cases.
    Ref<SceneObject> _caseOutPos;
    Ref<Animator> _cameraAnimator;  ///< Its glide in ends with a cue.
};

/// The rules of one level: stages of cases to pair up against one countdown.
class CandyMatchLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void Init();
    /// When the opening camera move is over.
    void OnAfterCamera();

    SceneObject& initialCandies() const { return *_stages.front().candiesInBox; }

    /// With whether the level was won.
    Event<bool>& OnFinished = Decided;
    /// A matched candy has landed in this slot.
    Event<SceneObject&> OnCandySlotted;

private:
    void Begin() override { Init(); }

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
    std::vector<Ref<CandyMatchCandy>> _tempList;
};

/// Open the cases two at a time and pair up the candies before the time runs out.
using CandyMatchMinigameManager = LevelGame;

}  // namespace CandyMatch
