#pragma once

#include <vector>

namespace RailRunner {

/// A point of a track's profile: how far along it from its middle, to the right on the screen, and how high.
struct Rise {
    float along;
    float height;
};

/// One level: the shape of the track, the stretch of it that is the finish, and how long the marble must stay there.
struct Track {
    std::vector<Rise> profile;  ///< From the left end to the right.
    float start;                ///< Along the track, where the marble drops on.
    float finish;               ///< The middle of the finish.
    float finishHalfLength;
    float winTime;  ///< Seconds in the finish that win.
};

/// Each harder than the last: the dip that holds the marble grows shallower, then goes, and the finish moves out
/// toward an open end.
inline const Track Tracks[] = {
    {.profile = {{-3.2f, 0}, {0.3f, 0}, {0.85f, -0.13f}, {1.25f, -0.24f}, {1.65f, -0.13f}, {2.2f, 0}, {3.2f, 0}},
     .start = -2.7f,
     .finish = 1.25f,
     .finishHalfLength = 0.45f,
     .winTime = 2},
    {.profile = {{-3.2f, 0}, {-0.4f, 0}, {0, 0.12f}, {0.4f, 0}, {1.8f, 0}, {2.2f, -0.06f}, {2.6f, 0}, {3.2f, 0}},
     .start = -2.7f,
     .finish = 2.2f,
     .finishHalfLength = 0.35f,
     .winTime = 2.5f},
    {.profile = {{-3.2f, 0}, {-1.2f, 0}, {-0.8f, 0.14f}, {-0.4f, 0}, {3.2f, 0}},
     .start = -2.7f,
     .finish = 2.1f,
     .finishHalfLength = 0.3f,
     .winTime = 3},
};

}  // namespace RailRunner
