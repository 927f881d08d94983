#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// Text from outside the game (a file, a link, a saved value, an answer from the network) made fit to quote in a
/// message: what a terminal would act on or can't show, and a backslash, are written as escapes (\n, \t, \r, \\,
/// \xNN for each such byte), so the message stays on one line and only says things. Printable letters of any
/// language stay as they are. Past `maxBytes` of the text, the rest is left out and "..." says so.
std::string Printable(std::string_view text, std::size_t maxBytes = 240);

}  // namespace Engine
