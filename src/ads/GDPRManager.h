#pragma once

#include <optional>

#include "ads/Consent.h"
#include "engine/Engine.h"

/// The player's consent to the collection of personal information: the mediation service's dialog and state, and
/// the flag that the rest of the service layer reads.
class IGDPRManager : public Tracked {
public:
    Event<> OnConsentDialogLoaded;
    Event<const std::string&> OnConsentDialogFailed;
    Event<> OnConsentDialogShown;
    Event<Consent::Status, Consent::Status, bool> OnConsentStatusChanged;

    virtual std::optional<bool> IsGdprApplicable() = 0;
    virtual bool ShouldShowConsentDialog() = 0;
    virtual void LoadConsentDialog() = 0;
    virtual bool IsConsentDialogReady() = 0;
    virtual void ShowConsentDialog() = 0;
    virtual bool CanCollectPersonalInfo() = 0;
    virtual Consent::Status GetCurrentConsentStatus() = 0;
    virtual void GrantConsent() = 0;
    virtual void RevokeConsent() = 0;

    /// The stored flag: true until an answer says otherwise.
    static bool QK_GDPR_CONSENT();
    static void SetQK_GDPR_CONSENT(bool consent);
};

namespace Production {

class GDPRManager final : public IGDPRManager {
public:
    GDPRManager();

    std::optional<bool> IsGdprApplicable() override;
    bool ShouldShowConsentDialog() override;
    void LoadConsentDialog() override;
    bool IsConsentDialogReady() override;
    void ShowConsentDialog() override;
    bool CanCollectPersonalInfo() override;
    Consent::Status GetCurrentConsentStatus() override;
    void GrantConsent() override;
    void RevokeConsent() override;

private:
    bool _showConsentImmediately = false;
};

}  // namespace Production
