#pragma once

#include "minigames/common/Callout.h"
#include "minigames/set2/odd_or_even/Sides.h"

namespace OddOrEven {

/// The states of a panel's buttons.
NAMED_ENUM(ButtonKey, Hidden, Enter, Exit, Clicked)
/// The states of the buddy's speech balloon.
NAMED_ENUM(BalloonKey, Closed, Enter, Exit)
/// The score board's states, and its cue to write the new counts.
NAMED_ENUM(ScoreBoardKey, Waiting, Show)
NAMED_ENUM(ScoreBoardCue, SetTextNow)

/// A button of a panel, which takes presses only while it is shown.
struct PanelButton {
    Ref<Animator> animator;
    Ref<Button> button;

    void Show(bool shown) const;
    bool Shown() const { return button->IsEnabled(); }
    void Clicked() const { animator->SetTrigger(ButtonKey::Clicked); }
    /// Dimmed while it takes no press, though it is shown.
    void Rest(bool resting) const;
    /// A shake, for a press that came while it rested.
    void Refuse() const;
};

struct UIBaseSetup {
    Ref<SceneObject> _content;
};

/// A panel that opens and closes.
class UIBase : public ComponentWith<UIBaseSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Hidden at once, or shrunk away first.
    virtual void Disable(bool fade);
    virtual void Enable();
    /// Hidden once its buttons have gone, unless it is opened again first.
    void DisableAfter(float seconds);
};

struct PlayerUISetup {
    PanelButton _addButton;
    PanelButton _removeButton;
    PanelButton _acceptButton;
};

/// Add, remove and accept: how the player sets a hand.
class PlayerUIBehaviour final : public ComponentWith<PlayerUISetup, UIBase> {
public:
    using ComponentWith::ComponentWith;

    void Disable(bool fade) override;
    void SetAdd(bool isActive);
    /// The accept button comes and goes with the remove button: an empty hand can't be accepted.
    void SetRemove(bool isActive);
    void AddButtonClicked();
    void RemoveButtonClicked();
    void AcceptButtonClicked();

    /// The add and remove buttons rest after a press, and shake at a press that comes too soon.
    void Rest(bool resting);
    void Refuse();

    bool AddShown() const { return _addButton.Shown(); }
    bool RemoveShown() const { return _removeButton.Shown(); }
    bool AcceptShown() const { return _acceptButton.Shown(); }
};

struct EnemyUISetup {
    PanelButton _evenButton;
    PanelButton _oddButton;
};

/// Odd and even: the player's guess of the buddy's hand.
class EnemyUIBehaviour final : public ComponentWith<EnemyUISetup, UIBase> {
public:
    using ComponentWith::ComponentWith;

    void Disable(bool fade) override;
    void Enable() override;
    void OddButtonClicked();
    void EvenButtonClicked();
};

struct UISetup {
    Ref<EnemyUIBehaviour> _enemyUI;
    Ref<PlayerUIBehaviour> _playerUI;
    Ref<Animator> _enemyBalloon;
    Ref<Label> _enemySpeaks;
    Ref<Label> playerMarbleText;
    Ref<Label> enemyMarbleText;
    Ref<Label> _playerAddText;
    Ref<Label> _enemyAddText;
    Ref<Animator> _scoreBoardAnimator;
    Ref<Label> _inHand;       ///< How many marbles the player's hand holds.
    Ref<Callout> _reckoning;  ///< How each turn, and the game, was reckoned.
};

/// The screen side of the game: the panels, whose clicks reach the rules only through here and not faster than the
/// cool-down, the buddy's balloon, the two counters and the score board.
class UIBehaviour final : public ComponentWith<UISetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(OddOrEven_Gameplay& gamePlay, int enemyCurrent, int playerCurrent);
    void SetUI(Turn turn);
    void EnemyGuess(Guess guess);
    void ShowEnemyBalloon(const std::string& text);
    void CloseEnemyBalloon();
    void SetAddButton(bool isActive) { _playerUI->SetAdd(isActive); }
    void SetRemoveButton(bool isActive) { _playerUI->SetRemove(isActive); }

    // The buttons' clicks.
    void Player_Add();
    void Player_Remove();
    void Player_Accept();
    void Enemy_Odd();
    void Enemy_Even();

    void CloseUI(bool fade) { _currentUI->Disable(fade); }
    void OpenAgainCurrentUI() { _currentUI->Enable(); }

    void SetTotalMarbleText(int nextCountPlayer, int nextCountEnemy);
    void SetTextNow();

    void ShowHandCount(int inHand);
    /// Whose hand was guessed, how many it hid, and whether the guess was right.
    void SayTurn(Turn turn, int hidden, bool guessedRight);
    /// The sacks after the last turn, and what they mean: a tie is the player's.
    void SayResult(int player, int buddy);

    bool ClickEnabled() const { return clickEnabled; }

private:
    void ClickCoolDown();
    void OnScoreBoardCue(const Cue& cue);

    Ref<UIBase> _currentUI;
    Ref<OddOrEven_Gameplay> _gameplay;
    bool clickEnabled = false;
    int _nextCountPlayer = 0;
    int _nextCountEnemy = 0;
    std::string _turnWords;
    bool _resting = false;  ///< The hand's buttons wait out the cool-down.
    TweenWrapper _coolDown;
};

}  // namespace OddOrEven
