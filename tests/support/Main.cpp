#include <gtest/gtest.h>

#include "playtest/Errors.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const ErrorWatch watch{[](std::string_view line) { ADD_FAILURE() << "Unexpected error line: " << line; }};
    return RUN_ALL_TESTS();
}
