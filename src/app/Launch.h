#pragma once

#include "app/Catalogue.h"
#include "platform/Settings.h"

/// What one launch of the game is made of.
struct LaunchOptions {
    /// One game on its own, its level over and over.
    struct StandAlone {
        MiniGameTypes game;
        int level = 0;
        /// In the bare development scene, which starts the game afresh at its every end, with no screens around
        /// it; else in the shell, as the whole level order, so that each end shows as it does in the sequence.
        bool bare = false;
    };

    MiniGamesPrefabList games = Catalogue();
    std::optional<StandAlone> standAlone;
    bool verbose = false;
    /// Tokens, ad units, addresses; "remote_config.source" names the remote configuration's file or address.
    Platform::Settings settings;
};

/// Defines the scenes in the running application, and asks for the first: the boot scene, unless one game
/// is played on its own in the bare development scene.
void Launch(const LaunchOptions& options);
