#include <gtest/gtest.h>

#include "playtest/Errors.h"

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 0);  // Sounds play on no device, and the same in every run.
    testing::InitGoogleTest(&argc, argv);
    const ErrorWatch watch{[](std::string_view line) { ADD_FAILURE() << "Unexpected error line: " << line; }};
    return RUN_ALL_TESTS();
}
