#pragma once

#include "minigames/common/Game.h"
#include "minigames/set1/candy_challenge/Tuning.h"

namespace CandyChallenge {

/// How well a stop of the balance bar was timed, worst first.
NAMED_ENUM(BalanceColor, Red, Orange, Yellow, LightGreen, DarkGreen)

struct PredefineBalanceColorsSetup {
    Color Red, Orange, Yellow, LightGreen, DarkGreen;
};

/// The exact colours that the bar's gradients give its segments, and what each one means.
class PredefineBalanceColors final : public ComponentWith<PredefineBalanceColorsSetup> {
public:
    using ComponentWith::ComponentWith;
    using PredefineBalanceColorsSetup::DarkGreen;
    using PredefineBalanceColorsSetup::LightGreen;
    using PredefineBalanceColorsSetup::Orange;
    using PredefineBalanceColorsSetup::Red;
    using PredefineBalanceColorsSetup::Yellow;

    static Ref<PredefineBalanceColors>& Instance();

    /// A colour that is none of the five counts as dark green.
    BalanceColor ProcessColor(Color color) const;
    Color ColorOf(BalanceColor balance) const;

private:
    void OnFirstFrame() override { Instance() = *this; }
};

struct BarPieceSetup {
    CandyChallenge::BalanceColor BalanceColor =
        CandyChallenge::BalanceColor::Red;  ///< What the scene meant it to be; the colour shown decides.
    Ref<Model> _model;
    /// Called with each new colour, to give the segment a mark that says the same as its colour.
    std::function<void(Color)> _showMark;
};

/// One coloured segment of the bar.
class BarPieceBehaviour final : public ComponentWith<BarPieceSetup> {
public:
    using ComponentWith::ComponentWith;

    Model& MeshRenderer() const { return *_model; }
    Color GetColor() const { return _color; }
    void SetColor(Color color);

private:
    Color _color;
};

struct BarPowerColorizerSetup {
    std::vector<Ref<BarPieceBehaviour>> _barPieces;  ///< In order along the bar.
    std::vector<std::vector<Color>> _gradients;      ///< Each with a key for every segment from an end to the middle.
};

/// Colours the bar from a list of gradients, the next one after a good stop and the last after a poor one.
class BarPowerColorizer final : public ComponentWith<BarPowerColorizerSetup> {
public:
    using ComponentWith::ComponentWith;

    /// The gradient that the next colouring uses.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = std::clamp(index, 0, int(_gradients.size()) - 1); }

    void Iterate();
    void IterateMax();
    void Reset();
    void Colorize();

private:
    void OnFirstFrame() override { Iterate(); }

    int _index = 0;
};

struct ArrowIndicatorSetup {
    Ref<PredefineBalanceColors> _predefineBalanceColors;
};

/// The fixed pointer that the bar swings past. Its trigger tells the colour of each segment that enters it.
class ArrowIndicator final : public ComponentWith<ArrowIndicatorSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    Event<BalanceColor> OnArrowStop;
    bool Active = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

struct BalanceBarSetup {
    Ref<SceneObject> _pivot;
    Ref<SceneObject> _bar;
    float _speedFactor{};  ///< Seconds taken off each leg of the swing at every stop.
};

/// A bar that swings like a pendulum, leg after leg, until the player stops it.
class BalanceBarBehaviour final : public ComponentWith<BalanceBarSetup> {
public:
    using ComponentWith::ComponentWith;

    Action OnStop;
    float Speed = Tuning::FirstLegSeconds;  ///< Seconds a leg.

    void Play();
    void Deactivate();
    void Stop();
    void ResetRotate();
    void Rotator();
    void ScaleUp();
    void ScaleDown();
    void UpdateSpeed() { Speed -= _speedFactor; }
    void SetSpeedFactor(int layer) { _speedFactor = 1.75f / float(layer); }
    void ChangeSpeedFactorSign() { _speedFactor = -_speedFactor; }

private:
    void OnFirstFrame() override;

    bool _rotate = false;
    Vec3 _initialScale{1};
    Vec3 _initialPosition{0};
};

}  // namespace CandyChallenge
