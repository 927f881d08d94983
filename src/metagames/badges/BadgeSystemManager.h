#pragma once

#include "engine/Engine.h"

namespace Badge {
class BadgeUi;
}

/// Counts won mini-games toward a series of badges, and makes a finishing game wait while a new badge is shown.
class BadgeSystemManager final : public Component {
public:
    static constexpr std::string_view _prefKey = "__BADGE";

    void Initialize();
    /// Shows the bar as it stands, at every level's start.
    void SetOnLevelStart();
    /// Counts a win; true when it completes a badge, which the finish must then wait for.
    bool Rank_Control();
    /// Shows what the last win brought. `OnBadgeFinished` follows, at once when no badge plays.
    void Rank_Set();
    void OnBadgeClose() { OnBadgeFinished(); }

    /// Off by configuration, or with fewer than one point to a badge.
    static bool IsEnabled();
    static int Count() { return Store::GetInt(_prefKey); }

    Event<> OnBadgeFinished;

private:
    Ref<Badge::BadgeUi> _badgeUi;
    int _badgeMod = 1;
    int _badgeCount = 0;
    std::int64_t _totalRank = 0;
};
