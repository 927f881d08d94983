/*
 * Plays sounds on a pool of audio sources that Initialize creates. The static entry points ask
 * Playing() for a usable manager, let PickMostAvailableSource choose and set up a source, and then
 * start it, with a fade if wanted. A source remembers its latest sound, which is how later calls
 * to stop or adjust a sound find it. Repeated sounds run as a coroutine that marks its source as
 * taken and shares its clock and running flag with the manager, so one sequence runs at a time.
 */
#include "framework/managers/SoundManager.h"

#include "framework/managers/GameDataManager.h"

namespace {

constexpr float FadeInSeconds = 0.25f;
constexpr float FadeToVolume = 0.75f;
/// A fade out starts here and not at the present volume.
constexpr float FadeOutFrom = 0.6f;

}  // namespace

void _AudioSource::FadeVolume(float from, float to, float seconds, Action then) {
    // The start volume is set at once, so that the sound isn't heard at its old level before the
    // tween's first step. The step holds its own reference to the source and tests it, as the
    // source may go before the fade ends.
    source->volume = from;
    _fade = Tween::Value(source->Object(), from, to, seconds, [source = source](float volume) {
                if (source) source->volume = volume;
            }).OnComplete(std::move(then));
}

void _AudioSource::Play(bool fadein, float fadeDuration, float ToFadeValue, bool randomPitch) {
    // An earlier fade would keep writing the volume, and a fade out would end by resetting the
    // source under the new sound.
    _fade.Cancel();
    // Replaces the pitch that the source was set up with; it doesn't scale it.
    if (randomPitch) source->pitch = Chance().Range(0.8f, 1.2f);
    if (fadein) FadeVolume(0, ToFadeValue, fadeDuration);
    source->Play();
}

void _AudioSource::PlayOneShot(ClipPtr clip, bool fadein, float fadeDuration, float ToFadeValue) {
    _fade.Cancel();
    if (fadein) FadeVolume(0, ToFadeValue, fadeDuration);
    source->PlayOneShot(std::move(clip));
}

void _AudioSource::Stop(bool fadeout, float fadeDuration) {
    _fade.Cancel();
    if (!fadeout) return Reset();
    // The clip and loop stay until the fade ends, so the source still counts as playing while it
    // fades.
    FadeVolume(FadeOutFrom, 0, fadeDuration, [this] { Reset(); });
}

// Leaves the volume, `currentSound` and `IsPlayingSequence` alone; PickMostAvailableSource sets
// the first two after calling this.
void _AudioSource::Reset() {
    source->loop = false;
    source->clip = nullptr;
    source->pitch = 1;
    source->Stop();
}

SoundManager::~SoundManager() = default;

void SoundManager::Initialize(const SoundManagerSoundsList& list) {
    *_instance = this;
    // Stops at the shorter of the two lists: surplus clips are ignored, and a sound without a clip
    // stays out of the map.
    for (std::size_t i = 0; i < list.AudioClips.size() && i < NamesOf<SoundTypes>().size(); ++i) {
        AudioClips[SoundTypes(i)] = list.AudioClips[i];
    }
    for (int i = 0; i < maxSoundPlaySimultaneously; ++i) {
        auto& source = Object().Add<AudioSource>({.volume = _defaultMasterVolume, .priority = i});
        sourceList.push_back(std::make_unique<_AudioSource>(source));
    }
    currentSource = sourceList.empty() ? nullptr : sourceList.front().get();
}

bool SoundManager::soundEnabled() const { return Managers::GameDataManager::IsSoundEnabled(); }

// Tries in turn an idle source outside a sequence, one whose latest sound is this type, any source
// outside a sequence, and at last the first of the pool. With all 8 busy and the third on PopIt, a
// new PopIt takes over the third. The pool must not be empty, which Playing() ensures.
_AudioSource& SoundManager::PickMostAvailableSource(SoundTypes type, float pitch, bool stopAll, bool playInLoop,
                                                    float volumeMultipler) {
    if (stopAll) StopEverySource();
    const auto first = [this](auto&& test) -> _AudioSource* {
        for (const auto& source : sourceList) {
            if (test(*source)) return source.get();
        }
        return nullptr;
    };
    _AudioSource* chosen = first([](_AudioSource& s) { return !s.IsPlayingSequence && !s.source->IsPlaying(); });
    if (!chosen) chosen = first([type](_AudioSource& s) { return s.currentSound == type; });
    if (!chosen) chosen = first([](_AudioSource& s) { return !s.IsPlayingSequence; });
    if (!chosen) chosen = sourceList.front().get();

    // Comes before the settings below, since it would clear the clip, pitch and loop again.
    chosen->Reset();
    chosen->source->volume = _defaultMasterVolume * volumeMultipler;
    chosen->source->clip = AudioClips.contains(type) ? AudioClips.at(type) : nullptr;
    chosen->source->pitch = pitch;
    chosen->source->loop = playInLoop;
    chosen->currentSound = type;
    return *(_tempSource = chosen);
}

void SoundManager::StopEverySource() {
    for (const auto& source : sourceList) {
        source->Stop(false, 0);
        // A running RepeatSound sees the cleared flag at its next turn and ends.
        source->IsPlayingSequence = false;
    }
}

namespace {

/// The manager when one is initialised and sound is on; else null.
SoundManager* Playing() {
    SoundManager* manager = SoundManager::Instance();
    return manager && manager->soundEnabled() && !manager->Sources().empty() ? manager : nullptr;
}

}  // namespace

void SoundManager::PlayOneShot(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                               float volumeMultiplier) {
    if (SoundManager* self = Playing()) {
        self->PickMostAvailableSource(soundType, pitchValue, !playSimultaneously, playInLoop, volumeMultiplier)
            .Play(false, FadeInSeconds, FadeToVolume, false);
    }
}

void SoundManager::PlayOneShotWithRandomPitch(SoundTypes soundType, float minPitchValue, float maxPitchValue,
                                              bool playSimultaneously, bool playInLoop, float volumeMultiplier) {
    PlayOneShot(soundType, Chance().Range(minPitchValue, maxPitchValue), playSimultaneously, playInLoop,
                volumeMultiplier);
}

void SoundManager::PlayWithFadeIn(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                                  float fadeInDuration, float fadeToValue) {
    if (SoundManager* self = Playing()) {
        // The multiplier is 0 because the fade starts from silence. `fadeToValue` is the final
        // volume as it stands, not a share of the master volume.
        self->PickMostAvailableSource(soundType, pitchValue, !playSimultaneously, playInLoop, 0)
            .Play(true, fadeInDuration, fadeToValue, false);
    }
}

void SoundManager::PlayForAWhile(SoundTypes soundType, float duration, float frequency, bool playSimultaneously,
                                 bool randomPitch, std::function<bool()> interruptCondition) {
    SoundManager* self = Playing();
    // A request made during a sequence is dropped, not queued.
    if (!self || self->_sequenceStarts) return;
    self->Start(self->RepeatSound(soundType, duration, frequency, playSimultaneously, randomPitch,
                                  std::move(interruptCondition)));
}

// `_time` adds up the intervals and not the time that really passed, and the end is inclusive: a
// duration of 1 with a frequency of 0.5 plays three times, at 0, 0.5 and 1. `frequency` must be
// above 0, or `_time` never passes `duration`.
Routine SoundManager::RepeatSound(SoundTypes type, float duration, float frequency, bool playSimultaneously,
                                  bool randomPitch, std::function<bool()> interruptCondition) {
    _AudioSource& source = PickMostAvailableSource(type, 1, !playSimultaneously, false, 1);
    // Set after the pick, which clears this flag on every source when it stops the others.
    source.IsPlayingSequence = true;
    _time = 0;
    _sequenceStarts = true;
    do {
        // Tested before the first play too, so a condition that already holds lets nothing sound.
        if (!source.IsPlayingSequence || (interruptCondition && interruptCondition())) {
            source.Stop(false, 0);
            break;
        }
        source.Play(false, FadeInSeconds, FadeToVolume, randomPitch);
        _time += frequency;
        co_await Seconds(frequency);
        co_await NextFrame();
    } while (duration >= _time);
    source.IsPlayingSequence = false;
    _sequenceStarts = false;
}

void SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch, float volumeMultiplier) {
    if (SoundManager* self = Playing()) {
        for (const auto& source : self->sourceList) {
            if (source->currentSound != soundType) continue;
            source->source->pitch = pitch;
            source->source->volume *= volumeMultiplier;
        }
    }
}

void SoundManager::StopSound(SoundTypes soundType, bool fadeOut, float fadeDuration) {
    if (SoundManager* self = Playing()) {
        for (const auto& source : self->sourceList) {
            if (source->currentSound == soundType) source->Stop(fadeOut, fadeDuration);
        }
    }
}

void SoundManager::StopAll(bool fadeOut, float fadeDuration) {
    if (SoundManager* self = Playing()) {
        for (const auto& source : self->sourceList) source->Stop(fadeOut, fadeDuration);
    }
}

void SoundManager::ActivateSound(bool value) {
    // Playing() is null once sound is disabled, so this stops the sources only if called while the
    // setting is still on.
    if (SoundManager* self = Playing(); self && !value) self->StopEverySource();
}

namespace Utilities {

void TriggerSoundWithAnimatorEvent::TriggerSound(SoundTypes soundTypes) {
    SoundManager::PlayOneShot(_isLumbro ? SoundTypes::Wilhelm : soundTypes, 1, true, false, 1);
}

}  // namespace Utilities
