/*
 * Plays one level of matching cases against a countdown, from the camera's glide to the outcome.
 * Init sets the countdown and starts the camera, and OnAfterCamera must come after it to begin the
 * first stage. PrepareStage is a single routine that lays out, opens and shuts the cases with
 * waits in between, then leaves play to the cases' events. CaseOpened compares shapes, Match and
 * Matched carry a pair off, and control returns to PrepareStage until no stage is left.
 * FinishGame, reached from there or from the countdown, cancels pending work before it settles the
 * outcome.
 */
#include "minigames/set1/candy_match/Pairs.h"

#include "minigames/common/CameraFollower.h"

namespace CandyMatch {

void CandyMatchLevelManager::Init() {
    _timer->Initialize(_timerValue);
    _timer->RanOut.Add(this, [this] { FinishGame(false); });
    _cameraAnimator->SetTrigger(IntroGlideKey::Move);
}

void CandyMatchLevelManager::OnAfterCamera() {
    _matchBox->Init(initialCandies());
    Start(PrepareStage());
}

Routine CandyMatchLevelManager::PrepareStage() {
    // With two stages, the third call finds the index at 2 and wins.
    if (_stageIndex >= int(_stages.size())) {
        FinishGame(true);
        co_return;
    }
    _isShowTime = true;
    const CandyMatchStage& stage = _stages[std::size_t(_stageIndex++)];
    _matchedCounter = 0;
    _firstOpenedCandy = _secondOpenedCandy = {};

    if (_stageIndex > 1) {
        // The cases that a stage with spare pairs leaves on the table go with it.
        for (const auto& leftover : _currentStage.candies) {
            if (!leftover->Object().IsActive()) continue;
            leftover->OnCaseOpened.RemoveAll(this);
            leftover->OnCaseClosed.RemoveAll(this);
            ClearAway(*leftover);
        }
        _matchBox->ChangeBox(*stage.candiesInBox);
        co_await Seconds(BoxChangeSeconds);
    }
    _currentStage = stage;

    std::vector<Ref<CandyMatchCandy>> shuffled;
    for (std::size_t i = 0; i < stage.candies.size(); ++i) {
        shuffled.push_back(Extensions::PickRandomNoRepeat(stage.candies, _tempList));
    }
    _currentStage.candies = shuffled;
    // The lookup throws when a stage has more cases than spots: six pairs make 12 cases, which
    // just fill three rows of four.
    for (std::size_t i = 0; i < shuffled.size(); ++i) ShowCase(*shuffled[i], *_candyPositions.at(i));

    // The show: the cases land and open, stay open a moment, and shut; then the countdown goes on.
    co_await Seconds(AnimSeconds + _showShapesTime);
    // _isShowTime is still set here, so CaseClosed ignores these closings; the flag drops only
    // after the wait for the animation.
    for (const auto& candy : shuffled) candy->CloseCase(true);
    co_await Seconds(AnimSeconds);
    _timer->Resume();
    _isShowTime = false;
}

void CandyMatchLevelManager::ShowCase(CandyMatchCandy& candy, SceneObject& spot) {
    candy.InnerCandy().SetActive(true);
    candy.SetState(State::Close);
    // Handlers left from an earlier showing would make one opening count twice, so they go first.
    // New ones are added only when the case has landed.
    candy.OnCaseOpened.RemoveAll(this);
    candy.OnCaseClosed.RemoveAll(this);
    candy.Object().SetActive(true);

    // It tumbles out of the box: over in a somersault, down onto its spot.
    SceneObject& shell = candy.Object().GetChild("Shell");
    Tween::Value(shell, 0.0f, 1.0f, CandiesInitMoveSeconds, [&shell](float t) {
        shell.SetLocalPosition({0, TumbleHeight * 4 * t * (1 - t), 0});
        shell.SetLocalEuler({-360 * t, 0, 0});
    });
    Tween::Move(candy.Object(), spot.Position(), CandiesInitMoveSeconds).Ease(Ease::OutQuad).OnComplete([this, &candy] {
        candy.OpenCase(false);
        candy.OnCaseOpened.Add(this, &CandyMatchLevelManager::CaseOpened);
        candy.OnCaseClosed.Add(this, &CandyMatchLevelManager::CaseClosed);
    });
}

void CandyMatchLevelManager::CaseOpened(CandyMatchCandy& candy) {
    if (_isShowTime || _isMatching) return;
    if (++_openCounter >= 3) {
        // A third case came open before the first two were settled: all of them close.
        std::vector<Ref<CandyMatchCandy>> open;
        for (const auto& each : _currentStage.candies) {
            if (each->GetState() == State::Open) open.push_back(each);
        }
        SetInputs(false);
        for (const auto& each : open) each->CloseCase(false);
        SetInputs(true);
        return;
    }
    if (!_firstOpenedCandy) {
        _firstOpenedCandy = candy;
        return;
    }
    _secondOpenedCandy = candy;
    SetInputs(false);
    if (_firstOpenedCandy->GetShape() != candy.GetShape()) {
        VibrationManager::Vibrate(HapticTypes::Warning);
        _firstOpenedCandy->CloseCase(false);
        candy.CloseCase(false);
        // Touches stay off for twice the animation's length, which gives both cases time to shut
        // before another can be opened.
        Tween::After(Object(), AnimSeconds * 2, [this] { SetInputs(true); });
        return;
    }
    _isMatching = true;
    const auto slot = std::ranges::find(_candySlots, _firstOpenedCandy->GetShape(), &CandySlots::shape);
    if (slot == _candySlots.end()) throw std::logic_error("no slot for a shape of this stage");
    Match(*slot);
}

void CandyMatchLevelManager::Match(const CandySlots& slot) {
    _arrivals = 0;
    for (CandyMatchCandy* candy : {_firstOpenedCandy.Get(), _secondOpenedCandy.Get()}) {
        SceneObject& inner = candy->InnerCandy();
        // The candy slows as it nears the high spot, its empty case is told to shut there, and it
        // then speeds up into the slot.
        Tween::Move(inner, slot.highSpot->Position(), MatchedMoveSeconds)
            .Ease(Ease::OutQuad)
            .OnComplete([candy] { candy->CloseCase(false); })
            .Then(Tween::Move(inner, slot.slot->Position(), MatchedMoveSeconds).Ease(Ease::InQuad))
            .OnComplete([this, &inner, target = slot.slot] {
                VibrationManager::Vibrate(HapticTypes::SoftImpact);
                inner.SetActive(false);
                // The flight took the candy away from its place in the case. It is put back while
                // hidden, so that ShowCase need only switch it on.
                Extensions::ResetLocalTransform(inner);
                OnCandySlotted(*target);
                if (++_arrivals == 2) Matched();
            });
    }
}

void CandyMatchLevelManager::Matched() {
    ClearAway(*_firstOpenedCandy);
    ClearAway(*_secondOpenedCandy).OnComplete([this] {
        SetInputs(true);
        _isMatching = false;
        _firstOpenedCandy = {};
        // The goal counts matches, not cases left: with a goal of three, a stage of five pairs
        // leaves four cases for PrepareStage to clear.
        if (++_matchedCounter >= StageMatchGoal) Start(PrepareStage());
    });
}

Tween CandyMatchLevelManager::ClearAway(CandyMatchCandy& candy) {
    candy.SetActiveInputs(false);
    SceneObject& object = candy.Object();
    Tween::TurnLocal(object, Axis::Up, 200, MatchedMoveSeconds);
    // Off the table it is gone for good, and takes no touch.
    return Tween::Move(object, _caseOutPos->Position(), MatchedMoveSeconds).Ease(Ease::InQuad).OnComplete([&object] {
        object.SetActive(false);
    });
}

void CandyMatchLevelManager::CaseClosed(CandyMatchCandy&) {
    // The test for 0 keeps the counter from going negative.
    if (_isShowTime || _openCounter == 0) return;
    --_openCounter;
    // When a lone first case shuts again, the next one opened counts as the first. During a match
    // the reference stays until Matched has cleared the pair away.
    if (!_isMatching) _firstOpenedCandy = {};
}

void CandyMatchLevelManager::SetInputs(bool active) {
    for (const auto& candy : _currentStage.candies) {
        // Cases already cleared away are inactive and are passed over, so that turning inputs on
        // does not give them back their touch.
        if (candy->Object().IsActive()) candy->SetActiveInputs(active);
    }
}

void CandyMatchLevelManager::FinishGame(bool isWon) {
    if (HasOutcome()) return;
    // Cancelling comes before the outcome, so that no candy still in flight can complete a match
    // and start another stage afterwards.
    CancelTween();
    _timer->Stop();
    _timer->RanOut.RemoveAll(this);
    VibrationManager::Vibrate(isWon ? HapticTypes::Success : HapticTypes::Failure);
    Finish(isWon);
}

void CandyMatchLevelManager::CancelTween() {
    _matchBox->CancelTween();
    for (const auto& candy : _currentStage.candies) candy->CancelTween();
    Tween::CancelAll(Object());
    StopRoutines();
}

}  // namespace CandyMatch
