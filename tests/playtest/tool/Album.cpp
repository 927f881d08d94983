/*
 * Photographs a playtest through its frame and level events. The event handlers mostly just queue
 * a name with a due time, and the end of a frame later saves what has come due, so the queue and
 * the clock tie them together. Follow has to come before the play it records, and Finish after it.
 */
#include "playtest/tool/Album.h"

#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"

namespace {

using Host = Managers::MiniGameSystemManager;
using Managers::LevelManager;

constexpr float PopupSeconds = 1;

}  // namespace

Album::Album(std::filesystem::path folder, float interval) : _folder(std::move(folder)), _interval(interval) {
    if (!_folder.empty()) _photographer.emplace();
}

void Album::Follow(Playtest& game) {
    if (!_photographer) return;
    game.FrameEnded.Add(this, &Album::OnFrameEnded);
    LevelManager::LevelSessionStarted.Add(this, &Album::OnAttemptStarted);
    LevelManager::LevelSessionCompleted.Add(this, [this] { Plan("popup", PopupSeconds); });
    // A level already running has had its start event, so it is taken up here.
    if (Host::CurrentMiniGameManager()) OnAttemptStarted();
}

void Album::Finish(Playtest& game) {
    if (_photographer) game.RunFor(PopupSeconds + Time::Step);
}

void Album::OnAttemptStarted() {
    Plan("start", 0.15f);
    _nextPlayShot = Time::RealNow() + _interval;
    Host::CurrentMiniGameManager()->OnBeginningFinished.Add(this, [this] { Plan("end", 0); });
    Host::CurrentMiniGameManager()->RewardedPopupOpening.Add(this, [this] { Plan("end", 0); });
}

void Album::OnFrameEnded() {
    if (Host::CurrentMiniGameManager() && Time::RealNow() >= _nextPlayShot) {
        Plan("play", 0);
        // Counted from the last due time, not from now, so a late frame doesn't shift the later
        // shots.
        _nextPlayShot += _interval;
    }
    // One picture a frame at most; other due shots wait for the next.
    const auto due = std::ranges::find_if(_planned, [](const auto& shot) { return shot.first <= Time::RealNow(); });
    if (due == _planned.end()) return;
    _photographer->Save(
        _folder / fmt::format("{:03}-{}-{}.png", _taken++, NameOf(LevelManager::Session().MiniGameType), due->second));
    _planned.erase(due);
}
