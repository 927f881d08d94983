// Text from outside the game, quoted in a message.

#include <gtest/gtest.h>

#include "engine/core/Printable.h"

namespace {

using Engine::Printable;

TEST(Printable, WritesWhatATerminalWouldActOnAsEscapesAndKeepsTheRest) {
    const struct {
        std::string_view text;
        std::string_view shown;
    } cases[] = {
        {"settings.json", "settings.json"},
        {"", ""},
        {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
        {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        {std::string_view{"a\0b", 3}, "a\\x00b"},
        {"del\x7f", "del\\x7f"},
        {"C:\\x1b is a path", "C:\\\\x1b is a path"},  // An escape in the text can't pass for one of ours.
        {"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xa1", "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xa1"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},  // A control of the upper half, in UTF-8
        {"\x9b"
         "31m",
         "\\x9b31m"},                         // and as a byte of its own.
        {"\xff\xfe", "\\xff\\xfe"},           // Bytes that are no UTF-8,
        {"\xc0\xaf", "\\xc0\\xaf"},           // a character in a longer form than it needs,
        {"\xe6\x97", "\\xe6\\x97"},           // one cut short,
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // half of a pair
        {"\xe2\x80\xa8", "\\xe2\\x80\\xa8"},  // a line separator,
        {"abc\xe2\x80\xae"
         "cba",
         "abc\\xe2\\x80\\xaecba"},  // and a mark that writes the rest backwards.
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Printable(text), shown) << Printable(text);
}

TEST(Printable, CutsALongTextAtAWholeCharacterAndSaysSo) {
    const std::string longText(300, 'a');
    const std::string shown = Printable(longText);
    EXPECT_EQ(shown.size(), 243u);
    EXPECT_TRUE(shown.starts_with(longText.substr(0, 240)) && shown.ends_with("a...")) << shown;
    EXPECT_EQ(Printable("abcdef", 6), "abcdef");
    EXPECT_EQ(Printable("abcdef", 3), "abc...");
    EXPECT_EQ(Printable("ab\xc3\xa9z", 3), "ab\xc3\xa9...") << "A character that starts inside is kept whole";
}

}  // namespace
