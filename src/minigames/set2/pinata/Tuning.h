#pragma once

namespace Pinata::Tuning {

// The bar, in units of its fill.
inline constexpr float BarMinClamp = -0.1f;  ///< Emptied within 1 of this: the pinata bursts.
inline constexpr float BarMaxClamp = 39;     ///< Filled within 1 of this: the pinata has won.

// The end.
inline constexpr float WinSeconds = 0.4f;    ///< From the burst to the finish.
inline constexpr float LossSeconds = 0.5f;   ///< From the full bar or the end of the count to the second chance.
inline constexpr float ParticleSeconds = 2;  ///< A burst of marbles shows this long before it goes back to the pool.
inline constexpr int ParticlesPooled = 8;    ///< Bursts ready at the start, more than a hand taps in two seconds.

// The pinata on its rope.
inline constexpr float RopeLength = 2.2f;  ///< Metres from the hook to the top of the pinata.
inline constexpr float RopeSwing = 50;     ///< Degrees it may swing out from under the hook.
inline constexpr float PinataRadius = 0.85f;
inline constexpr float PinataMass = 1.2f;
inline constexpr float PinataDrag = 1.4f;  ///< So that a swing dies down in a few seconds once the taps stop.

}  // namespace Pinata::Tuning
