/*
 * Sorts the log's error lines while an `ErrorWatch` lives. A line goes to an expectation that
 * claims it, else is dropped if ordinary, else reaches `onError`. Expectations count only through
 * that watcher.
 */
#include "playtest/Errors.h"

#include <gtest/gtest.h>

namespace {

/// The error lines that the service layer writes when nothing is wrong.
const std::vector<std::string_view> OrdinaryLines = {"NO USABLE TOUCH FOUND FOR TOUCH INDEX"};

// Pointers to living expectations: the constructor adds one and the destructor takes it out.
std::vector<ExpectedError*> expected;

}  // namespace

ErrorWatch::ErrorWatch(std::function<void(std::string_view)> onError) {
    _outer = Log::Watch([onError = std::move(onError)](Log::Level level, std::string_view line) {
        const auto says = [line](std::string_view text) { return line.find(text) != line.npos; };
        if (level != Log::Level::Error) return;
        // The earliest made match takes the line, so one line never counts for two expectations.
        const auto claim =
            std::ranges::find_if(expected, [&](const ExpectedError* error) { return says(error->_text); });
        if (claim != expected.end()) return void(++(*claim)->_count);
        if (std::ranges::any_of(OrdinaryLines, says)) return;
        onError(line);
    });
}

ExpectedError::ExpectedError(std::string text, Need need) : _text(std::move(text)), _need(need) {
    expected.push_back(this);
}

ExpectedError::~ExpectedError() {
    std::erase(expected, this);
    if (_need == Required) {
        EXPECT_GT(_count, 0) << "No error line said: " << _text;
    }
}
