#pragma once

#include <array>
#include <string_view>

namespace TiltMaze {

/// A maze's plan, seen from above with the player at the bottom: `#` a wall, `.` the floor, `o` a hole, `*` a
/// star to pick up, `S` where the marble starts and `G` the goal.
using Plan = std::array<std::string_view, 15>;

/// Each harder than the last: longer ways, narrower lanes and more holes beside them.
inline constexpr Plan Mazes[] = {
    {
        "###########",
        "#G........#",
        "#.........#",
        "#######...#",
        "#....*....#",
        "#.........#",
        "#...#######",
        "#....o....#",
        "#.........#",
        "#######...#",
        "#.....*...#",
        "#.........#",
        "#..########",
        "#S.########",
        "###########",
    },
    {
        "###########",
        "#G..o.....#",
        "#.......*.#",
        "#####.#####",
        "#...o.....#",
        "#.*...o...#",
        "#.#######.#",
        "#.#.....#.#",
        "#.#.*.o.#.#",
        "#...#.....#",
        "#####..####",
        "#o.......o#",
        "#...o.*...#",
        "#....S....#",
        "###########",
    },
    {
        "###########",
        "#G..o.....#",
        "#....*..o.#",
        "#######...#",
        "#...o.....#",
        "#.*...o...#",
        "#..########",
        "#...o..*..#",
        "#.......o.#",
        "########..#",
        "#..o......#",
        "#.....o...#",
        "#..########",
        "#S..*.....#",
        "###########",
    },
};

}  // namespace TiltMaze
