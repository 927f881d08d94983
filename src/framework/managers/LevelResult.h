#pragma once

namespace Managers {

/// How an attempt ended.
struct LevelResult {
    bool isSuccessful = false;
};

}  // namespace Managers
