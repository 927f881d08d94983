#pragma once

#include "engine/Engine.h"
#include "framework/utilities/TweenWrapper.h"

NAMED_ENUM(SoundTypes, PopIt, PopSoap, SanderSoftObject, SanderMidObject, SanderHardObject, JapanesePlaneDrag,
           JapanesePlaneRelease, PlasmaBallElectric, PlasmaBallCollectStar, SuccessSound, Aaahhh, EatSound,
           LevelCompleted, LevelFailed, Slice, CrashThings, EatSound2, FidgetSpinner, EatSound3, Squish, HidrolikDrag,
           Wilhelm)

/// The game's sounds: clip i is the sound of `SoundTypes` value i.
struct SoundManagerSoundsList {
    std::vector<ClipPtr> AudioClips;
};

/// One source of the pool, with what it plays and its fade.
class _AudioSource {
public:
    explicit _AudioSource(AudioSource& source) : source(source) {}

    void Play(bool fadein, float fadeDuration, float ToFadeValue, bool randomPitch);
    void PlayOneShot(ClipPtr clip, bool fadein, float fadeDuration, float ToFadeValue);
    void Stop(bool fadeout, float fadeDuration);
    void Reset();

    Ref<AudioSource> source;
    bool IsPlayingSequence = false;
    SoundTypes currentSound{};

private:
    void FadeVolume(float from, float to, float seconds, Action then = {});

    Utilities::TweenWrapper _fade;
};

struct SoundManagerSetup {
    int maxSoundPlaySimultaneously = 8;
    float _defaultMasterVolume = 0.8f;
};

/// A pool of audio sources that plays the game's sounds, with fades. Every entry point does nothing until the manager
/// is initialised, and its sounds play only while sound is enabled.
class SoundManager final : public ComponentWith<SoundManagerSetup> {
public:
    using ComponentWith::ComponentWith;
    ~SoundManager() override;

    static SoundManager* Instance() { return _instance->Get(); }
    void Initialize(const SoundManagerSoundsList& list);
    bool soundEnabled() const;

    static void PlayOneShot(SoundTypes soundType, float pitchValue = 1, bool playSimultaneously = true,
                            bool playInLoop = false, float volumeMultiplier = 1);
    static void PlayOneShotWithRandomPitch(SoundTypes soundType, float minPitchValue, float maxPitchValue,
                                           bool playSimultaneously = true, bool playInLoop = false,
                                           float volumeMultiplier = 1);
    static void PlayWithFadeIn(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                               float fadeInDuration, float fadeToValue);
    /// Plays the sound every `frequency` seconds for `duration`, one such sequence at a time.
    static void PlayForAWhile(SoundTypes soundType, float duration, float frequency, bool playSimultaneously,
                              bool randomPitch, std::function<bool()> interruptCondition = {});
    /// The pitch is set and the volume multiplied, so that repeated calls compound.
    static void UpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch, float volumeMultiplier);
    static void StopSound(SoundTypes soundType, bool fadeOut = false, float fadeDuration = 0.25f);
    static void StopAll(bool fadeOut = false, float fadeDuration = 0.25f);
    static void ActivateSound(bool value);

    const std::vector<std::unique_ptr<_AudioSource>>& Sources() const { return sourceList; }

private:
    _AudioSource& PickMostAvailableSource(SoundTypes type, float pitch, bool stopAll, bool playInLoop,
                                          float volumeMultipler);
    void StopEverySource();
    Routine RepeatSound(SoundTypes type, float duration, float frequency, bool playSimultaneously, bool randomPitch,
                        std::function<bool()> interruptCondition);

    static inline Static<Ref<SoundManager>> _instance;

    std::map<SoundTypes, ClipPtr> AudioClips;
    std::vector<std::unique_ptr<_AudioSource>> sourceList;
    _AudioSource* currentSource = nullptr;
    _AudioSource* _tempSource = nullptr;
    bool _sequenceStarts = false;
    float _time = 0;
};

namespace Utilities {

/// The target of animation events that play a sound.
class TriggerSoundWithAnimatorEvent final : public Component {
public:
    explicit TriggerSoundWithAnimatorEvent(bool isLumbro = false) : _isLumbro(isLumbro) {}

    void TriggerSound(SoundTypes soundTypes);

private:
    bool _isLumbro;
};

}  // namespace Utilities
