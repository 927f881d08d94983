#pragma once

#include "minigames/common/Game.h"

namespace DollMaze {

/// Calls back each time its object is switched on: for what a change of state sets off.
class OnShow final : public Component {
public:
    explicit OnShow(std::function<void()> call) : _call(std::move(call)) {}

private:
    void OnEnable() override;

    std::function<void()> _call;
};

/// Bursts its confetti when the runner reaches the finish.
class Cheers final : public Component, public ContactReceiver {
public:
    explicit Cheers(std::vector<Ref<Emitter>> confetti) : _confetti(std::move(confetti)) {}

private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<Emitter>> _confetti;
    bool _done = false;
};

}  // namespace DollMaze
