#pragma once

#include "engine/Engine.h"

/// PROVISIONAL: no badge is ever due until the meta-games stand.
class BadgeSystemManager final : public Component {
public:
    void Initialize() {}
    void SetOnLevelStart() {}
    bool Rank_Control() { return false; }
    void Rank_Set() { OnBadgeFinished(); }

    Event<> OnBadgeFinished;
};
