#pragma once

namespace ClimbMaster {

/// A patch of stone set in the sand of the wall, in metres: its middle across the wall and up it, and its size.
struct StonePatch {
    float x, y;
    float width, height;
};

/// The one wall, whatever the level: the climber starts hanging with the pick's head at 1.3 and a full leap lifts it
/// about 4.6, so that every band of stone across the climber's line is thinner than a leap, and each is cleared by
/// striking the sand below it high enough.
struct Wall {
    float top;  ///< Height of its top edge.
    StonePatch patches[12];
};

inline constexpr Wall TheWall{.top = 21,
                              .patches = {
                                  // Across the climber's line.
                                  {.x = 0.3f, .y = 5.4f, .width = 3.2f, .height = 1.2f},
                                  {.x = -0.4f, .y = 9.9f, .width = 2.8f, .height = 1.6f},
                                  {.x = 0.5f, .y = 14.2f, .width = 3.4f, .height = 1.4f},
                                  {.x = -0.2f, .y = 18.3f, .width = 2.6f, .height = 1.0f},
                                  // Beside it, on either hand.
                                  {.x = -3.6f, .y = 2.2f, .width = 2.2f, .height = 1.4f},
                                  {.x = 3.4f, .y = 0.4f, .width = 1.8f, .height = 2.2f},
                                  {.x = 3.8f, .y = 7.6f, .width = 2.4f, .height = 1.8f},
                                  {.x = -4.2f, .y = 12.3f, .width = 2.0f, .height = 2.4f},
                                  {.x = 3.6f, .y = 16.6f, .width = 2.2f, .height = 1.4f},
                                  {.x = -3.4f, .y = 19.6f, .width = 1.8f, .height = 1.2f},
                                  {.x = -2.8f, .y = -3.5f, .width = 2.6f, .height = 1.6f},
                                  {.x = 2.6f, .y = -6.0f, .width = 2.4f, .height = 1.4f},
                              }};

}  // namespace ClimbMaster
