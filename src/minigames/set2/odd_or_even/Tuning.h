#pragma once

namespace OddOrEven::Tuning {

inline constexpr int InitialMarbleCount = 10;  ///< In each sack at the start: 7 or more, so the buddy can always draw.
inline constexpr int MaxMarbleHold = 5;        ///< Most marbles the player may hide in the hand.

inline constexpr float TurnStartSeconds = 0.5f;      ///< From a turn's start to the hand panel opening.
inline constexpr float AcceptSeconds = 1;            ///< From the accept to the guess, while the hand closes.
inline constexpr float GuessShowSeconds = 0.5f;      ///< From the buddy's guess to both hands opening.
inline constexpr float NextTurnSeconds = 1;          ///< From a transfer to the next turn.
inline constexpr float ClickCoolDownSeconds = 1.5f;  ///< After an add or a remove, before the next is taken.
inline constexpr float WinSeconds = 1.75f;           ///< From the last judgement to the finish of a win,
inline constexpr float LossSeconds = 0.5f;           ///< and to the second chance after a loss.
inline constexpr float MarbleMoveSeconds = 0.5f;     ///< Of a marble's roll into a sack.
inline constexpr float PanelFadeSeconds = 0.5f;      ///< Of a panel shrinking away.
inline constexpr float PanelGoneSeconds = 0.3f;      ///< From an answer to its panel going, once its buttons have.
inline constexpr float RestingOpacity = 0.45f;       ///< Of the hand's buttons while they rest after a press.
inline constexpr float ReckoningSeconds = 2.6f;      ///< That the word of how a turn was reckoned stands.

inline constexpr int BuddyMostInHand = 4;  ///< Marbles the buddy hides at most.
inline constexpr int GuessRolls = 100;     ///< The buddy rolls below this for its guess,
inline constexpr int OddAbove = 50;        ///< and guesses odd above this.

}  // namespace OddOrEven::Tuning
