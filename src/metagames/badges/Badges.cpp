/*
 * Keeps the number of won games in the store and turns it into badges: every _badgeMod wins
 * complete one, up to the number of openings the UI has. Initialize must come first, since it sets
 * the divisor and the limit. At a win, Rank_Control raises the count, and Rank_Set then reads it
 * to show either the bar or an opening. Both ways lead to OnBadgeFinished, for an opening when its
 * "Closed" cue comes back through OnBadgeClose.
 */
#include <limits>

#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/SoundManager.h"
#include "metagames/badges/BadgeSystemManager.h"
#include "metagames/badges/BadgeUi.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "ui/UIManager.h"

namespace {

/// The points of the bar that show `points` of `mod`: all of them on a bar of that size, else in proportion.
int PointsShown(int points, int mod, int barSize) {
    // With 7 of 10 points on a bar of 5, 7 * 5 / 10 rounds down to 3, so the bar is never full
    // before the badge is. The product is taken in 64 bits because a large mod could overflow an
    // int.
    return mod <= barSize ? points : int(std::int64_t{points} * barSize / mod);
}

}  // namespace

void BadgeSystemManager::Initialize() {
    if (!Store::Has(_prefKey)) Store::SetInt(_prefKey, 0);
    _badgeUi = GameManager::UIManager().Object().FindInChildren<Badge::BadgeUi>();
    // Held at 1 or more, because Rank_Set divides by it even while badges are switched off.
    _badgeMod = std::max(GameConfig::BadgeMod(), 1);
    if (_badgeUi) _badgeUi->SetBadgeMod(_badgeMod);
    _badgeCount = _badgeUi ? _badgeUi->BadgeOpeningCount() : 0;
    _totalRank = std::int64_t{_badgeCount} * _badgeMod;  // A remote mod may be as large as an int goes.
}

bool BadgeSystemManager::IsEnabled() { return GameConfig::BadgeSystemEnabled() && GameConfig::BadgeMod() >= 1; }

bool BadgeSystemManager::Rank_Control() {
    if (!IsEnabled()) return false;
    const int n = Count();
    // The count may pass the limit by one and then stays: with 8 badges of 5 wins, win 41 is still
    // stored and win 42 is not. Being past the limit keeps Rank_Set from showing the last badge
    // again.
    if (n > _totalRank || n == std::numeric_limits<int>::max()) return false;
    Store::SetInt(_prefKey, n + 1);
    return (n + 1) % _badgeMod == 0;
}

void BadgeSystemManager::Rank_Set() {
    const int n = Count();
    // With 5 wins to a badge, a count of 7 gives badge 1 and 2 points; a count of 10 gives badge 2
    // and 0 points, which means a badge just completed.
    const int badge = n / _badgeMod;
    const int points = n - badge * _badgeMod;
    const bool plays = IsEnabled() && _badgeUi && n <= _totalRank && points == 0 && n > 0;
    if (!plays) {
        if (IsEnabled() && _badgeUi && n <= _totalRank) _badgeUi->Bar_Open(points, badge);
        return OnBadgeFinished();
    }
    _badgeUi->BadgeOpening(badge);
    SoundManager::PlayOneShot(SoundTypes::LevelCompleted);
    const auto& session = Managers::LevelManager::Session();
    QK_AnalyticsUtility::SendEventWithParameters(
        "GD_CollectBadge",
        {{"LevelIndex", session.CurrentLevelIndex}, {"LevelTag", NameOf(session.CurrentLevelID)}, {"BadgeID", badge}},
        true, true);
}

void BadgeSystemManager::SetOnLevelStart() {
    if (!IsEnabled() || !_badgeUi) return;
    const int n = Count();
    if (n >= _totalRank) return _badgeUi->Bar_Close();
    _badgeUi->Bar_Open(n % _badgeMod, n / _badgeMod);
}

namespace Badge {

void BarPoint::SetEmpty() {
    _pointAnimator->SetTrigger("Idle");
    _tick->SetActive(false);
}

void BarPoint::SetTick() { _tick->SetActive(true); }

void BarPoint::AnimTick() {
    _tick->SetActive(true);
    _pointAnimator->SetTrigger("Open");
}

void BadgeOpening::OnCue(const Cue& cue) {
    if (const auto* name = std::get_if<std::string>(&cue); name && *name == "Closed") OnCloseAnimEnd();
}

void BadgeOpening::OnCloseAnimEnd() {
    if (GameManager::Initialized()) GameManager::BadgeSystemManager().OnBadgeClose();
    Object().SetActive(false);
}

void BadgeUi::CloseAllModBars() {
    if (_currentBadgeBar) _currentBadgeBar->Object().Destroy();
    _currentBadgeBar = nullptr;
}

void BadgeUi::SetBadgeMod(int value) {
    CloseAllModBars();
    _badgeMod = value;
    BadgeBar& bar = Object().Instantiate(value == 8 ? _badgeBar8 : _badgeBar5);
    for (const auto& icon : _badgeBarPoints) {
        icon->Object().SetParent(bar.BadgeBarPointRect(), Keep::LocalPose);
        icon->Object().SetLocalPosition({});
    }
    _currentBadgeBar = bar;
    bar.Object().SetActive(true);
}

void BadgeUi::Bar_Open(int barMod, int badge) {
    for (const auto& icon : _badgeBarPoints) icon->Object().SetActive(false);
    // Here the number is the index of the badge in progress, counted from 0; past the last icon
    // none is shown.
    if (std::size_t(badge) < _badgeBarPoints.size()) _badgeBarPoints[std::size_t(badge)]->Object().SetActive(true);
    auto& points = _currentBadgeBar->BarPoints();
    for (BarPoint& point : points) point.SetEmpty();
    const int shown = std::min(PointsShown(barMod, _badgeMod, int(points.size())), int(points.size()));
    for (int i = 0; i < shown; ++i) points[std::size_t(i)].AnimTick();
    _currentBadgeBar->BarParent().SetActive(true);
}

void BadgeUi::Bar_Close() {
    if (_currentBadgeBar) _currentBadgeBar->BarParent().SetActive(false);
    for (const auto& icon : _badgeBarPoints) icon->Object().SetActive(false);
    for (const auto& opening : _badgeOpenings) opening->Object().SetActive(false);
}

void BadgeUi::BadgeOpening(int badge) {
    // Here the number counts completed badges from 1, so badge 2 uses index 1. A 0 would wrap to a
    // huge index and match nothing.
    const auto index = std::size_t(badge - 1);
    if (index < _badgeBarPoints.size()) _badgeBarPoints[index]->SetTick();
    if (index < _badgeOpenings.size()) {
        _badgeOpenings[index]->Object().SetActive(true);
    } else if (GameManager::Initialized()) {
        // With no opening to play, no "Closed" cue will come, so the end is reported here;
        // otherwise the finish would go on waiting.
        GameManager::BadgeSystemManager().OnBadgeClose();
    }
}

}  // namespace Badge
