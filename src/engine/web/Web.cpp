#include "engine/web/Web.h"

#include <curl/curl.h>

#include <list>
#include <memory>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/Static.h"

namespace Engine::Web {
namespace {

constexpr long MaxRedirects = 5;

struct Pending {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    Ref<const Tracked> owner;
    Handler done;
    std::size_t sizeLimit = 0;
    bool tooLarge = false;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};
};

/// The launch's requests. Ending it drops whatever is in flight at once, so quitting never waits on the network.
struct Requests {
    Requests() {
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (initialised) multi = curl_multi_init();
    }
    ~Requests() {
        for (Pending& pending : list) Drop(pending);
        if (multi) curl_multi_cleanup(multi);
    }
    void Drop(Pending& pending) {
        curl_multi_remove_handle(multi, pending.easy);
        curl_easy_cleanup(pending.easy);
    }

    CURLM* multi = nullptr;
    std::list<Pending> list;  // Stable addresses: curl holds a pointer to each entry.
    std::uint64_t lastId = 0;
    bool polled = false;
};

Static<Requests> requests;

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& pending = *static_cast<Pending*>(user);
    const std::size_t length = size * count;
    if (pending.body.size() + length > pending.sizeLimit) {
        pending.tooLarge = true;
        return 0;  // Makes curl stop with a write error.
    }
    pending.body.append(data, length);
    return length;
}

Answer AnswerOf(Pending& pending, CURLcode result) {
    Answer answer;
    curl_easy_getinfo(pending.easy, CURLINFO_RESPONSE_CODE, &answer.status);
    if (pending.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        answer.error = "the answer is longer than " + std::to_string(pending.sizeLimit) + " bytes";
    } else if (result != CURLE_OK) {
        answer.error = Printable(*pending.error ? pending.error : curl_easy_strerror(result));
    } else if (answer.status < 200 || answer.status > 299) {
        answer.error = "status " + std::to_string(answer.status);
    } else {
        answer.ok = true;
        answer.body = std::move(pending.body);
    }
    return answer;
}

void Finish(Pending& pending, CURLcode result) {
    const Answer answer = AnswerOf(pending, result);
    Handler done = std::move(pending.done);
    const bool ownerLives = bool(pending.owner);
    requests->Drop(pending);
    requests->list.remove_if([&](const Pending& other) { return &other == &pending; });
    if (!ownerLives || !done) return;
    try {
        done(answer);
    } catch (const std::exception& fault) {
        Log::Error("A web answer's handler failed: {}", Printable(fault.what()));
    }
}

void Poll() {
    Requests& all = *requests;
    if (!all.multi || all.list.empty()) return;
    int running = 0;
    curl_multi_perform(all.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(all.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Pending* pending = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &pending);
        if (pending) Finish(*pending, message->data.result);
    }
}

void Configure(Pending& pending, const Request& request) {
    CURL* easy = pending.easy;
    const long milliseconds = std::max(1L, long(request.timeLimit * 1000));
    curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &pending);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &pending);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, pending.error);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.sizeLimit));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "toybox-trials");
}

}  // namespace

Call Get(const Tracked& owner, Request request, Handler done) {
    Requests& all = *requests;
    Pending& pending = all.list.emplace_back();
    pending.id = ++all.lastId;
    pending.owner = owner;
    pending.done = std::move(done);
    pending.sizeLimit = request.sizeLimit;
    pending.easy = all.multi ? curl_easy_init() : nullptr;
    if (!pending.easy) {
        Log::Error("Web requests can't be made: the network library did not start");
        all.list.pop_back();
        return {};
    }
    Configure(pending, request);
    curl_multi_add_handle(all.multi, pending.easy);
    if (!all.polled) {
        all.polled = true;
        App().FrameStarting.Add(&Poll);
    }
    return Call{pending.id};
}

bool Call::IsRunning() const {
    if (_id == 0) return false;
    for (const Pending& pending : requests->list) {
        if (pending.id == _id) return true;
    }
    return false;
}

void Call::Cancel() {
    auto& list = requests->list;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id != _id) continue;
        requests->Drop(*it);
        list.erase(it);
        return;
    }
}

int InFlight() { return int(requests->list.size()); }

}  // namespace Engine::Web
