#pragma once

#include <span>

#include "minigames/set3/unlock_suitcase/Card.h"
#include "minigames/set3/unlock_suitcase/Wheel.h"

namespace UnlockSuitcase {

/// Where the trunk's things stand, in the game's space: the trunk sits on a counter in the middle of the room,
/// its front toward -z.
namespace Layout {

inline constexpr float CounterTop = 0.9f;
inline constexpr Vec3 TrunkSize{2.8f, 1.2f, 1.3f};
inline constexpr float LidHeight = 0.36f;
inline constexpr float Front = -TrunkSize.z / 2;
inline constexpr float LockY = CounterTop + 0.46f;  ///< Of the wheels' axles.
inline constexpr float CardY = CounterTop + TrunkSize.y - LidHeight / 2;
inline constexpr float BankX = 0.72f;     ///< Of each bank's middle, to either side.
inline constexpr float WheelGap = 0.36f;  ///< From one wheel's middle to the next.
inline constexpr float DrumRadius = 0.26f;
inline constexpr Vec3 DoorAt{2.3f, 0, 3.5f};  ///< The middle of the door's foot, in the back wall.

/// The middle of wheel `i`, 0 to 5.
constexpr float WheelX(int i) { return (i < 3 ? -BankX : BankX) + WheelGap * float(i % 3 - 1); }

}  // namespace Layout

/// The colours of red, blue and green, in that order.
const std::array<Color, 3>& SymbolPaints();

/// What the trunk is made of, for the rules to drive.
struct Trunk {
    std::vector<Ref<UnlockSuitcaseWheel>> wheels;
    Ref<UnlockSuitcaseCard> card;
    Ref<Animator> lid;                   ///< Opens on `End`.
    Ref<Animator> key;                   ///< Rises out of the open trunk and turns on `End`.
    Ref<Animator> lock;                  ///< Shakes on `Jammed`.
    std::array<Ref<Animator>, 2> banks;  ///< Each `Play`s its latch open.
};

/// The trunk on its counter, with its two banks of three wheels, each carrying every symbol of `pool`.
Trunk BuildTrunk(SceneObject& parent, std::span<const ShapeWrapper> pool, Camera& camera);

}  // namespace UnlockSuitcase
