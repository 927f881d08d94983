#pragma once

#include "engine/Engine.h"

/// PROVISIONAL: there are no keys until the meta-games stand.
class RewardedKeysManager final : public Component {
public:
    void Initialize() {}
    static void CheckKeysAndDo(const Action& callback) { callback(); }
};
