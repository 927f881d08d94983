#pragma once

#include "engine/core/NamedEnum.h"

// The keys that the UI manager files its elements under.

NAMED_ENUM(PanelTypes, GamePanel)
NAMED_ENUM(PopupTypes, LevelCompletePopup, ClaimX3Popup, SecondChanceRetryPopup, SecondChanceSkipPopup)
NAMED_ENUM(OverlayTypes, Floating3DRewardedPrimaryMoneyOverlayUI, Floating3DRewardedKeyOverlayUI,
           KeySlotsRect3DOverlayUI, AndroidRateUsOverlayUI, MiniGameDescriptionOverlayUI, TutorialHandOverlayUI,
           Floating3DRewardedSecondaryMoneyOverlayUI, FeedBackOverlay)
NAMED_ENUM(TransitionParticleTypes, PrimarySetParticles, SecondarySetParticles, AlphaTransition)
