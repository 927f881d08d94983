#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/Launch.h"
#include "engine/web/Web.h"
#include "playtest/Errors.h"
#include "playtest/TempFolder.h"

/// The real application from its boot scene on, with no window, in a data folder of its own. Frames keep the wall
/// clock's pace, so that real seconds pass as the loopback servers see them.
class ServiceRun {
public:
    struct Options {
        Platform::Settings settings;
        std::filesystem::path dataFolder;  ///< A fresh one when empty.
        Time::Date calendar = std::chrono::sys_days{std::chrono::March / 3 / 2030};
        std::string launchAddress;
        bool consentAnswered = true;  ///< As if an earlier launch had answered the consent dialog.
    };

    explicit ServiceRun(Options options)
        : _folder(options.dataFolder.empty() ? _fresh.Path() : options.dataFolder),
          _application({.dataFolder = _folder, .calendar = options.calendar, .launchAddress = options.launchAddress}) {
        if (options.consentAnswered) Store::SetInt("LocalAds.Consent", 4);
        LaunchOptions launch;
        launch.settings = std::move(options.settings);
        Launch(launch);
    }
    ServiceRun() : ServiceRun(Options{}) {}

    /// Frames are due on a fixed schedule, so that a slow one is caught up and counted time keeps to the wall's.
    void Frame() {
        _application.RunFrame();
        _due += std::chrono::microseconds{16667};
        std::this_thread::sleep_until(_due);
    }
    /// Whether the condition came true within that many real seconds.
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (int frame = 0; frame < int(seconds / Time::Step); ++frame) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    void RunFor(float seconds) {
        RunUntil([] { return false; }, seconds);
    }
    bool InMainScene() const { return World::Current().SceneName() == "Main"; }
    /// Runs until the main scene is up, and gives the real seconds that took.
    double StartUp(float seconds = 6) {
        const double start = Time::RealNow();
        RunUntil([this] { return InMainScene(); }, seconds);
        return Time::RealNow() - start;
    }

    /// Leaves the game for `seconds` and comes back, as a phone's player would.
    void PauseFor(double seconds) {
        _application.SetFocused(false);
        _application.RunFrame();
        Time::Control::Skip(seconds);
        _application.SetFocused(true);
        Frame();
    }

    const std::filesystem::path& Folder() const { return _folder; }
    Application& App() { return _application; }

    /// The records of one outbox file, oldest first.
    std::vector<nlohmann::json> Outbox(const std::string& file) const { return ReadOutbox(_folder, file); }
    static std::vector<nlohmann::json> ReadOutbox(const std::filesystem::path& folder, const std::string& file) {
        std::vector<nlohmann::json> records;
        std::ifstream in{folder / "outbox" / file};
        for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
        return records;
    }
    /// The records of the named event in one file.
    std::vector<nlohmann::json> Events(const std::string& file, const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (auto& record : Outbox(file)) {
            if (record.value("event", "") == name) found.push_back(record);
        }
        return found;
    }
    std::vector<nlohmann::json> UserProperty(const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (auto& record : Outbox("events.jsonl")) {
            if (record["kind"] == "user_property" && record["name"] == name) found.push_back(record);
        }
        return found;
    }

private:
    TempFolder _fresh;
    std::filesystem::path _folder;
    Application _application;
    std::chrono::steady_clock::time_point _due = std::chrono::steady_clock::now();
};

inline Platform::Settings SettingsFrom(const nlohmann::json& object) {
    return Platform::Settings::FromText(object.dump(), "the test's settings");
}
