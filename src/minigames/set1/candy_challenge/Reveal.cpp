/*
 * Starts the confetti, hides the objects it was given, and sends the shape up and back while it
 * turns once.
 */
#include "minigames/set1/candy_challenge/Reveal.h"

namespace CandyChallenge {

void Reveal::Play() {
    _confetti->Play();
    for (const auto& object : _hidden) object->SetActive(false);
    Tween::MoveLocalY(*_shape, 0.35f, 0.22f).Ease(Ease::OutQuad).PingPong(1);
    Tween::TurnLocal(*_shape, Axis::Up, 360, 0.5f).Ease(Ease::InOutCubic);
}

}  // namespace CandyChallenge
