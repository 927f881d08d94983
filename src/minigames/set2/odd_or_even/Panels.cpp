/*
 * Turns presses on the panels into calls to the game's rules, and shows what the rules decide on
 * the labels, the balloon and the score board. One flag, clickEnabled, gates every press: SetUI
 * opens it for a turn, an add or remove shuts it for the cool-down, and an accept or a guess shuts
 * it until the next SetUI. SetUI also picks the current panel, so it has to run before that panel
 * is closed or reopened.
 */
#include "minigames/set2/odd_or_even/Panels.h"

#include <charconv>

#include "art/Palette.h"
#include "art/Parts.h"
#include "minigames/set2/odd_or_even/Rules.h"
#include "minigames/set2/odd_or_even/Tuning.h"

namespace OddOrEven {
namespace {

// Reads the count back from the label, which holds the number on screen. from_chars leaves the
// value alone on failure, so an empty or wordy label counts as 0.
int Shown(const Label& label) {
    int value = 0;
    std::from_chars(label.text.data(), label.text.data() + label.text.size(), value);
    return value;
}

/// The change of a side's count in a turn, in the colours that the rules give a gain and a loss.
void Mark(Label& change, int shown, int next) {
    if (next == shown) return;
    const bool gained = shown < next;
    change.color = gained ? Palette::Green : Palette::Red;
    change.text = (gained ? "+" : "-") + std::to_string(std::abs(next - shown));
}

}  // namespace

void PanelButton::Show(bool shown) const {
    // An Enter still waiting from an earlier call could otherwise play after this Exit and bring
    // the button back.
    animator->ResetTrigger(ButtonKey::Enter);
    animator->SetTrigger(shown ? ButtonKey::Enter : ButtonKey::Exit);
    button->SetEnabled(shown);
}

// Only the look changes: the button stays enabled, so a press during the rest still arrives and
// can be answered with a shake.
void PanelButton::Rest(bool resting) const { button->Object().SetOpacity(resting ? Tuning::RestingOpacity : 1); }

void PanelButton::Refuse() const {
    SceneObject& face = button->Object();
    // A second press may come mid-shake. Without the reset the new shake would start from a tilted
    // face and leave it crooked.
    Tween::CancelAll(face);
    face.SetLocalEuler({});
    Tween::RotateZ(face, 9, 0.06f).PingPong(4);
}

void UIBase::Disable(bool fade) {
    if (!fade) {
        _content->SetActive(false);
        return;
    }
    SceneObject& content = *_content;
    Tween::Scale(content, 0, Tuning::PanelFadeSeconds).Ease(Ease::InOutQuad).OnComplete([&content] {
        content.SetActive(false);
    });
}

void UIBase::DisableAfter(float seconds) {
    // The timer belongs to the content, so Enable's CancelAll also drops it and a panel opened
    // again is not closed by an old delay.
    Tween::After(*_content, seconds, [this] { Disable(false); });
}

void UIBase::Enable() {
    // A shrink that is still running would go on to hide the panel just opened, and a finished one
    // has left the scale at 0.
    Tween::CancelAll(*_content);
    _content->SetLocalScale(1);
    _content->SetActive(true);
}

void PlayerUIBehaviour::Disable(bool) { UIBase::Disable(false); }

void PlayerUIBehaviour::SetAdd(bool isActive) { _addButton.Show(isActive); }

void PlayerUIBehaviour::SetRemove(bool isActive) {
    _removeButton.Show(isActive);
    _acceptButton.Show(isActive);
}

void PlayerUIBehaviour::Rest(bool resting) {
    for (const PanelButton* each : {&_addButton, &_removeButton, &_acceptButton}) each->Rest(resting);
}

void PlayerUIBehaviour::Refuse() {
    for (const PanelButton* each : {&_addButton, &_removeButton}) {
        if (each->Shown()) each->Refuse();
    }
}

void PlayerUIBehaviour::AddButtonClicked() {
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    _addButton.Clicked();
}

void PlayerUIBehaviour::RemoveButtonClicked() {
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    _removeButton.Clicked();
}

void PlayerUIBehaviour::AcceptButtonClicked() {
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    _acceptButton.Clicked();
    SetAdd(false);
    SetRemove(false);
}

void EnemyUIBehaviour::Disable(bool) { UIBase::Disable(false); }

void EnemyUIBehaviour::Enable() {
    UIBase::Enable();
    _evenButton.Show(true);
    _oddButton.Show(true);
}

void EnemyUIBehaviour::OddButtonClicked() {
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    _oddButton.Show(false);
}

void EnemyUIBehaviour::EvenButtonClicked() {
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    _evenButton.Show(false);
}

// The buddy's count comes first here, but second in SetTotalMarbleText and SayResult; both are
// plain ints, so the compiler won't notice a swap.
void UIBehaviour::Initialize(OddOrEven_Gameplay& gamePlay, int enemyCurrent, int playerCurrent) {
    _gameplay = gamePlay;
    playerMarbleText->text = std::to_string(playerCurrent);
    enemyMarbleText->text = std::to_string(enemyCurrent);
    _scoreBoardAnimator->Cued.Add(this, &UIBehaviour::OnScoreBoardCue);
}

void UIBehaviour::SetUI(Turn turn) {
    clickEnabled = true;
    if (turn == Turn::Player) {
        CloseEnemyBalloon();
        _enemyUI->Disable(false);
        _playerUI->Enable();
        _currentUI = *_playerUI;
        _playerUI->SetAdd(true);
    } else {
        _playerUI->Disable(false);
        _enemyUI->Enable();
        _currentUI = *_enemyUI;
    }
}

void UIBehaviour::EnemyGuess(Guess guess) { ShowEnemyBalloon(guess == Guess::Odd ? "ODD" : "EVEN"); }

void UIBehaviour::ShowEnemyBalloon(const std::string& text) {
    _enemySpeaks->text = text;
    // Closing shrank it to nothing: it speaks at its full size.
    SceneObject& balloon = _enemyBalloon->Object();
    balloon.SetLocalScale(1);
    balloon.SetActive(true);
    _enemyBalloon->SetTrigger(BalloonKey::Enter);
}

void UIBehaviour::CloseEnemyBalloon() {
    SceneObject& balloon = _enemyBalloon->Object();
    balloon.SetLocalScale(0);
    if (balloon.IsActiveInScene()) _enemyBalloon->SetTrigger(BalloonKey::Exit);
}

void UIBehaviour::Player_Add() {
    // A press during the cool-down gets a shake; one while the gate is shut for the turn gets
    // nothing.
    if (!clickEnabled) {
        if (_resting) _playerUI->Refuse();
        return;
    }
    ClickCoolDown();
    _playerUI->AddButtonClicked();
    _gameplay->Player_Add();
}

void UIBehaviour::Player_Remove() {
    if (!clickEnabled) {
        if (_resting) _playerUI->Refuse();
        return;
    }
    ClickCoolDown();
    _playerUI->RemoveButtonClicked();
    _gameplay->Player_Remove();
}

void UIBehaviour::Player_Accept() {
    // A hidden accept button takes no press, whatever reaches it.
    if (!clickEnabled || !_playerUI->AcceptShown()) return;
    _playerUI->AcceptButtonClicked();
    // SetUI can open the gate while a cool-down still runs. Its timer would set clickEnabled again
    // after the accept, so it is cancelled, and the dimming it would have lifted is lifted here.
    _coolDown.Cancel();
    _playerUI->Rest(_resting = false);
    clickEnabled = false;
    _gameplay->Player_Accept();
    // The hidden hand is what the player looks at now; what said to set one goes.
    _currentUI->DisableAfter(Tuning::PanelGoneSeconds);
}

void UIBehaviour::Enemy_Odd() {
    if (!clickEnabled) return;
    // Shut before the rules are called, so a second press can't guess again, and if they start a
    // new turn within the call, its SetUI has the last word.
    clickEnabled = false;
    _gameplay->Player_Odd();
    _enemyUI->OddButtonClicked();
    _currentUI->DisableAfter(Tuning::PanelGoneSeconds);
}

void UIBehaviour::Enemy_Even() {
    if (!clickEnabled) return;
    clickEnabled = false;
    _gameplay->Player_Even();
    _enemyUI->EvenButtonClicked();
    _currentUI->DisableAfter(Tuning::PanelGoneSeconds);
}

void UIBehaviour::ClickCoolDown() {
    clickEnabled = false;
    _coolDown.Cancel();
    _playerUI->Rest(_resting = true);
    _coolDown = Tween::After(Object(), Tuning::ClickCoolDownSeconds, [this] {
        clickEnabled = true;
        _playerUI->Rest(_resting = false);
    });
}

void UIBehaviour::ShowHandCount(int inHand) {
    _inHand->text = fmt::format("In your hand: {}", inHand);
    if (inHand > 0) Art::Squash(*_inHand->Object().Parent(), 0.2f);
}

void UIBehaviour::SayTurn(Turn turn, int hidden, bool guessedRight) {
    const std::string count = fmt::format("{}, {}", hidden, hidden % 2 != 0 ? "odd" : "even");
    _turnWords = turn == Turn::Player
                     ? fmt::format("You hid {}: buddy guessed {}", count, guessedRight ? "right" : "wrong")
                     : fmt::format("Buddy hid {}: you guessed {}", count, guessedRight ? "right" : "wrong");
    // Good means good for the player: the buddy's wrong guess at the player's hand, or the
    // player's right guess at the buddy's.
    const bool good = (turn == Turn::Player) != guessedRight;
    _reckoning->Say(_turnWords, good ? Palette::Mint : Palette::Cream, Tuning::ReckoningSeconds);
}

void UIBehaviour::SayResult(int player, int buddy) {
    const std::string end = player > buddy ? "you win!" : player == buddy ? "a tie is yours!" : "buddy wins";
    // Opens with the words SayTurn kept, so the last turn must be told first.
    _reckoning->Say(fmt::format("{}\nYou {}, buddy {}: {}", _turnWords, player, buddy, end),
                    player >= buddy ? Palette::Mint : Palette::Coral, std::nullopt);
}

void UIBehaviour::SetTotalMarbleText(int nextCountPlayer, int nextCountEnemy) {
    _nextCountPlayer = nextCountPlayer;
    _nextCountEnemy = nextCountEnemy;
    // The counters keep their old numbers until the cue, and the changes are reckoned from those:
    // a shown 10 and a next count of 7 give "-3" in red.
    Mark(*_playerAddText, Shown(*playerMarbleText), nextCountPlayer);
    Mark(*_enemyAddText, Shown(*enemyMarbleText), nextCountEnemy);
    _scoreBoardAnimator->SetTrigger(ScoreBoardKey::Show);
}

void UIBehaviour::SetTextNow() {
    playerMarbleText->text = std::to_string(_nextCountPlayer);
    enemyMarbleText->text = std::to_string(_nextCountEnemy);
}

// A cue need not be a string; only one that names SetTextNow writes the counts, and others are
// ignored.
void UIBehaviour::OnScoreBoardCue(const Cue& cue) {
    const auto* name = std::get_if<std::string>(&cue);
    if (name && ParseEnum<ScoreBoardCue>(*name) == ScoreBoardCue::SetTextNow) SetTextNow();
}

}  // namespace OddOrEven
