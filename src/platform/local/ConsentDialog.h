#pragma once

#include "engine/Engine.h"

namespace Platform::Ads::Local {

struct ConsentDialog {
    SceneObject& root;
    Button& accept;
    Button& decline;
};

/// Asks, on the first launch, whether the game may keep a record of play. Both answers weigh the same.
ConsentDialog BuildConsentDialog(SceneObject& layer);

}  // namespace Platform::Ads::Local
