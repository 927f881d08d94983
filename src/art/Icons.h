#pragma once

#include "art/Parts.h"

/// Small pictures for canvases and sprites. The plain signs are white, to be tinted.
namespace Art::Icons {

TexturePtr Coin();
TexturePtr Gem();
TexturePtr Star();
/// A glossy coral heart with an ink edge.
TexturePtr Heart();
/// The glove, pointing up; its fingertip is at `GloveTip`, as a fraction of the picture.
TexturePtr Glove();
inline const Vec2 GloveTip{0.4f, 0.93f};
/// Rays from the middle that fade outward.
TexturePtr Sunburst();

TexturePtr Restart();
TexturePtr Vibration();
TexturePtr Play();
TexturePtr Video();
TexturePtr Cross();
TexturePtr Tick();
/// An open palm.
TexturePtr Halt();

}  // namespace Art::Icons

namespace Art {

/// A plump star that fills a sketch.
Figure StarFigure();

}  // namespace Art
