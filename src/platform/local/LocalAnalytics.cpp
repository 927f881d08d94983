/*
 * Stands in for two analytics services, each of which hands its reports to an outbox of its own.
 * Both drop reports until they are ready: design events need Start and submission switched on, app
 * events need Initialize to have finished, which happens through Later. Dropped reports are not
 * kept, so a service must be ready before anything is reported to it.
 */
#include "platform/local/LocalSdks.h"
#include "platform/local/Records.h"

namespace Platform::Local {
namespace {

/// The design-event service: names and values, while submission is on.
class LocalDesignEvents final : public DesignEventService {
public:
    void Start() override { _started = true; }
    void SetSubmission(bool enabled) override { _submitting = enabled; }
    void Send(const std::string& name, std::optional<float> value) override {
        if (!_started || !_submitting) return;
        nlohmann::json fields{{"event", name}};
        // Left out when there is none, so that a value of 0 can be told from no value.
        if (value) fields["value"] = *value;
        // The qualifier is needed, because the member Send hides the function of the same name in
        // the namespace.
        Local::Send(_outbox, "design", std::move(fields));
    }
    void SetDimension(int slot, const std::string& value) override {
        if (!_started || !_submitting) return;
        Local::Send(_outbox, "dimension", {{"slot", slot}, {"value", value}});
    }

private:
    Outbox _outbox{"design-events.jsonl"};
    bool _started = false;
    bool _submitting = true;
};

/// The social network's app events. The device's advertiser id goes with them only while its collection is on.
class LocalAppEvents final : public AppEventService {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> done) override {
        Later([this, done = std::move(done)] {
            // Set before `done` runs, so that `done` can already log events.
            _initialized = true;
            if (done) done();
        });
    }
    void ActivateApp() override { Record("activation", {}); }
    void Log(const std::string& name, std::optional<float> valueToSum, const EventParameters& parameters) override {
        nlohmann::json fields{{"event", name}, {"parameters", JsonOf(parameters)}};
        if (valueToSum) fields["value_to_sum"] = *valueToSum;
        Record("app_event", std::move(fields));
    }
    void SetAdvertiserIdCollection(bool enabled) override { _withAdvertiserId = enabled; }

private:
    void Record(std::string_view kind, nlohmann::json fields) {
        if (!_initialized) return;
        // The switch is read for each record, so a change touches only the records that follow.
        if (_withAdvertiserId) fields["advertiser_id"] = LocalDeviceId;
        Send(_outbox, kind, std::move(fields));
    }

    Outbox _outbox{"app-events.jsonl"};
    bool _initialized = false;
    bool _withAdvertiserId = false;
};

}  // namespace

std::unique_ptr<DesignEventService> MakeDesignEvents() { return std::make_unique<LocalDesignEvents>(); }
std::unique_ptr<AppEventService> MakeAppEvents() { return std::make_unique<LocalAppEvents>(); }

}  // namespace Platform::Local
