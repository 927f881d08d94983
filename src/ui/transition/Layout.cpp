#include "ui/transition/Layout.h"

#include "art/Effects.h"
#include "ui/transition/TransitionParticleUI.h"

namespace UI::Transition {
namespace {

ImageEmitter& BuildParticles(SceneObject& canvas, TransitionParticleTypes type) {
    SceneObject& transition = AddRect(canvas, NameOf(type));
    transition.SetActive(false);
    auto& confetti = Art::AddScreenConfetti(transition, "Confetti", {.position = {0, 150}, .size = {500, 100}});
    transition.Add<MinigameTransitionParticleUI>(MinigameTransitionSetup{confetti}, type);
    return confetti;
}

}  // namespace

void BuildTransitions(SceneObject& canvas) {
    BuildParticles(canvas, TransitionParticleTypes::PrimarySetParticles);
    BuildParticles(canvas, TransitionParticleTypes::SecondarySetParticles).Rules().colors = {
        Palette::Mint, Palette::Sky, Palette::White};
}

}  // namespace UI::Transition
