#pragma once

#include "engine/Engine.h"

namespace Badge {

/// One point of the progress bar.
struct BarPoint {
    Ref<Animator> _pointAnimator;  ///< "Open" and "Idle".
    Ref<SceneObject> _tick;

    void SetEmpty();
    void SetTick();
    void AnimTick();
};

struct BadgeBarSetup {
    Ref<SceneObject> _barParent;
    Ref<SceneObject> _badgeBarPointRect;  ///< Where the badge in progress sits.
    std::vector<BarPoint> _barPoints;
};

/// A bar of five or of eight points.
class BadgeBar final : public ComponentWith<BadgeBarSetup> {
public:
    using ComponentWith::ComponentWith;

    SceneObject& BarParent() const { return *_barParent; }
    SceneObject& BadgeBarPointRect() const { return *_badgeBarPointRect; }
    std::vector<BarPoint>& BarPoints() { return _barPoints; }
};

struct BadgeBarPointSetup {
    Ref<Animator> _badgeAnimator;
};

/// A badge's icon on the bar.
class BadgeBarPoint final : public ComponentWith<BadgeBarPointSetup> {
public:
    using ComponentWith::ComponentWith;

    void SetTick() {
        if (_badgeAnimator) _badgeAnimator->SetTrigger("Open");
    }
};

struct BadgeOpeningSetup {
    Ref<Animator> _animator;  ///< Its cue "Closed" ends the opening.
};

/// The show of a new badge, over everything.
class BadgeOpening final : public ComponentWith<BadgeOpeningSetup>, public CueReceiver {
public:
    using ComponentWith::ComponentWith;

    void OnCloseAnimEnd();

private:
    void OnCue(const Cue& cue) override;
};

struct BadgeUiSetup {
    std::vector<Ref<BadgeBarPoint>> _badgeBarPoints;
    std::vector<Ref<BadgeOpening>> _badgeOpenings;
    Template<BadgeBar> _badgeBar5;
    Template<BadgeBar> _badgeBar8;
};

/// The badge bar in the HUD and the openings of the series.
class BadgeUi final : public ComponentWith<BadgeUiSetup> {
public:
    using ComponentWith::ComponentWith;

    void SetBadgeMod(int value);
    int BadgeOpeningCount() const { return int(_badgeOpenings.size()); }
    /// Ticks `barMod` points of the bar, with the icon of `badge`.
    void Bar_Open(int barMod, int badge);
    void Bar_Close();
    void BadgeOpening(int badge);
    void CloseAllModBars();
    void SetBadgeMod_5() { SetBadgeMod(5); }
    void SetBadgeMod_8() { SetBadgeMod(8); }

private:
    Ref<BadgeBar> _currentBadgeBar;
    int _badgeMod = 8;
};

}  // namespace Badge
