#pragma once

#include <array>
#include <string_view>

namespace DollMaze {

/// A doll on the maze's wall: the tile she stands on, the way she faces (degrees of yaw; 0 looks north), how far
/// her head sweeps, in how long, and how far her cone reaches.
struct DollSpot {
    int column;
    int row;
    float facing;
    float sweep;
    float seconds;
    float reach;
};

/// A maze drawn as rows, north first: '#' wall, '.' floor, 'S' start, 'F' finish.
struct Maze {
    std::array<std::string_view, 10> rows;
    std::array<DollSpot, 3> dolls;
    int dollCount;
};

inline constexpr Maze Mazes[] = {
    {.rows = {"#######", "###F###", "#.....#", "#.....#", "#.....#", "#.....#", "###S###", "#######"},
     .dolls = {{{6, 3, -90, 50, 2.6f, 13}}},
     .dollCount = 1},
    {.rows = {"#######", "#...F.#", "#.....#", "###.###", "###.###", "#.....#", "#.....#", "#S....#", "#######"},
     .dolls = {{{0, 2, 90, 50, 2.4f, 13}, {6, 5, -90, 50, 2.2f, 14}}},
     .dollCount = 2},
    {.rows = {"########", "#F.....#", "#......#", "####.###", "#......#", "#......#", "###.####", "#.....S#",
              "########"},
     .dolls = {{{7, 2, -90, 50, 2.2f, 14}, {0, 4, 90, 50, 2, 9.5f}, {7, 5, -90, 50, 1.8f, 10}}},
     .dollCount = 3},
};

}  // namespace DollMaze
