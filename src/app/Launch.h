#pragma once

#include "app/Catalogue.h"

/// What one launch of the game is made of.
struct LaunchOptions {
    /// One game on its own, with no level sequence around it.
    struct StandAlone {
        MiniGameTypes game;
        int level = 0;
    };

    MiniGamesPrefabList games = Catalogue();
    std::optional<StandAlone> standAlone;
    bool verbose = false;
};

/// Defines the scenes in the running application, and asks for the first.
void Launch(const LaunchOptions& options);
