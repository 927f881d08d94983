/*
 * Runs one level of a pairs game as a chain of callbacks around one routine. PrepareStage lays a
 * stage's cases on the table and shows their candies briefly; after that the cases' open and close
 * events reach CaseOpened and CaseClosed, which track the open cases and settle them. A pair goes
 * through Match, Matched and ClearAway, and the last pair needed starts PrepareStage again, which
 * wins the level once the stages run out. _isShowTime and _isMatching tell the two handlers when
 * an event is not a move to judge. FinishGame takes effect once and stops the rest.
 */
#include "minigames/set1/candy_match/Level.h"

namespace CandyMatch {
namespace {

constexpr float BoxChangeSeconds = 1.5f;
constexpr float TumbleHeight = 1.6f;

}  // namespace

void CandyMatchLevelManager::Init() {
    _timer->SetTimer(_timerValue);
    _timer->OnTimerCompleted.Add(this, &CandyMatchLevelManager::FinishGame);
}

void CandyMatchLevelManager::OnAfterCamera() {
    _matchBox->Init(initialCandies());
    Start(PrepareStage());
}

Routine CandyMatchLevelManager::PrepareStage() {
    if (_stageIndex >= int(_stages.size())) {
        FinishGame(true);
        co_return;
    }
    _isShowTime = true;
    // The index moves on as the stage is fetched, so from here it is 1 in the first stage and 2 in
    // the second. The first stage needs no box change, because OnAfterCamera has already set up
    // the box with its candies.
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
    // The old stage is replaced only now, since the loop above needed its list to find the
    // leftovers.
    _currentStage = stage;

    std::vector<Ref<CandyMatchCandy>> shuffled;
    for (std::size_t i = 0; i < stage.candies.size(); ++i) {
        shuffled.push_back(Extensions::PickRandomNoRepeat(stage.candies, _tempList));
    }
    _currentStage.candies = shuffled;
    for (std::size_t i = 0; i < shuffled.size(); ++i) ShowCase(*shuffled[i], *_candyPositions.at(i));
}

void CandyMatchLevelManager::ShowCase(CandyMatchCandy& candy, SceneObject& spot) {
    candy.InnerCandy().SetActive(true);
    candy.SetState(State::Close);
    candy.OnCaseOpened.RemoveAll(this);
    candy.OnCaseClosed.RemoveAll(this);
    candy.Object().SetActive(true);

    // It tumbles out of the box: over in a somersault, down onto its spot.
    SceneObject& shell = candy.Object().GetChild("Shell");
    // The shell moves inside the case object, so its arc adds to the slide below. The factor 4t(1
    // - t) is 0 at both ends and 1 halfway: at t = 0.25 the shell is 1.2 up, at 0.5 the full 1.6.
    // One whole turn leaves it the way it started.
    Tween::Value(shell, 0.0f, 1.0f, _candiesInitMoveTime, [&shell](float t) {
        shell.SetLocalPosition({0, TumbleHeight * 4 * t * (1 - t), 0});
        shell.SetLocalEuler({-360 * t, 0, 0});
    });
    Tween::Move(candy.Object(), spot.Position(), _candiesInitMoveTime).Ease(Ease::OutQuad).OnComplete([this, &candy] {
        candy.OpenCase(false);
        candy.OnCaseOpened.Add(this, &CandyMatchLevelManager::CaseOpened);
        candy.OnCaseClosed.Add(this, &CandyMatchLevelManager::CaseClosed);
    });
    // The delay counts from the start of the tumble, not its end: with the default times the case
    // is told to shut after 0.75 seconds and the show is over at 1.0. Both delays belong to
    // Object(), so CancelTween drops them when the level ends.
    Tween::After(Object(), _animLength + _showShapesTime, [this, &candy] {
        candy.CloseCase(true);
        Tween::After(Object(), _animLength, [this] {
            _timer->StartTimer();
            _isShowTime = false;
        });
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
        // The counter is not reset by hand: the closings bring it down through CaseClosed, which
        // also forgets the first case.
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
        Tween::After(Object(), _animLength * 2, [this] { SetInputs(true); });
        return;
    }
    // Set before either case closes, so that CaseClosed keeps _firstOpenedCandy, which Matched
    // still needs.
    _isMatching = true;
    const auto slot = std::ranges::find(_candySlots, _firstOpenedCandy->GetShape(), &CandySlots::shape);
    if (slot == _candySlots.end()) throw std::logic_error("no slot for a shape of this stage");
    Match(*slot);
}

void CandyMatchLevelManager::Match(const CandySlots& slot) {
    _arrivals = 0;
    for (CandyMatchCandy* candy : {_firstOpenedCandy.Get(), _secondOpenedCandy.Get()}) {
        SceneObject& inner = candy->InnerCandy();
        Tween::Move(inner, slot.highSpot->Position(), _matchedMoveTime)
            .Ease(Ease::OutQuad)
            .OnComplete([candy] { candy->CloseCase(false); })
            .Then(Tween::Move(inner, slot.slot->Position(), _matchedMoveTime).Ease(Ease::InQuad))
            .OnComplete([this, &inner, target = slot.slot] {
                VibrationManager::Vibrate(HapticTypes::SoftImpact);
                inner.SetActive(false);
                Extensions::ResetLocalTransform(inner);
                OnCandySlotted(*target);
                // Both candies fly to the same slot, so the pair is done only when the second one
                // lands.
                if (++_arrivals == 2) Matched();
            });
    }
}

void CandyMatchLevelManager::Matched() {
    ClearAway(*_firstOpenedCandy);
    // The two cases leave together and take equally long, so it is enough to follow the second.
    ClearAway(*_secondOpenedCandy).OnComplete([this] {
        SetInputs(true);
        _isMatching = false;
        _firstOpenedCandy = {};
        if (++_matchedCounter >= _stageMatchGoal) Start(PrepareStage());
    });
}

Tween CandyMatchLevelManager::ClearAway(CandyMatchCandy& candy) {
    candy.SetActiveInputs(false);
    SceneObject& object = candy.Object();
    Tween::TurnLocal(object, Axis::Up, 200, _matchedMoveTime);
    // Off the table it is gone for good, and takes no touch.
    return Tween::Move(object, _caseOutPos->Position(), _matchedMoveTime).Ease(Ease::InQuad).OnComplete([&object] {
        object.SetActive(false);
    });
}

void CandyMatchLevelManager::CaseClosed(CandyMatchCandy&) {
    if (_isShowTime || _openCounter == 0) return;
    --_openCounter;
    if (!_isMatching) _firstOpenedCandy = {};
}

void CandyMatchLevelManager::SetInputs(bool active) {
    for (const auto& candy : _currentStage.candies) {
        if (candy->Object().IsActive()) candy->SetActiveInputs(active);
    }
}

void CandyMatchLevelManager::FinishGame(bool isWon) {
    // The exchange hands back the old value, so a second call, such as time running out after a
    // win, does nothing.
    if (std::exchange(_finished, true)) return;
    CancelTween();
    _timer->StopTimer();
    _timer->OnTimerCompleted.Remove(this, &CandyMatchLevelManager::FinishGame);
    OnFinished(isWon);
}

void CandyMatchLevelManager::CancelTween() {
    _matchBox->CancelTween();
    for (const auto& candy : _currentStage.candies) candy->CancelTween();
    Tween::CancelAll(Object());
    StopRoutines();
}

}  // namespace CandyMatch
