#pragma once

#include "engine/Engine.h"

namespace Managers {

struct LevelResult;

/// Opens the rate-us prompt after the levels that the configuration names.
class RateUsManager final : public Component {
public:
    static constexpr std::string_view AttemptsKey = "__RATEUSIOSATTEMPTCOUNT__";

    void Initialize();

private:
    void OnLevelSessionCompleted(const LevelResult& result);
};

}  // namespace Managers
