#pragma once

#include "playtest/Photographer.h"
#include "playtest/Playtest.h"

/// Pictures of each level: its start, its play at intervals, its end and its popup. With no folder, none.
class Album final : public Tracked {
public:
    Album(std::filesystem::path folder, float interval);

    void Follow(Playtest& game);
    /// Runs on a little, for the last level's popup.
    void Finish(Playtest& game);

private:
    void OnAttemptStarted();
    void OnFrameEnded();
    void Plan(std::string name, float seconds) { _planned.push_back({Time::RealNow() + seconds, std::move(name)}); }

    std::filesystem::path _folder;
    float _interval;
    std::optional<Photographer> _photographer;
    std::vector<std::pair<double, std::string>> _planned;
    double _nextPlayShot = 0;
    int _taken = 0;
};
