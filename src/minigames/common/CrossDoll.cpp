/*
 * Drives a doll that stands up, frets, turns cross if left alone and goes away, or is bonked
 * first. The animator's clips keep the time: cues placed in the `Up` clip come back to `OnCue`,
 * which changes her mood and raises `GotCross`. `_cross` remembers the turn until she stands up
 * again or is reset.
 */
#include "minigames/common/CrossDoll.h"

namespace {

/// Stamps from foot to foot with her arms up and her head shaking, for as long as she is cross.
Clip CrossClip() {
    // Every track starts and ends on the same value, so the 0.48 s loop has no jump.
    return Clip{}
        .On("Body")
        .Y({{0, 0}, {0.12f, 0.25f}, {0.24f, 0}})
        .Roll({{0, 0}, {0.12f, 6}, {0.24f, 0}, {0.36f, -6}, {0.48f, 0}})
        .On("Body/Head")
        .Yaw({{0, 0}, {0.12f, -18}, {0.36f, 18}, {0.48f, 0}})
        .On("Body/ArmL")
        .Roll({{0, -40}, {0.24f, -120}, {0.48f, -40}})
        .On("Body/ArmR")
        .Roll({{0, 40}, {0.24f, 120}, {0.48f, 40}})
        .Loop();
}

/// Squashed flat by the blow, with her head spinning.
Clip BonkClip() {
    return Clip{}
        .On("Body")
        .ScaleY({{0, 1}, {0.06f, 0.55f}, {0.25f, 1.1f}, {0.35f, 1}})
        .ScaleX({{0, 1}, {0.06f, 1.3f}, {0.25f, 0.95f}, {0.35f, 1}})
        .On("Body/Head")
        .Yaw({{0, 0}, {0.45f, 360}});
}

}  // namespace

void CrossDoll::OnCreate() { _animator->Cued.Add(this, &CrossDoll::OnCue); }

void CrossDoll::StandUp() {
    _cross = false;
    _keeper->SetMood(Art::Mood::Smile);
    _animator->SetTrigger(CrossDollKey::Up);
}

void CrossDoll::Bonk() {
    // The animator goes on from `Bonked` to `Away` by itself, without `GoAway`, so she stays dizzy
    // as she leaves.
    _keeper->SetMood(Art::Mood::Dizzy);
    _animator->SetTrigger(CrossDollKey::Bonked);
}

void CrossDoll::GoAway() {
    _keeper->SetMood(_cross ? Art::Mood::Cross : Art::Mood::Smile);
    _animator->SetTrigger(CrossDollKey::Away);
}

void CrossDoll::Reset() {
    _cross = false;
    _keeper->SetMood(Art::Mood::Smile);
    // Goes straight to the state, where the other methods set a trigger.
    _animator->Play(CrossDollKey::Waiting);
}

void CrossDoll::OnCue(const Cue& cue) {
    const auto* name = std::get_if<std::string>(&cue);
    // Cues count only while she is in `Up`, so one that comes after a bonk cannot turn her cross.
    if (!name || !_animator->IsIn(CrossDollKey::Up)) return;
    if (*name == NameOf(CrossDollCue::Fret)) {
        _keeper->SetMood(Art::Mood::Worry);
    } else if (*name == NameOf(CrossDollCue::TurnCross) && !_cross) {
        _cross = true;
        _keeper->SetMood(Art::Mood::Cross);
        _animator->SetTrigger(CrossDollKey::Cross);
        // Raised last, so that listeners find her flag and mood already changed and can act on her
        // at once.
        GotCross();
    }
}

CrossDoll& AddCrossDoll(SceneObject& parent, std::string name, const Pose& pose, const CrossDollClips& clips) {
    Art::Keeper& keeper = Art::AddKeeper(parent, std::move(name), pose);
    SceneObject& doll = keeper.Object();
    constexpr float Girth = 0.9f;
    // The centre is lifted by half her height because her origin is at her feet.
    doll.Add<Collider>(
        {.volume = Volume::Capsule(Girth, Art::Keeper::Height), .centre = {0, Art::Keeper::Height / 2, 0}});
    // A copy, as the caller's clips are const and the cues must be added. If `crossAt` is shorter
    // than `FretSeconds`, the difference is negative and she frets from 0.
    Clip up = clips.up;
    up.At(std::max(clips.crossAt - CrossDoll::FretSeconds, 0.0f), NameOf(CrossDollCue::Fret))
        .At(clips.crossAt, NameOf(CrossDollCue::TurnCross));
    auto& animator = doll.Add<Animator>();
    animator.StartIn(CrossDollKey::Waiting, clips.waiting, {.fade = 0})
        .OnTrigger(CrossDollKey::Up, up, clips.upOptions)
        .OnTrigger(CrossDollKey::Cross, CrossClip(), {.fade = 0.05f})
        .OnTrigger(CrossDollKey::Bonked, BonkClip(), {.next = NameOf(CrossDollKey::Away), .fade = 0.02f})
        .OnTrigger(CrossDollKey::Away, clips.away, {.next = NameOf(CrossDollKey::Waiting), .fade = 0.1f});
    return doll.Add<CrossDoll>({._keeper = keeper, ._animator = animator});
}
