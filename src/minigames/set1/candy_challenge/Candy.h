#pragma once

#include "engine/paint/ChangeCounter.h"
#include "minigames/set1/candy_challenge/Needle.h"
#include "minigames/set1/candy_challenge/Outline.h"

namespace CandyChallenge {

inline constexpr Layer OutlineLayer = Layer(int(Layer::FirstFree));
inline constexpr Layer CandyLayer = Layer(int(Layer::FirstFree) + 1);

inline constexpr float CandyRadius = 1.1f;
inline constexpr float CandyTop = 0.06f;  ///< Above the candy's own origin.

/// The candy as the scene builds it: one painted disc over the pieces that it breaks into.
struct Candy {
    Ref<SceneObject> root;
    Ref<SceneObject> fullCandy;  ///< Whole until the needle is done, or cracks.
    Ref<PaintableTexture> paintable;
    Ref<ChangeCounter> counter;  ///< Of the groove's scratched texels.
    int grooveTexels = 0;
    std::vector<Ref<CandyPieceBehaviour>> pieces;  ///< One half of each piece, in breaking order.
    std::vector<Vec2> outline;
};

Candy BuildCandy(SceneObject& parent, const CandyLevel& level, const Pose& pose);

/// The candy's own colours, which the needle's scratches are mixed from.
namespace CandyPaint {
inline constexpr Color Toffee = Color::Hex(0xE9A23B);
inline constexpr Color Groove = Color::Hex(0xA5611F);
inline constexpr Color ToTrace = Color::Hex(0xFF6B5E);  ///< The beads along the line still to trace.
inline constexpr Color Scratch = Color::Hex(0x5E3414);
inline constexpr Color Dash = Color::Hex(0xFFE7B0);
inline constexpr Color Scuff = Color::Hex(0xFFF1CF);
}  // namespace CandyPaint

}  // namespace CandyChallenge
