/*
 * Connects the service layer to the platform's SDKs for reviews, leaderboards, crash reports and
 * pixel pages. Most methods pass a call straight on, while sign-in and reports return through
 * callbacks that update the stored login flag or raise events. The review flow turns such
 * callbacks into a routine that waits on flags. The pixel page waits for both its loading and its
 * text before it runs scripts, and it closes once the pixels it found have answered.
 */
#include "services/wrappers/Wrappers.h"

#include "platform/local/Local.h"
#include "services/analytics/FirebaseManager.h"
#include "services/hub/Kestrium.h"

namespace {

Platform::Sdks& Sdks() { return Platform::Sdks::Current(); }

// Requests the flow, then launches it, each time waiting until the callback sets its flag. An
// empty answer means success; an error in the request is logged and ends the routine before the
// launch.
Routine ReviewFlow() {
    bool requested = false;
    std::string error;
    Sdks().review->RequestFlow([&](std::string answer) {
        error = std::move(answer);
        requested = true;
    });
    co_await Until([&] { return requested; });
    if (!error.empty()) co_return KestriumLogger::LogError("RatingSystem", error);
    bool launched = false;
    Sdks().review->LaunchFlow([&](std::string answer) {
        error = std::move(answer);
        launched = true;
    });
    co_await Until([&] { return launched; });
    if (!error.empty()) KestriumLogger::LogError("RatingSystem", error);
}

}  // namespace

std::string StorePage(const RatingSystemConfig& config, bool withReviewId) {
    if (!config.storePage.empty()) return config.storePage;
    return fmt::format("market://details?id={}{}", config.applicationId, withReviewId ? "&reviewId=0" : "");
}

namespace Production {

void RatingSystem::Rate() {
    // The routine needs a component to run on, so the hub hosts it; without a hub the request is
    // dropped.
    if (Kestrium* hub = Kestrium::Instance()) hub->Start(ReviewFlow());
}

void RatingSystem::OpenRatePage() { Sdks().review->OpenAddress(StorePage(_ratingSystemConfig, true)); }

void SocialPlatformManager::Initialize(bool) {
    // Signs in only if an earlier sign-in was remembered. The empty callback is fine, as
    // Authenticate tests it before the call.
    if (IsLoggedin()) Authenticate({});
}

bool SocialPlatformManager::IsAuthenticated() const { return Sdks().social->IsAuthenticated(); }

// When already signed in, this returns without running the callback, so callers that need to act
// in that case test IsAuthenticated first. On an answer the flag is stored before the event and
// the callback run. A failure leaves the stored flag as it was.
void SocialPlatformManager::Authenticate(std::function<void(bool)> callback) {
    if (IsAuthenticated()) return;
    Sdks().social->Authenticate([this, callback = std::move(callback)](bool success) {
        if (success) SetIsLoggedin(true);
        AuthenticateCallback(success);
        if (callback) callback(success);
    });
}

void SocialPlatformManager::ReportScore(long long score, const std::string& boardID) {
    // A score reported while signed out is dropped, not queued, and raises no event.
    if (!IsAuthenticated()) return;
    Sdks().social->ReportScore(score, boardID,
                               [this, score, boardID](bool sent) { ReportScoreCalback(score, boardID, sent); });
}

void SocialPlatformManager::ReportProgress(const std::string& achievementID, double progress) {
    if (!IsAuthenticated()) return;
    Sdks().social->ReportProgress(achievementID, progress, [this, achievementID, progress](bool sent) {
        ReportProgressCallback(achievementID, progress, sent);
    });
}

void SocialPlatformManager::ShowLeaderboards() {
    if (IsAuthenticated()) return Sdks().social->ShowLeaderboards();
    Authenticate([](bool success) {
        if (success) Sdks().social->ShowLeaderboards();
    });
}

void SocialPlatformManager::ShowAchievements() {
    if (IsAuthenticated()) return Sdks().social->ShowAchievements();
    Authenticate([](bool success) {
        if (success) Sdks().social->ShowAchievements();
    });
}

void SocialPlatformManager::OnApplicationPause(bool paused) {
    // Going to the background replaces the remembered flag with the real sign-in state, so a
    // sign-in that has lapsed isn't retried by the next Initialize.
    if (paused) SetIsLoggedin(IsAuthenticated());
}

bool CrashReportManager::IsCrashReportCollectionEnabled() const { return Sdks().appServices->CrashCollection(); }
void CrashReportManager::SetIsCrashReportCollectionEnabled(bool enabled) {
    Sdks().appServices->SetCrashCollection(enabled);
}
void CrashReportManager::Log(const std::string& message) { Sdks().appServices->CrashLog(message); }
void CrashReportManager::LogException(const std::exception& exception) {
    Sdks().appServices->CrashException(exception.what());
}
void CrashReportManager::SetCustomKey(const std::string& key, const std::string& value) {
    Sdks().appServices->CrashKey(key, value);
}
void CrashReportManager::SetUserId(const std::string& identifier) { Sdks().appServices->CrashUser(identifier); }

void NotificationManager::Initialize() {
    // The flag is set before the event, so handlers that ask IsInitialized already see true.
    _state->isInitialized = true;
    _state->initialized();
}

}  // namespace Production

void Development::RatingSystem::OpenRatePage() { Sdks().review->OpenAddress(StorePage(_config, false)); }

// Reading uses the answer up: the first call returns true and later ones false, so a caller that
// needs it twice must keep the result.
bool PixelWebView::FirstTimeOpened() {
    const int value = Store::GetInt("FirstTimeOpened", 1);
    Store::SetInt("FirstTimeOpened", 0);
    return value == 1;
}

void PixelWebView::Initialize() {
    _webView = Sdks().makeWebView();
    // The handlers are set before Load so that an early result isn't missed.
    _webView->pageError = [this](const std::string&) { Close(); };
    _webView->pageFinished = [this] {
        _pageFinished = true;
        if (_listening) OnPageFinished();
    };
    _webView->SetFrame(0, 0, 1, 1);
    _webView->Load(PageFile);
    Ref<PixelWebView> self = *this;
    Platform::Local::ReadShippedFile(PageFile, [self](std::optional<std::string> text) {
        // The page's object may be gone by the time the file is read.
        if (!self) return;
        if (!text) {
            KestriumLogger::LogError(fmt::format("[Pixel Android] Errored : the page {} can't be read", PageFile));
            return KestriumLogger::LogError("Could Not Complete Retrieving HTML text");
        }
        self->HandlePixelTypes(*text);
    });
}

// Finds the pixels by their function names in the page's text. The flags must be set before
// OnPageFinished, which uses them to choose the scripts.
void PixelWebView::HandlePixelTypes(const std::string& htmlFile) {
    _hasFacebook = htmlFile.find("fbq") != std::string::npos;
    _hasSnapchat = htmlFile.find("snaptr") != std::string::npos;
    _listening = true;
    _webView->Show();
    if (_pageFinished) OnPageFinished();  // The page may have loaded before its text was read.
}

void PixelWebView::OnPageFinished() {
    // Stops a later load from sending the events again.
    _listening = false;
    // Read once for both pixels; a second read would call the same start a later one.
    const bool first = FirstTimeOpened();
    const char* label = first ? "FirstTimePlaying" : "NotFirstTimePlaying";
    RunPixel(_hasFacebook,
             first ? "fbq('trackCustom', 'FirstTimePlaying');" : "fbq('trackCustom', 'NotFirstTimePlaying');",
             "Facebook", _facebookPixelFinished, label);
    RunPixel(_hasSnapchat, first ? "snaptr('track', 'CUSTOM_EVENT_1');" : "snaptr('track', 'CUSTOM_EVENT_2');", "Snap",
             _snapPixelFinished, label);
}

void PixelWebView::RunPixel(bool present, const std::string& script, const char* word, bool& finished,
                            const char* label) {
    if (!present) return;
    Ref<PixelWebView> self = *this;
    _webView->RunScript(script, [self, word, label, &finished](const std::string& code) {
        // This test must come before finished is touched, as that reference points into the
        // component.
        if (!self) return;
        if (code != "0") {
            KestriumLogger::LogError(
                fmt::format("[Pixel] An error occured while sending Pixel page {} \"{}\" event with error code: {}",
                            word, label, code));
        }
        // A failed script counts as finished too, so an error in one pixel doesn't keep the page
        // open.
        finished = true;
        self->OnAnyPixelComplete();
    });
}

void PixelWebView::OnAnyPixelComplete() {
    // A pixel that isn't on the page counts as done. With both present, the first answer leaves
    // the page open and the second closes it.
    if ((!_hasFacebook || _facebookPixelFinished) && (!_hasSnapchat || _snapPixelFinished)) Close();
}

void PixelWebView::Close() {
    if (_webView) _webView->Hide();
    Object().Destroy();
}

void PixelWebView::DoAfterCondition(std::function<bool()> condition, Action callback) {
    CoroutineUtilities::DoAfterCondition(*this, std::move(condition), std::move(callback));
}
