/*
 * Creates the screen transitions: two showers of confetti and one fade. Each is an object named
 * after its type, switched off until it is opened, with a component that runs it.
 */
#include "ui/transition/Layout.h"

#include "art/Effects.h"
#include "art/Widgets.h"
#include "ui/transition/TransitionParticleUI.h"
#include "ui/transition/TweenTransitionUI.h"

namespace UI::Transition {
namespace {

ImageEmitter& BuildParticles(SceneObject& canvas, TransitionParticleTypes type) {
    SceneObject& transition = AddRect(canvas, NameOf(type));
    // The emitter plays when it is switched on, so the object is switched off before the emitter
    // is added below it.
    transition.SetActive(false);
    auto& confetti = Art::AddScreenConfetti(transition, "Confetti", {.position = {0, 150}, .size = {500, 100}});
    transition.Add<MinigameTransitionParticleUI>(MinigameTransitionSetup{confetti}, type);
    // The emitter is returned so that the caller can adjust its rules. The secondary transition
    // uses this to change its colours, while the primary one keeps the defaults.
    return confetti;
}

/// A dusk over the whole screen, darker at the top.
void BuildFade(SceneObject& canvas) {
    const TexturePtr dusk = Sketch::Shared("Dusk", 64, [](Sketch& sketch) {
        sketch.Shade(Figure::Box({}, Vec2{2}), Mix(Palette::Ink, Palette::Plum, 0.3f), Palette::Plum);
    });
    Image& image = Art::AddImage(canvas, NameOf(TransitionParticleTypes::AlphaTransition), dusk, Place::Fill());
    // It starts fully transparent. The transition later changes only the opacity, so the rest of
    // the colour set here is what it shows.
    image.color = image.color.WithAlpha(0);
    image.Object().SetActive(false);
    image.Object().Add<AlphaTweenTransitionUI>(AlphaTweenTransitionSetup{image},
                                               TransitionParticleTypes::AlphaTransition);
}

}  // namespace

void BuildTransitions(SceneObject& canvas) {
    BuildParticles(canvas, TransitionParticleTypes::PrimarySetParticles);
    BuildParticles(canvas, TransitionParticleTypes::SecondarySetParticles).Rules().colors = {
        Palette::Mint, Palette::Sky, Palette::White};
    BuildFade(canvas);
}

}  // namespace UI::Transition
