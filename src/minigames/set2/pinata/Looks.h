#pragma once

#include "art/Peg.h"
#include "minigames/set2/pinata/Rules.h"

namespace Pinata {

struct RopeSetup {
    Ref<SceneObject> _hook;    ///< Where the rope is tied above.
    Ref<SceneObject> _knot;    ///< Where it is tied to the pinata.
    Ref<SceneObject> _strand;  ///< A rope one metre long along y, stretched between the two.
};

/// The pinata's rope, drawn from the hook to the pinata wherever it swings.
class Rope final : public ComponentWith<RopeSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnAfterFrame() override;
};

struct BurstSetup {
    Ref<PinataLevelManager> _rules;
    Ref<PinataTimer> _timer;
    Ref<SceneObject> _pinata;  ///< Hidden at the burst.
    Ref<SceneObject> _sweets;  ///< Thrown out of it at the burst.
    Ref<SceneObject> _confetti;
    std::vector<Ref<Art::Peg>> _kids;  ///< Watching: they cheer a burst and sulk at a loss.
    Ref<SceneObject> _tooTough;        ///< Said when the bar fills.
    Ref<SceneObject> _timeUp;          ///< Said when the count runs out.
};

/// How a pinata's level ends: it bursts into sweets, or the ribbon says why it held.
class Burst final : public ComponentWith<BurstSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFirstFrame() override { _rules->OnFinished.Add(this, &Burst::Finished); }
    void Finished(bool won);
};

}  // namespace Pinata
