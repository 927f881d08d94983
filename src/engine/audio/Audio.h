#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A sound held in memory: mono samples from -1 to 1.
class AudioClip {
public:
    static constexpr int Rate = 44100;

    explicit AudioClip(std::vector<float> samples) : _samples(std::move(samples)) {}

    float Seconds() const { return float(_samples.size()) / Rate; }
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::vector<float> _samples;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

struct AudioSourceSetup {
    ClipPtr clip;
    float volume = 1;
    float pitch = 1;  ///< Speeds the sound up, and raises it, by this factor.
    bool loop = false;
    int priority = 128;  ///< Lower numbers are kept first where the device has too few voices.
};

/// Plays clips at its object. What it plays is kept by the engine's clock, so whether it is playing repeats from run
/// to run whatever the device does; a run with no sound device is silent and otherwise the same.
class AudioSource final : public Component, public AudioSourceSetup {
public:
    using Setup = AudioSourceSetup;

    explicit AudioSource(AudioSourceSetup setup = {});
    ~AudioSource() override;

    /// Plays `clip` from its start, in place of what was playing.
    void Play();
    /// Plays another clip on top of what plays, once, at a share of the volume.
    void PlayOneShot(ClipPtr once, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

private:
    void OnFrame() override {
        if (!_voices.empty()) Refresh();
    }
    void OnDisable() override { Stop(); }
    /// Drops what has ended, and takes changes of volume, pitch and loop to the device.
    void Refresh();

    struct Voice;
    std::vector<std::unique_ptr<Voice>> _voices;
};

namespace Audio {

/// Whether a device was found at the first sound; until then, false.
bool HasDevice();
/// The volume of everything, for the pause.
void SetMasterVolume(float volume);

}  // namespace Audio
}  // namespace Engine
