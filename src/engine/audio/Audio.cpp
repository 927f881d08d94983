#include "engine/audio/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// The device is opened at the first sound, and closed with the launch.
class Device {
public:
    Device() {
        _device = alcOpenDevice(nullptr);
        if (_device) _context = alcCreateContext(_device, nullptr);
        if (_context) alcMakeContextCurrent(_context);
        if (!_context) Log::Warning("No sound device was found, so the game is silent");
    }
    Device(const Device&) = delete;
    ~Device() {
        for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        if (_context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device) alcCloseDevice(_device);
    }

    bool Works() const { return _context != nullptr; }

    /// The device's copy of a clip, made once for as long as the clip lives.
    ALuint BufferOf(const ClipPtr& clip) {
        std::erase_if(_buffers, [](auto& entry) {
            if (!entry.first.expired()) return false;
            alDeleteBuffers(1, &entry.second);
            return true;
        });
        const auto key = std::weak_ptr<const AudioClip>(clip);
        if (const auto found = _buffers.find(key); found != _buffers.end()) return found->second;
        std::vector<std::int16_t> pcm(clip->Samples().size());
        std::ranges::transform(clip->Samples(), pcm.begin(),
                               [](float s) { return std::int16_t(std::clamp(s, -1.0f, 1.0f) * 32767); });
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(std::int16_t)), AudioClip::Rate);
        _buffers.emplace(key, buffer);
        return buffer;
    }

private:
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::map<std::weak_ptr<const AudioClip>, ALuint, std::owner_less<>> _buffers;
};

Static<std::unique_ptr<Device>> device;

Device* TheDevice() {
    if (!*device) *device = std::make_unique<Device>();
    return (*device)->Works() ? device->get() : nullptr;
}

}  // namespace

/// One sound that a source plays.
struct AudioSource::Voice {
    ClipPtr clip;
    double start = 0;
    float volumeScale = 1;
    bool main = false;  ///< The source's own clip, which follows its pitch and loop.
    ALuint handle = 0;

    ~Voice() {
        if (handle) alDeleteSources(1, &handle);
    }
};

AudioSource::AudioSource(AudioSourceSetup setup) : AudioSourceSetup(std::move(setup)) {}
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    std::erase_if(_voices, [](const auto& voice) { return voice->main; });
    if (!clip) return;
    _voices.push_back(std::make_unique<Voice>(Voice{clip, Time::RealNow(), 1, true}));
    Refresh();
}

void AudioSource::PlayOneShot(ClipPtr once, float volumeScale) {
    if (!once) return;
    _voices.push_back(std::make_unique<Voice>(Voice{std::move(once), Time::RealNow(), volumeScale, false}));
    Refresh();
}

void AudioSource::Stop() { _voices.clear(); }

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices, [this](const auto& voice) {
        const float speed = voice->main ? std::max(pitch, 0.01f) : 1.0f;
        return (voice->main && loop) || Time::RealNow() - voice->start < voice->clip->Seconds() / speed;
    });
}

void AudioSource::Refresh() {
    std::erase_if(_voices, [this](const auto& voice) {
        const float speed = voice->main ? std::max(pitch, 0.01f) : 1.0f;
        return !(voice->main && loop) && Time::RealNow() - voice->start >= voice->clip->Seconds() / speed;
    });
    Device* sound = _voices.empty() ? nullptr : TheDevice();
    if (!sound) return;
    for (const auto& voice : _voices) {
        if (!voice->handle) {
            alGenSources(1, &voice->handle);
            alSourcei(voice->handle, AL_BUFFER, ALint(sound->BufferOf(voice->clip)));
            alSourcePlay(voice->handle);
        }
        alSourcef(voice->handle, AL_GAIN, std::max(volume * voice->volumeScale, 0.0f));
        alSourcef(voice->handle, AL_PITCH, voice->main ? std::clamp(pitch, 0.01f, 4.0f) : 1.0f);
        alSourcei(voice->handle, AL_LOOPING, voice->main && loop ? AL_TRUE : AL_FALSE);
    }
}

namespace Audio {

bool HasDevice() { return *device && (*device)->Works(); }

void SetMasterVolume(float volume) {
    if (HasDevice()) alListenerf(AL_GAIN, volume);
}

}  // namespace Audio
}  // namespace Engine
