/*
 * Answers every question about attribution with one fixed organic result and hands starts and
 * events to an outbox. CurrentAttribution has no value until the deferred part of Start has run.
 * That part stores the result before it calls `changed`, so a callback that asks again gets the
 * same answer. Track doesn't wait for Start.
 */
#include "platform/Settings.h"
#include "platform/local/LocalSdks.h"
#include "platform/local/Records.h"

namespace Platform::Local {
namespace {

/// Attribution on a desktop: every install is organic. The app token is checked for presence and never written.
class LocalAttribution final : public AttributionService {
public:
    void Start(const std::string& appToken, std::function<void(const Attribution&)> changed) override {
        Send(_outbox, "start", {{"has_app_token", !appToken.empty()}});
        Later([this, changed = std::move(changed)] {
            _attribution = Attribution{.trackerToken = "organic", .trackerName = "Organic", .deviceId = LocalDeviceId};
            if (changed) changed(*_attribution);
        });
    }

    std::optional<Attribution> CurrentAttribution() const override { return _attribution; }

    void Track(const AttributionEvent& event) override {
        nlohmann::json fields{{"token", event.token},
                              {"callback_parameters", JsonOf(event.callbackParameters)},
                              {"partner_parameters", JsonOf(event.partnerParameters)}};
        // Amount and currency travel together: without a revenue the currency is left out as well.
        // The two pairs become an object, such as {"amount": 1.5, "currency": "EUR"}.
        if (event.revenue) fields["revenue"] = {{"amount", *event.revenue}, {"currency", event.currency}};
        if (!event.transactionId.empty()) fields["transaction_id"] = event.transactionId;
        if (!event.callbackId.empty()) fields["callback_id"] = event.callbackId;
        Send(_outbox, "event", std::move(fields));
    }

    void AskAdvertisingId(std::function<void(std::string)> done) override {
        const Settings& settings = Settings::Current();
        // `done` is dropped uncalled here, so a caller needs a time limit of its own and must not
        // wait for the answer.
        if (!settings.GetBool("attribution.answers_advertising_id", true)) return;  // As some devices never do.
        Later([done = std::move(done), id = settings.GetString("attribution.advertising_id")] { done(id); });
    }

private:
    Outbox _outbox{"attribution.jsonl"};
    std::optional<Attribution> _attribution;
};

}  // namespace

std::unique_ptr<AttributionService> MakeAttribution() { return std::make_unique<LocalAttribution>(); }

}  // namespace Platform::Local
