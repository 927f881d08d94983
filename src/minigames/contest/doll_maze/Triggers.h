#pragma once

#include "minigames/contest/doll_maze/Doll.h"

namespace DollMaze {

class Controller;

namespace Triggers {

struct DollTriggerSetup {
    Ref<DollMaze::Doll> _doll;
};

/// A volume through which one doll sees.
class DollTrigger final : public ComponentWith<DollTriggerSetup> {
public:
    using ComponentWith::ComponentWith;

    DollMaze::Doll& Doll() const { return *_doll; }
};

/// The finish volume.
class FinishTrigger final : public Component {};

struct PlayerTriggerSetup {
    Ref<Controller> _rules;
};

/// Tells the controller what the runner's volume has run into.
class PlayerTrigger final : public ComponentWith<PlayerTriggerSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Triggers

}  // namespace DollMaze
