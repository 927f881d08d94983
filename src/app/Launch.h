#pragma once

#include "app/Catalogue.h"
#include "platform/Settings.h"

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
    /// Tokens, ad units, addresses; "remote_config.source" names the remote configuration's file or address.
    Platform::Settings settings;
};

/// Defines the scenes in the running application, and asks for the first: the boot scene, unless one game
/// is played on its own.
void Launch(const LaunchOptions& options);
