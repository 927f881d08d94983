/*
 * Plays the review, social and web page services on a desktop by recording what is asked of them
 * and answering through Later, and gathers the local services into one Sdks value. Settings choose
 * whether a review request or a sign-in fails. LocalWebView gets its page through ReadShippedFile
 * and then judges script calls by searching the text of that page, so a page has to be loaded
 * before a call can count as made.
 */
#include <fstream>
#include <sstream>

#include "engine/core/DataFiles.h"
#include "platform/Settings.h"
#include "platform/local/Local.h"
#include "platform/local/LocalSdks.h"
#include "platform/local/Records.h"

namespace Platform::Local {
namespace {

/// The review flow records each step; the setting "review.error" makes the request fail with that name.
class LocalReview final : public ReviewService {
public:
    void RequestFlow(std::function<void(std::string)> done) override {
        // Read at each request, so a changed setting shows with the next one. The record and
        // `done` get the same text.
        std::string error = Settings::Current().GetString("review.error");
        Send(_outbox, "request", {{"error", error}});
        Later([done = std::move(done), error] { done(error); });
    }
    void LaunchFlow(std::function<void(std::string)> done) override {
        Send(_outbox, "launch");
        Later([done = std::move(done)] { done({}); });
    }
    void OpenAddress(const std::string& address) override { Send(_outbox, "open_address", {{"address", address}}); }

private:
    Outbox _outbox{"review.jsonl"};
};

/// Sign-in succeeds unless "social.signs_in" is false; scores and progress are recorded once signed in.
class LocalSocial final : public SocialService {
public:
    bool IsAuthenticated() const override { return _authenticated; }
    void Authenticate(std::function<void(bool)> done) override {
        const bool success = Settings::Current().GetBool("social.signs_in", true);
        Send(_outbox, "sign_in", {{"success", success}});
        Later([this, done = std::move(done), success] {
            // A failed attempt never signs the player out: after one success, a second try with
            // "social.signs_in" off gives `done` false while IsAuthenticated stays true.
            _authenticated = _authenticated || success;
            if (done) done(success);
        });
    }
    void ReportScore(long long score, const std::string& board, std::function<void(bool)> done) override {
        Send(_outbox, "score", {{"score", score}, {"board", board}});
        Later([done = std::move(done)] { done(true); });
    }
    void ReportProgress(const std::string& achievement, double progress, std::function<void(bool)> done) override {
        Send(_outbox, "progress", {{"achievement", achievement}, {"progress", progress}});
        Later([done = std::move(done)] { done(true); });
    }
    void ShowLeaderboards() override { Send(_outbox, "show_leaderboards"); }
    void ShowAchievements() override { Send(_outbox, "show_achievements"); }

private:
    Outbox _outbox{"leaderboards.jsonl"};
    bool _authenticated = false;
};

/// Holds a shipped page's text and records the calls made into it. It runs no script: a call counts as made
/// when the page defines the function that it names.
class LocalWebView final : public WebView {
public:
    void Load(const std::string& shippedFile) override {
        ReadShippedFile(shippedFile, [this, shippedFile](std::optional<std::string> text) {
            if (!text) {
                // A missing page leaves the text of the page before it in place, so RunScript goes
                // on searching that one.
                if (pageError) pageError("the page " + shippedFile + " is missing");
                return;
            }
            // Stored before pageFinished is called, so that its handler can run scripts on the new
            // page at once.
            _page = std::move(*text);
            Send(_outbox, "page_loaded", {{"page", shippedFile}});
            if (pageFinished) pageFinished();
        });
    }
    void SetFrame(int, int, int, int) override {}
    void Show() override { _shown = true; }
    void Hide() override { _shown = false; }
    void RunScript(const std::string& script, std::function<void(std::string)> done) override {
        // "track('buy', 2)" gives "track"; a script without a bracket is taken whole as the name.
        const std::string function = script.substr(0, script.find('('));
        // Looks for the literal text "function track(", so a function defined as "track = function
        // (" doesn't count, nor does one with a space before the bracket. The test for an empty
        // name matters: a script that begins with a bracket would search for "function (" and
        // match any anonymous function written that way.
        const bool defined = !function.empty() && _page.find("function " + function + "(") != std::string::npos;
        if (defined) Send(_outbox, "call", {{"script", script}});
        // "0" says only that the name was found; it is not a result of the script.
        Later([done = std::move(done), defined] { done(defined ? "0" : "ReferenceError"); });
    }

private:
    Outbox _outbox{"pixels.jsonl"};
    std::string _page;
    bool _shown = false;
};

}  // namespace

std::unique_ptr<ReviewService> MakeReview() { return std::make_unique<LocalReview>(); }
std::unique_ptr<SocialService> MakeSocial() { return std::make_unique<LocalSocial>(); }
std::unique_ptr<WebView> MakeWebView() { return std::make_unique<LocalWebView>(); }

// The file is read before this returns, and only the answer is deferred. A file that can't be
// opened gives no value, while an empty file gives an empty text, so `done` can tell them apart.
// Binary mode keeps the bytes as shipped, line endings included.
void ReadShippedFile(const std::string& name, std::function<void(std::optional<std::string>)> done) {
    std::optional<std::string> text;
    if (std::ifstream in{Engine::FindDataFile(name), std::ios::binary}) {
        std::ostringstream content;
        content << in.rdbuf();
        text = content.str();
    }
    Later([done = std::move(done), text = std::move(text)] { done(text); });
}

// The other services are made once, here. Web views come from a factory, so each call gives a view
// with its own page and callbacks.
Sdks MakeSdks() {
    return {.design = MakeDesignEvents(),
            .appServices = MakeAppServices(),
            .appEvents = MakeAppEvents(),
            .attribution = MakeAttribution(),
            .review = MakeReview(),
            .social = MakeSocial(),
            .makeWebView = [] { return MakeWebView(); }};
}

}  // namespace Platform::Local
