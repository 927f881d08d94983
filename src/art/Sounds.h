#pragma once

#include "engine/audio/Audio.h"

/// The fairground's sounds, made from tones and noise: no recording is needed.
namespace Art::Sounds {

/// A round pop, highest for the smallest things.
ClipPtr Pop(float pitch = 1);
/// A short rasp of noise, from soft to hard.
ClipPtr Rasp(float hardness);
/// A tone that slides from one pitch to another.
ClipPtr Swoop(float fromHz, float toHz, float seconds);
/// A crackle, for sparks.
ClipPtr Crackle();
/// A rising run of bright notes.
ClipPtr Fanfare();
/// A falling run of soft notes.
ClipPtr Letdown();
/// A high ting, for a star or a coin.
ClipPtr Ting();
/// A crunch, for a bite or a break.
ClipPtr Crunch(float pitch = 1);
/// A clatter of wooden things.
ClipPtr Clatter();
/// A whirr that keeps going.
ClipPtr Whirr();
/// A soft squish.
ClipPtr Squish();
/// A toy's surprised call, falling.
ClipPtr Whoops();

}  // namespace Art::Sounds
