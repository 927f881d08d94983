#pragma once

#include "minigames/set2/kendama/Zones.h"

namespace KendamaTime {

struct LooksSetup {
    std::vector<Ref<KendamaTimeBallBehaviour>> _balls;
    Ref<SceneObject> _cup;  ///< Squashes at a catch.
    Ref<KendamaTimeSnapActivator> _arming;
    Ref<Model> _ring;  ///< Glints as it arms a ball.
    Ref<AudioSource> _sound;
    ClipPtr _click;
    ClipPtr _thud;
    ClipPtr _ting;
};

/// How the level answers: a catch clicks, squashes the cup and puffs; a ball that is lost puffs where it falls; the
/// ring glints as it arms a ball.
class Looks final : public ComponentWith<LooksSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCreate() override;
    void Caught();
    void Missed(const KendamaTimeBallBehaviour& ball);
    void Glint();
};

}  // namespace KendamaTime
