#pragma once

#include "ads/GDPRManager.h"

namespace Development {

/// Answers as if consent were given, with no mediation service; it never changes the stored flag.
class GDPRManager final : public IGDPRManager {
public:
    std::optional<bool> IsGdprApplicable() override { return true; }
    bool ShouldShowConsentDialog() override { return false; }
    void LoadConsentDialog() override {}
    bool IsConsentDialogReady() override { return true; }
    void ShowConsentDialog() override {}
    bool CanCollectPersonalInfo() override { return true; }
    Consent::Status GetCurrentConsentStatus() override { return Consent::Status::Consented; }
    void GrantConsent() override {}
    void RevokeConsent() override {}
};

}  // namespace Development
