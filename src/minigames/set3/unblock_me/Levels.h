#pragma once

#include <string_view>

namespace UnblockMe {

/// One board, drawn as it is seen, the far row first. `P` is the toy to rescue, two cells long and facing the door
/// in the far wall of its column; each other letter is one block, along a row or a column; `.` is a free cell.
struct Board {
    std::string_view rows;
};

inline constexpr Board Boards[] = {
    {.rows = "......\n"
             ".bb...\n"
             "...c..\n"
             "aaac..\n"
             "..P...\n"
             "..P...\n"},
    {.rows = "......\n"
             "eeeb.f\n"
             "...b.f\n"
             "dgg.af\n"
             "d.Pca.\n"
             "hhPc..\n"},
    {.rows = ".aggih\n"
             ".a..ih\n"
             "ea.ff.\n"
             "ebbcc.\n"
             "..P...\n"
             "ddP...\n"},
};

}  // namespace UnblockMe
