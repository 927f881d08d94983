#pragma once

#include "minigames/common/Game.h"

namespace SimonSays {

struct FallAwaySetup {
    Ref<Animator> _doors;  ///< Opens on `Trapdoor::Open`.
    float _below = 0;      ///< Of the object's own height: where the doors open.
};

/// Opens a section's floor as trapdoors once the section has gone down this far, so that what is left is a hole.
class FallAway final : public ComponentWith<FallAwaySetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFrame() override;

    bool _open = false;
};

struct SplashesSetup {
    std::vector<Ref<SceneObject>> _fallers;  ///< Each with its peg, which goes into the water.
    float _below = 0;                        ///< The height under which a faller is in the water.
    float _surface = 0;                      ///< The water's height, where the splash is thrown up.
    float _size{};                           ///< Of the splash.
    float _afloat = 1;                       ///< How deep a peg floats, from its feet to the surface.
};

/// Throws up a splash where each toy drops into the water, once each, and keeps its peg bobbing there, waist deep.
class Splashes final : public ComponentWith<SplashesSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFrame() override;

    struct Floater {
        Ref<SceneObject> peg;
        float seconds = 0;
    };
    std::vector<Floater> _floaters;
};

}  // namespace SimonSays
