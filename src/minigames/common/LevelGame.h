#pragma once

#include "minigames/common/Game.h"

class LevelGame;

/// What the rules of a level may set: the view they play in, where it is the level's own, and how long the ending of
/// `Finish` shows before the attempt ends.
struct LevelRulesSetup {
    Ref<Camera> _camera;  ///< None: the game's own.
    Ref<Canvas> _canvas;  ///< None: the game's own.
    float _winSeconds = 1;
    float _lossSeconds = 1;
};

/// The rules of one level of a game. They are told the level's index before the game shows and start play after;
/// they end the attempt once, with `Won` or `Lost`, and the pieces that end it reach them through their setups.
/// A game's rules are `ComponentWith<ItsSetup, LevelRules>`, added with its setup and then this one.
class LevelRules : public Component, protected LevelRulesSetup {
public:
    using Setup = LevelRulesSetup;

    explicit LevelRules(LevelRulesSetup setup = {}) : LevelRulesSetup(std::move(setup)) {}

    /// The moment of a win: the outcome stands from here, `Decided` fires and the touches go off. The host finishes
    /// the attempt once `ending` is over: play the level's last moment in it (a cheer, a burst, a glide), so that
    /// nothing waits outside it. No buzz comes with it: give the one the game's design names, where it names one.
    void Won(Routine ending);
    /// A win whose ending is a wait of `seconds` of real time.
    void Won(float seconds);
    /// The moment of a loss, as `Won`; once `ending` is over the host offers the second chance, or finishes the
    /// attempt in a game that has none.
    void Lost(Routine ending);
    /// A loss whose ending is a wait of `seconds` of the game's time.
    void Lost(float seconds);
    /// The moment of an end that is neither a win nor a loss to be played again, as a drawn game: the attempt
    /// finishes unwon after `seconds`, with no second chance.
    void Drew(float seconds);
    /// `Won` or `Lost` with the waits of the setup.
    void Finish(bool won) { won ? Won(_winSeconds) : Lost(_lossSeconds); }
    /// Once an outcome is given, the attempt's end is on its way: pieces stop reporting.
    bool HasOutcome() const { return _outcome.has_value(); }

    /// Once, with whether the level was won, when the rules give their outcome.
    Event<bool> Decided;

    Camera* OwnCamera() const { return _camera.Get(); }
    Canvas* OwnCanvas() const { return _canvas.Get(); }

protected:
    /// Choose or build the level here: the game's object is still switched off.
    virtual void Prepare(int /*levelIndex*/) {}
    /// Start play here.
    virtual void Begin() = 0;
    /// The game is going: let go of what lies outside it.
    virtual void End() {}

    LevelGame& Game() const { return *_game; }

private:
    friend class LevelGame;

    /// Whether this call gives the level its outcome.
    bool Decide(bool won);

    Ref<LevelGame> _game;
    std::optional<bool> _outcome;
};

struct LevelGameSetup {
    /// One a level, built for the index when the attempt begins; past the end of the list they start over.
    std::vector<Template<LevelRules>> _levels;
    /// Or rules that stand in the scene and make their level from the index.
    Ref<LevelRules> _rules;
};

/// The manager of a game made of levels: it gives the rules their level, hands the host their camera and canvas and
/// waits for their outcome. A game needs no manager of its own; where its rules name one, it is a `using` of this.
class LevelGame final : public MiniGameWith<LevelGameSetup> {
public:
    using ComponentWith::ComponentWith;

    Camera& MiniGameCamera() const override;
    Canvas& MiniGameCanvas() const override;

    /// The rules of this attempt's level.
    LevelRules& Rules() const { return *_rules; }
    /// The light that the game is drawn in: rules whose levels light the scene each in their own way set it in
    /// `Prepare`.
    RenderSettings& Render() { return _render; }

private:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
};
