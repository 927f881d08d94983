/*
 * Plays the app services on a desktop: analytics and crash reports go to two outboxes, and remote
 * configuration comes from a file or a web address named in the settings. Remote values move in
 * two steps. A fetch parks them in _fetched, and only ActivateRemoteValues turns them into the
 * activated ones and writes the cache, which the constructor loads at the next launch. A caller
 * must therefore wait for the fetch to answer before it activates.
 */
#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/web/Web.h"
#include "platform/Settings.h"
#include "platform/local/LocalSdks.h"
#include "platform/local/Records.h"
#include "platform/local/RemoteValues.h"

namespace Platform::Local {
namespace {

constexpr float DefaultFetchSeconds = 10;
constexpr std::size_t RemoteSizeLimit = 256 * 1024;

// Empty when there is no data folder; LoadCache and StoreCache both take that as having no cache.
std::filesystem::path CacheFile() {
    const auto& data = Engine::App().DataFolder();
    return data.empty() ? std::filesystem::path{} : data / "remote-config.json";
}

class LocalAppServices final : public AppServices, public Engine::Tracked {
public:
    LocalAppServices() { LoadCache(); }

    void CheckDependencies(std::function<void(bool, std::string)> done) override {
        // Read when asked, so a later change of the setting doesn't alter an answer already on its
        // way.
        const bool available = Settings::Current().GetBool("app_services.available", true);
        Later([done = std::move(done), available] { done(available, available ? "Available" : "UnavailableOther"); });
    }

    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        if (_collecting) Send(_events, "event", {{"event", name}, {"parameters", JsonOf(parameters)}});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        if (_collecting) Send(_events, "user_property", {{"name", name}, {"value", value}});
    }
    void SetAnalyticsCollection(bool enabled) override { _collecting = enabled; }
    // Doesn't ask _collecting, unlike LogEvent, so impressions are recorded while collection is
    // off too.
    void LogAdImpression(const std::string& name, const EventParameters& parameters) override {
        Send(_events, "ad_impression", {{"event", name}, {"parameters", JsonOf(parameters)}});
    }

    std::map<std::string, std::string> ActivatedValues() const override { return _activated; }

    void FetchRemoteValues(std::function<void(bool, std::string)> done) override {
        const std::string source = Settings::Current().GetString("remote_config.source");
        if (source.empty()) {
            // Without a source the fetch succeeds with an empty set. Activating it clears the
            // values of an earlier launch, in memory and in the cache.
            _fetched = std::map<std::string, std::string>{};
            return Later([done = std::move(done)] { done(true, {}); });
        }
        if (source.starts_with("http://") || source.starts_with("https://"))
            return FetchAddress(source, std::move(done));
        std::string error;
        // The file is read and parsed at once, but its values reach _fetched only when the
        // deferred call runs. An activation made before that finds what was parked earlier, or
        // nothing.
        auto text = Engine::ReadRegularFile(source, RemoteSizeLimit, error);
        auto values = text ? ParseRemoteValues(*text, error) : std::nullopt;
        Later([this, done = std::move(done), values = std::move(values), error, source] {
            Take(values, source, error, done);
        });
    }

    void ActivateRemoteValues(std::function<void(bool)> done) override {
        const bool any = _fetched.has_value();
        if (any) {
            // The exchange empties _fetched, so a second activation without a new fetch changes
            // nothing and leaves the cache file alone. `done` gets true in both cases.
            _activated = *std::exchange(_fetched, std::nullopt);
            StoreCache();
        }
        Later([done = std::move(done)] { done(true); });
    }

    void CrashLog(const std::string& message) override { Crash("log", {{"message", message}}); }
    void CrashException(const std::string& message) override { Crash("exception", {{"message", message}}); }
    void CrashKey(const std::string& key, const std::string& value) override {
        Crash("custom_key", {{"key", key}, {"value", value}});
    }
    void CrashUser(const std::string& id) override { Crash("user_id", {{"id", id}}); }
    void SetCrashCollection(bool enabled) override { _crashCollection = enabled; }
    bool CrashCollection() const override { return _crashCollection; }

private:
    void FetchAddress(const std::string& address, std::function<void(bool, std::string)> done) {
        const float seconds = float(Settings::Current().GetDouble("remote_config.time_limit", DefaultFetchSeconds));
        Engine::Web::Get(*this, {.address = address, .timeLimit = seconds, .sizeLimit = RemoteSizeLimit},
                         [this, done = std::move(done), address](const Engine::Web::Answer& answer) {
                             std::string error = answer.error;
                             // `error` starts as the message of the request and is passed on for
                             // the parser to fill, so Take can report either kind of failure.
                             auto values = answer.ok ? ParseRemoteValues(answer.body, error) : std::nullopt;
                             Take(values, address, error, done);
                         });
    }

    // Both the file and the web road end here. A failure leaves _fetched as it was, so the values
    // of an earlier good fetch can still be activated. `done` is called unchecked and must hold a
    // function.
    void Take(const std::optional<std::map<std::string, std::string>>& values, const std::string& source,
              const std::string& error, const std::function<void(bool, std::string)>& done) {
        if (values) {
            _fetched = values;
            return done(true, {});
        }
        done(false, fmt::format("the remote configuration {} was not taken: {}", Engine::Printable(source), error));
    }

    // A cache that can't be read or parsed costs only a warning: _activated stays empty and the
    // launch goes on.
    void LoadCache() {
        const auto file = CacheFile();
        std::error_code unsearchable;  // A data folder that can't be searched has no cache to give.
        if (file.empty() || !std::filesystem::exists(file, unsearchable)) return;
        std::string error;
        auto text = Engine::ReadRegularFile(file, RemoteSizeLimit, error);
        auto values = text ? ParseRemoteValues(*text, error) : std::nullopt;
        if (!values) {
            Engine::Log::Warning("The cached remote configuration {} is ignored: {}", Engine::Printable(file.string()),
                                 error);
            return;
        }
        _activated = std::move(*values);
    }

    void StoreCache() {
        const auto file = CacheFile();
        if (file.empty()) return;
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, value] : _activated) object[key] = value;
        std::string error;
        // The replace handler swaps invalid UTF-8 for a replacement character, where the default
        // one would throw out of the activation.
        const std::string text = object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        // The exchange runs only after a failed write, so the first failure is logged and later
        // ones are silent. The values stay activated in memory either way.
        if (!Engine::ReplaceFile(file, text, error) && !std::exchange(_cacheRefused, true)) {
            Engine::Log::Warning("The remote configuration can't be kept in {}: {}", Engine::Printable(file.string()),
                                 Engine::Printable(error));
        }
    }

    void Crash(std::string_view kind, nlohmann::json fields) {
        if (_crashCollection) Send(_crashes, kind, std::move(fields));
    }

    Outbox _events{"events.jsonl"};
    Outbox _crashes{"crash-reports.jsonl"};
    bool _collecting = true;
    bool _crashCollection = true;
    bool _cacheRefused = false;  ///< Said once a launch.
    std::map<std::string, std::string> _activated;
    // Nothing here means that no fetch waits to be activated; an empty map is a fetch that brought
    // no values, and activating it clears the old ones.
    std::optional<std::map<std::string, std::string>> _fetched;
};

}  // namespace

std::unique_ptr<AppServices> MakeAppServices() { return std::make_unique<LocalAppServices>(); }

}  // namespace Platform::Local
