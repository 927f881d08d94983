#pragma once

namespace TugOfWar::Tuning {

// The bar. Its indicator and band are measured in bar units from the bar's middle.
inline constexpr float Travel = 178;           ///< Bar units either side of the middle that the indicator may go.
inline constexpr float TapBuzz = 0.48f;        ///< Strength of the buzz of a tap, 0 to 1.
inline constexpr float BandSeconds = 0.75f;    ///< Of a jump of the band's arrows.
inline constexpr float DisposeSeconds = 0.3f;  ///< Of the bar shrinking away at the end.
inline constexpr int BandStepUnit = 30;        ///< Bar units a jump is counted in.
inline constexpr int BandStepsFrom = 2;        ///< A jump is this many units or more,
inline constexpr int BandStepsBelow = 6;       ///< and fewer than this many.
inline constexpr int BandWaitFrom = 2;         ///< Whole seconds between jumps: this many or more,
inline constexpr int BandWaitBelow = 5;        ///< fewer than this many,
inline constexpr float BandWaitExtra = 1;      ///< and this many more.
inline constexpr float BandResize = 40;        ///< Bar units the band shrinks or grows by on its fifth or sixth jumps.
inline constexpr float BandLimit = 170;        ///< Bar units either side of the middle that the arrows may go.
/// Bar units: the band never gets thinner. Left to shrink on every fifth jump, it would close for good after a few
/// minutes and leave a level that could no longer be won.
inline constexpr float BandMinHeight = 40;

// The tug, along world x.
/// Units a second that drive both teams, before the lerp. It is negative: while the indicator is in the band both
/// teams drift toward +x, where the player's team stands, and the rivals are pulled toward their edge.
inline constexpr float EnemySpeed = -6.8f;
inline constexpr float Closing = 30;          ///< The fraction a second by which the teams close on their targets.
inline constexpr float RivalsShare = 0.5f;    ///< Of the drift in the band, that the rivals go: they hold back.
inline constexpr float RivalsBackLimit = -5;  ///< The rivals never go further back than this.
inline constexpr float RivalsFrontLimit = 100;
inline constexpr float LossX = -8;          ///< Of the player's team: past it, they fall.
inline constexpr float WinX = 12.15f;       ///< Of the rivals: past it, they fall.
inline constexpr float PullingFromX = 2;    ///< Of the rivals: past it, the rivals pull harder.
inline constexpr float PullingStep = 0.4f;  ///< How much faster, as a multiple of their clip's speed.

// The camera's views, by where the teams stand along x.
inline constexpr float OverheadFromX = 7;  ///< Of the rivals: the view from overhead, from here on.
inline constexpr float BehindUnderX = 6;   ///< Of the rivals: back behind, from here down.
inline constexpr float DangerUnderX = 1;   ///< Of the player's team: the view of danger, from here down.
inline constexpr float OverheadSeconds = 0.75f;
inline constexpr float ViewSeconds = 0.5f;  ///< Of the other moves between views.

// The rope's shake while the tug goes on, in world units and seconds.
inline constexpr Between ShakeHeight{4.46f, 4.86f};
inline constexpr Between ShakeSideways{-0.1f, 0.1f};
inline constexpr Between ShakeSeconds{0.05f, 0.1f};
inline constexpr float FlagDrop = 0.45f;  ///< Units below the rope at which the flag hangs.

// The fall.
inline constexpr float FallTilt = 85;   ///< Degrees the beaten team's rope half turns over.
inline constexpr float SwingTilt = 70;  ///< Degrees of its swing once over.
inline constexpr float TiltSeconds = 2;
inline constexpr float WinTiltDelay = 1;  ///< Seconds: the rivals' half is let go later than the player's.
inline constexpr int SwingLoops = 10;
inline constexpr float RivalsSlide = 27;  ///< Local units the beaten rivals slide along their half,
inline constexpr float OwnSlide = -21;    ///< and the player's team along theirs.
inline constexpr float RivalsSlideSeconds = 0.75f;
inline constexpr float OwnSlideSeconds = 1;
inline constexpr float SlideDown = -10;          ///< Local units the beaten team drops along its half,
inline constexpr float SlideDownSeconds = 0.5f;  ///< in this time.
inline constexpr float FinishAfter = 0.25f;      ///< Seconds after the fall begins that the pullers change moves.
inline constexpr float CutterY = -12;            ///< World height the blade drops to,
inline constexpr float CutSeconds = 0.25f;       ///< in this time.
inline constexpr float DropY = -115;             ///< Local height the cut half drops to,
inline constexpr float DropSeconds = 1;
inline constexpr float SlackY = 0.95f;  ///< World height the winners' half settles at,
inline constexpr float SlackSeconds = 0.15f;
inline constexpr float CutBuzz = 0.3f;  ///< Strength of the buzz as the blade drops,
inline constexpr float CutBuzzSeconds = 0.25f;
inline constexpr float FinishDelay = 1.5f;  ///< Seconds from the cut to the end.

// The pullers.
inline constexpr Between PullerSpeed{0.75f, 1.5f};  ///< Multiple of their clips' speed, drawn for each.
inline constexpr float FinishStagger = 0.05f;       ///< Seconds between one puller's finish and the next's.

}  // namespace TugOfWar::Tuning
