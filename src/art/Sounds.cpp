/*
 * Computes sound clips sample by sample. Each public function hands `Make` a voice, a function of
 * the time and of the share played, and gets back a new clip. `Pluck` shapes the struck sounds,
 * half a sine wave over the share shapes the swelling ones, and `Noise` depends on time alone, so
 * equal arguments give equal clips. Nothing clamps the samples: each voice must keep its own level
 * in range.
 */
#include "art/Sounds.h"

#include <cmath>
#include <numbers>

#include "engine/core/Chance.h"

namespace Art::Sounds {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;

/// Samples of `seconds`, each made from its time and its share of the whole.
template <class Voice>
ClipPtr Make(float seconds, Voice voice) {
    // The count is rounded down and the share stays below 1. A length of zero gives an empty clip.
    std::vector<float> samples(std::size_t(seconds * AudioClip::Rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = float(i) / AudioClip::Rate;
        samples[i] = voice(t, t / seconds);
    }
    return std::make_shared<AudioClip>(std::move(samples));
}

/// A quick rise and an exponential fall.
float Pluck(float t, float fall) { return std::min(t * 400, 1.0f) * std::exp(-t * fall); }

/// The same noise in every run.
float Noise(float t) {
    // Hashes the sample's index and keeps 16 middle bits, giving values from -1 to just under 1.
    // The time must not be negative.
    const auto n = std::uint32_t(t * AudioClip::Rate) * 2654435761u;
    return float((n >> 8) & 0xFFFF) / 32768.0f - 1;
}

ClipPtr Notes(std::initializer_list<float> hertz, float each, float level) {
    const std::vector<float> notes(hertz);
    // Notes overlap, and the extra 0.3 s lets the last ring out: four notes 0.11 apart last 0.74
    // s.
    return Make(each * float(notes.size()) + 0.3f, [notes, each, level](float t, float) {
        float sum = 0;
        for (std::size_t n = 0; n < notes.size(); ++n) {
            const float local = t - each * float(n);
            if (local >= 0) sum += std::sin(Tau * notes[n] * local) * Pluck(local, 7);
        }
        return level * sum;
    });
}

}  // namespace

ClipPtr Pop(float pitch) {
    return Make(0.12f / pitch, [pitch](float t, float) {
        // For pitch 1, `hz` falls from 900 to 360 in 0.05 s. A higher pitch shortens both the fall
        // and the clip, so pitch must be above zero.
        const float hz = 900 * pitch * (1 - 0.6f * std::min(t * 20 * pitch, 1.0f));
        return 0.7f * std::sin(Tau * hz * t) * Pluck(t, 40 * pitch);
    });
}

ClipPtr Rasp(float hardness) {
    return Make(0.25f, [hardness](float t, float share) {
        const float grain = std::sin(Tau * (60 + 140 * hardness) * t) > 0 ? 1.0f : 0.4f;
        return (0.2f + 0.3f * hardness) * Noise(t) * grain * std::sin(std::numbers::pi_v<float> * share);
    });
}

ClipPtr Swoop(float fromHz, float toHz, float seconds) {
    return Make(seconds, [=](float t, float share) {
        // The phase is the integral of a linear slide, hence the half. Without it, a slide from
        // 200 to 400 would end at 600.
        const float phase = Tau * (fromHz * t + (toHz - fromHz) * t * share / 2);
        return 0.45f * std::sin(phase) * std::sin(std::numbers::pi_v<float> * share);
    });
}

ClipPtr Crackle() {
    return Make(0.4f, [](float t, float share) {
        // Samples above 0.93 become sparks. Their level comes from noise at another time, as
        // `Noise(t)` itself is nearly constant there.
        return Noise(t) > 0.93f ? 0.8f * (1 - share) * Noise(t * 3.1f) : 0.05f * Noise(t);
    });
}

ClipPtr Fanfare() { return Notes({523.3f, 659.3f, 784.0f, 1046.5f}, 0.11f, 0.35f); }
ClipPtr Letdown() { return Notes({392.0f, 349.2f, 311.1f, 261.6f}, 0.18f, 0.35f); }
ClipPtr Ting() { return Notes({1568.0f, 2093.0f}, 0.06f, 0.3f); }

ClipPtr Crunch(float pitch) {
    return Make(0.18f, [pitch](float t, float) { return 0.6f * Noise(t * pitch) * Pluck(t, 25); });
}

ClipPtr Clatter() {
    return Make(0.5f, [](float t, float) {
        float sum = 0;
        for (int knock = 0; knock < 5; ++knock) {
            // The gaps between knocks widen: they start at 0, 0.083, 0.192, 0.327 and 0.488 s.
            const float local = t - 0.07f * float(knock) - 0.013f * float(knock * knock);
            if (local >= 0) sum += std::sin(Tau * (300 + 90 * float(knock)) * local) * Pluck(local, 60);
        }
        return 0.4f * sum;
    });
}

ClipPtr Whirr() {
    // Both 140 and 18 are whole cycles in the one second, so the end meets the start when the clip
    // loops.
    return Make(
        1.0f, [](float t, float) { return 0.25f * std::sin(Tau * 140 * t) * (0.6f + 0.4f * std::sin(Tau * 18 * t)); });
}

ClipPtr Squish() {
    return Make(0.22f, [](float t, float share) {
        return 0.5f * std::sin(Tau * (220 - 120 * share) * t + 3 * Noise(t) * 0.2f) * Pluck(t, 14);
    });
}

ClipPtr Whoops() {
    return Make(0.7f, [](float t, float share) {
        const float hz = 700 - 420 * share;
        // The vibrato multiplies the whole elapsed time, so the wobble deepens over most of the
        // call.
        const float vibrato = 1 + 0.03f * std::sin(Tau * 7 * t);
        return 0.4f * std::sin(Tau * hz * vibrato * t) * std::sin(std::numbers::pi_v<float> * share);
    });
}

}  // namespace Art::Sounds
