/*
 * Links the consent interface to the mediation service: queries and commands go to the service,
 * and its dialog and consent events are raised again as the manager's own. An answer is also
 * written to the local store, where the static accessors work without the service.
 */
#include "ads/GDPRManager.h"

#include "platform/AdsMediation.h"

namespace {

constexpr const char* ConsentKey = "QK_GDPR_CONSENT";

Platform::Ads::Mediation& Sdk() { return Platform::Ads::Service(); }

}  // namespace

bool IGDPRManager::QK_GDPR_CONSENT() { return Store::GetInt(ConsentKey, 1) != 0; }
void IGDPRManager::SetQK_GDPR_CONSENT(bool consent) { Store::SetInt(ConsentKey, consent ? 1 : 0); }

namespace Production {

GDPRManager::GDPRManager() {
    Sdk().ConsentDialogLoaded.Add(this, [this] {
        // The wish is cleared before the dialog shows, so it counts for one load; a dialog loaded
        // without a wish is only reported.
        if (std::exchange(_showConsentImmediately, false)) ShowConsentDialog();
        OnConsentDialogLoaded();
    });
    // The wish to show stays, so that a later load still shows the dialog.
    Sdk().ConsentDialogFailed.Add(this, [this](const std::string& reason) { OnConsentDialogFailed(reason); });
    Sdk().ConsentDialogShown.Add(this, [this] { OnConsentDialogShown(); });
    Sdk().ConsentChanged.Add(this,
                             [this](Platform::Ads::ConsentState old, Platform::Ads::ConsentState now, bool canCollect) {
                                 // The casts keep the number, so both enums must list their states
                                 // in the same order.
                                 OnConsentStatusChanged(Consent::Status(old), Consent::Status(now), canCollect);
                             });
}

std::optional<bool> GDPRManager::IsGdprApplicable() { return Sdk().IsGdprApplicable(); }
bool GDPRManager::ShouldShowConsentDialog() { return Sdk().ShouldShowConsentDialog(); }
void GDPRManager::LoadConsentDialog() { Sdk().LoadConsentDialog(); }
bool GDPRManager::IsConsentDialogReady() { return Sdk().IsConsentDialogReady(); }
bool GDPRManager::CanCollectPersonalInfo() { return Sdk().CanCollectPersonalInfo(); }
Consent::Status GDPRManager::GetCurrentConsentStatus() { return Consent::Status(Sdk().CurrentConsentState()); }

void GDPRManager::ShowConsentDialog() {
    if (Sdk().IsConsentDialogReady()) return Sdk().ShowConsentDialog();
    _showConsentImmediately = true;
    Sdk().LoadConsentDialog();
}

void GDPRManager::GrantConsent() {
    // The flag is stored first, so that a listener running during the service call already reads
    // the new answer.
    SetQK_GDPR_CONSENT(true);
    Sdk().GrantConsent();
}

void GDPRManager::RevokeConsent() {
    SetQK_GDPR_CONSENT(false);
    Sdk().RevokeConsent();
}

}  // namespace Production
