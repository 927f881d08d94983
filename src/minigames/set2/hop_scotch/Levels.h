#pragma once

#include <string_view>

namespace HopScotch {

/// One course of tiles. Each line of `rows` is a row of tiles, the far one first, as the yard is seen from the
/// start: `t` a triangle, `o` a ball, `s` a square, and the capital one the safe tile of its row. Every row has each
/// shape once.
struct Course {
    std::string_view rows;
    float previewSeconds;  ///< The whole course shows with its safe tiles marked for this long at the start.
    float stepSeconds;     ///< The countdown of each row from the second on.
};

inline constexpr Course Courses[] = {
    {.rows = "sOt\n"
             "Tso\n"
             "oSt\n"
             "Ost\n",
     .previewSeconds = 3,
     .stepSeconds = 5},
    {.rows = "tSo\n"
             "Ots\n"
             "osT\n"
             "sTo\n"
             "tOs\n"
             "Sot\n",
     .previewSeconds = 3,
     .stepSeconds = 4},
    {.rows = "oTs\n"
             "stO\n"
             "Tos\n"
             "oSt\n"
             "tsO\n"
             "Sto\n"
             "oTs\n"
             "tOs\n",
     .previewSeconds = 3.5f,
     .stepSeconds = 3},
};

}  // namespace HopScotch
