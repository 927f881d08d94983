#pragma once

#include <string>

#include "engine/core/NamedEnum.h"

/// The outcome of a shown ad. Only `REWARD` earns a rewarded ad's reward.
NAMED_ENUM(AdResult, NONE, CLOSE, ERROR, REWARD)

/// Where one ad unit's load stands.
NAMED_ENUM(AdRequestStatus, NONE, REQUESTING, NO_FILL, FILLED, ERROR)

/// The stems of the ads' analytic event names.
NAMED_ENUM(AdAnalyticEvents, AD_INT_REQ, AD_INT_SHOW, AD_INT_TIMEOUT, AD_REW_REQ, AD_REW_SHOW, AD_REW_TIMEOUT,
           AD_BANNER_REQ, AD_BANNER_SHOW, AD_INT_START, AD_REW_START, AD_INT_START_FAIL, AD_REW_START_FAIL, AD_INT_OPP,
           AD_REW_OPP, AD_INT_EOPP)

enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

enum class MaxAdSize {
    Width300Height50,
    Width300Height250,
    Width320Height50,
    Width336Height280,
    Width468Height60,
    Width728Height90,
    Width970Height90,
    Width970Height250,
    ScreenWidthHeight50,
    ScreenWidthHeight90,
    ScreenWidthHeight250,
    ScreenWidthHeight280,
};

/// A reward that the player may choose.
struct Reward {
    std::string Label;
    int Amount = 0;

    /// The amount and the label in double quotes.
    std::string ToString() const;
    bool IsValid() const { return !Label.empty() && Amount > 0; }
};
