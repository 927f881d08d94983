#pragma once

#include <cstddef>

/// How many times this thread has called `operator new`. Every program with the test harness counts them; under the
/// address sanitizer, which replaces `operator new` itself, the count stays 0.
std::size_t AllocationsOnThisThread();
