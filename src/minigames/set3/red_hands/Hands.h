#pragma once

#include "art/Hand.h"

namespace RedHands {

/// One side's pair of gloves on the table: the body animator moves both, and each hand has its own for its sting.
struct HandPair {
    Animator& body;
    Animator& left;
    Animator& right;
};

/// The player's gloves, in the foreground: the left one slaps, the right one lies out to be slapped.
HandPair BuildPlayerHands(SceneObject& root, const Art::HandLook& look);
/// The rival's gloves across the table, mirrored: its right one lies out facing the player's left, and its left one
/// slaps at the player's right.
HandPair BuildRivalHands(SceneObject& root, const Art::HandLook& look);

}  // namespace RedHands
