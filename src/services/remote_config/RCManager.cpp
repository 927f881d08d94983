#include "platform/Sdks.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "services/hub/Kestrium.h"
#include "services/remote_config/RemoteConfig.h"
#include "services/user/UserProperties.h"
#include "services/wrappers/Wrappers.h"

namespace {

constexpr const char* UntrackedAdvertisingId = "00000000-0000-0000-0000-000000000000";

}  // namespace

std::string RCManager::QuarterSecondSegment(double seconds) {
    if (seconds <= 0) return "0";
    auto code = std::uint32_t(49 + std::min(std::floor(4 * seconds), double(0x10FFFF)));
    if (code >= 0xD800) code = 0xFFFD;  // Past what the table's order can say: still one valid character.
    std::string text;
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | (code >> 6));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xE0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
    return text;
}

void RCManager::SettleWithoutClient() {
    // As a start-up whose every fetch failed: the built-in values are applied, so that the ads start with them.
    RCClientSetup{}.ApplyConfiguration(true, false);
    _shared->isFetchingCompleted = true;
    FetchingCompleted(false);
}

void RCManager::Initialize(RCClientSetup clientSetup) {
    Production::NotificationManager::AddInitialized(this, [this] { OnNotificationsInitialized(); });
    _clientSetup = clientSetup;
    FetchingCompleted.Add(this, [] { _shared->isFetchingCompleted = true; });
    _shared->inCacheConfigId = _shared->usingConfigId = FirebaseRCManager::ConfigID();
    OverrideAttributes([this] {
        if (_setDefaultOrCachedOnStartAlways) ApplySettings(true);
        FirebaseRCManager::FetchCompleted.Add(this, &RCManager::OnResponseTime);
        FirebaseRCManager::FetchCompleted.Add(this, &RCManager::OnFetchCompleted);
        Start(DelayTrackRoutine());
        FetchConfigs();
    });
}

void RCManager::ApplySettings(bool isStartUpApply) {
    _clientSetup.ApplyConfiguration(isStartUpApply, !_isAppStartFetch);
    if (!isStartUpApply) _isAppStartFetch = false;
}

void RCManager::FetchConfigs() {
    _shared->isFetchingCompleted = false;
    FirebaseRCManager::FetchConfigAsync();
}

void RCManager::OverrideAttributes(Action onComplete) {
    auto answered = std::make_shared<bool>(false);
    auto proceed = [this, answered, onComplete](const std::string& id) {
        if (std::exchange(*answered, true)) return;
        const bool trackable = !id.empty() && id != UntrackedAdvertisingId;
        UserProperties::SetQK_CGI(trackable ? 1 : 0);
        if (Kestrium* hub = Kestrium::Instance())
            UserProperties::SetQK_BuildNumber(hub->EditorRetrievedDataAsset().BuildNumber());
        Kestrium::ConversionValuesManager->UpdateUserTrackingStatus();
        onComplete();
    };
    Platform::Sdks::Current().attribution->AskAdvertisingId([owner = Ref<RCManager>{*this}, proceed](std::string id) {
        if (owner) proceed(id);
    });
    // A device that never answers counts as not trackable, so that start-up goes on.
    CoroutineUtilities::DoAfterSecondsRealtime(*this, _advertisingIdPatience, [proceed] { proceed(""); });
}

void RCManager::OnResponseTime(bool successful) {
    if (!successful) return;
    FirebaseRCManager::FetchCompleted.Remove(this, &RCManager::OnResponseTime);
    const double delta = Time::RealNow() - _delayTrackingStartTime;
    QK_AnalyticsUtility::SendEventWithParameters(
        "RC_ResponseTime", {{"rsp_time", float(delta)}, {"segment_0_25", QuarterSecondSegment(delta)}}, false, false);
}

void RCManager::OnFetchCompleted(bool successful) {
    if (successful) {
        _waitingForUpdateCoroutine = WaitUntilUseConfigAndDo([this] {
            if (_delayed) return;  // Activated all the same: the next launch starts with it.
            FirebaseRCManager::UpdateCurrentConfig();
            _shared->usingConfigId = GetStringSetting("ConfigID", "FAILED");
            ApplySettings(false);
            FetchingCompleted(true);
        });
    } else if (_tryCount < _tryFetchingAgainOnFailCount) {
        ++_tryCount;
        return FetchConfigs();
    } else {
        FetchingCompleted(false);
    }
    FirebaseRCManager::FetchCompleted.Remove(this, &RCManager::OnFetchCompleted);
}

Routine RCManager::DelayTrackRoutine() {
    co_await Until([this] { return _notificationsInitialized; });
    _delayed = false;
    _delayTrackingStartTime = Time::RealNow();
    co_await RealSeconds(_acceptableDelayTimeForFetchingConfig);
    if (IsFetchingCompleted()) co_return;
    _delayed = true;
    ApplySettings(false);
    FetchingCompleted(false);
}

void RCManager::InGameFetch() {
    OverrideAttributes([this] {
        if (!FirebaseRCManager::FetchCompleted.Has(this, &RCManager::OnFetchCompleted)) {
            FirebaseRCManager::FetchCompleted.Add(this, &RCManager::OnFetchCompleted);
        }
        FetchConfigs();
    });
}

Routine RCManager::WaitUntilUseConfigRoutine(Action callback) {
    callback();
    co_await NextFrame();
}

Task RCManager::WaitUntilUseConfigAndDo(Action callback) {
    return Start(WaitUntilUseConfigRoutine(std::move(callback)));
}

void RCManager::DoAfterCondition(std::function<bool()> condition, Action callback) {
    if (condition()) return callback();
    CoroutineUtilities::DoAfterCondition(*this, std::move(condition), std::move(callback));
}

bool RCManager::IsFirstSession() {
    if (Store::GetInt("_QK_RC__FIRST_SESSION_FLAG__", -1) < 0) {
        Store::SetInt("_QK_RC__FIRST_SESSION_FLAG__", 1);
        _isFirstSessionValue = true;
        return true;
    }
    return _isFirstSessionValue;
}
