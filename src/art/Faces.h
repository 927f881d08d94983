#pragma once

#include "engine/render/Sketch.h"

namespace Art {

enum class Mood { Smile, Joy, Worry, Strain, Dizzy, Asleep, Cross };

/// Eyes, cheeks and a mouth on a clear ground, to be cast on a head that fills the picture.
Engine::TexturePtr Face(Mood mood);

}  // namespace Art
