/*
 * Makes GET requests through a curl library opened at run time and hands each answer to a
 * callback. `Get` adds an entry to the shared list, gives its transfer to the one curl multi
 * handle and hooks `Poll` to the start of a frame. `Poll` lets curl move the transfers on, during
 * which `Collect` gathers the bytes, and passes those that have ended to `Finish`, which builds
 * the answer, removes the entry and calls the handler.
 */
#include "engine/web/Web.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <list>
#include <memory>
#include <optional>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/Static.h"

namespace Engine::Web {
namespace {

constexpr long MaxRedirects = 5;

/// The network library's calls. It is loaded with the first request, so that a launch that never connects neither
/// maps it nor the TLS, compression and directory libraries that it brings, some five megabytes of memory.
struct Library {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAdd;
    decltype(&curl_multi_remove_handle) multiRemove;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
};

template <class Function>
bool Find(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

std::optional<Library> Load() {
    void* handle = nullptr;
    for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4"}) {
        // Binding everything at once makes a library with unresolved functions fail here, where
        // the next name can still be tried, and not at a later call.
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    }
    if (!handle) {
        const char* why = dlerror();
        Log::Error("The network library can't be loaded: {}", Printable(why ? why : "not found"));
        return std::nullopt;
    }
    Library library{};
    const bool whole =
        Find(handle, "curl_global_init", library.globalInit) && Find(handle, "curl_multi_init", library.multiInit) &&
        Find(handle, "curl_multi_cleanup", library.multiCleanup) &&
        Find(handle, "curl_multi_add_handle", library.multiAdd) &&
        Find(handle, "curl_multi_remove_handle", library.multiRemove) &&
        Find(handle, "curl_multi_perform", library.multiPerform) &&
        Find(handle, "curl_multi_info_read", library.multiInfoRead) &&
        Find(handle, "curl_easy_init", library.easyInit) && Find(handle, "curl_easy_cleanup", library.easyCleanup) &&
        Find(handle, "curl_easy_setopt", library.easySetopt) &&
        Find(handle, "curl_easy_getinfo", library.easyGetinfo) &&
        Find(handle, "curl_easy_strerror", library.easyStrerror);
    if (!whole) {
        Log::Error("The network library lacks a call that the game needs");
        return std::nullopt;
    }
    if (library.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
    return library;  // Kept loaded to the end of the process, as a linked library would be.
}

/// The library once it is loaded and started, or null where it can't be.
const Library* Curl() {
    // The static runs `Load` once, and a failure is remembered too, so later requests don't search
    // for the library again.
    static const std::optional<Library> library = Load();
    return library ? &*library : nullptr;
}

// One request from `Get` until it is answered or cancelled. Curl fills `body` through `Collect`
// and writes into `error` directly, so an entry must neither move nor go before its easy handle is
// cleaned up.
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
    ~Requests() {
        for (Pending& pending : list) Drop(pending);
        if (multi) Curl()->multiCleanup(multi);
    }
    /// The launch's set of transfers, made with its first request.
    CURLM* Multi() {
        // `started` marks the attempt, not its success: after a failed one this keeps returning
        // null and does not try again.
        if (!multi && !started) {
            started = true;
            if (const Library* curl = Curl()) multi = curl->multiInit();
        }
        return multi;
    }
    void Drop(Pending& pending) {
        Curl()->multiRemove(multi, pending.easy);
        Curl()->easyCleanup(pending.easy);
    }

    CURLM* multi = nullptr;
    std::list<Pending> list;  // Stable addresses: curl holds a pointer to each entry.
    std::uint64_t lastId = 0;
    bool started = false;
    bool polled = false;
};

Static<Requests> requests;

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& pending = *static_cast<Pending*>(user);
    const std::size_t length = size * count;
    // A piece that would pass the limit is refused whole. With a limit of 262144 and 260000 bytes
    // held, 2144 more still fit and 2145 do not.
    if (pending.body.size() + length > pending.sizeLimit) {
        pending.tooLarge = true;
        return 0;  // Makes curl stop with a write error.
    }
    pending.body.append(data, length);
    return length;
}

Answer AnswerOf(Pending& pending, CURLcode result) {
    Answer answer;
    Curl()->easyGetinfo(pending.easy, CURLINFO_RESPONSE_CODE, &answer.status);
    // Comes before the general error, since a refusal in `Collect` reaches here as a plain write
    // error. The other case is curl's own: it stops early when the server announces a length above
    // the limit.
    if (pending.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        answer.error = "the answer is longer than " + std::to_string(pending.sizeLimit) + " bytes";
    } else if (result != CURLE_OK) {
        answer.error = Printable(*pending.error ? pending.error : Curl()->easyStrerror(result));
    } else if (answer.status < 200 || answer.status > 299) {
        answer.error = "status " + std::to_string(answer.status);
    } else {
        answer.ok = true;
        answer.body = std::move(pending.body);
    }
    return answer;
}

// The answer, the handler and the owner's state are taken out first, as removing the entry
// destroys them. The handler runs last, so it may call `Get` or `Cancel` itself and finds this
// request already gone from `InFlight`. An owner that has ended doesn't stop the transfer; its
// answer is thrown away here.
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
    const Library& curl = *Curl();
    int running = 0;
    curl.multiPerform(all.multi, &running);
    int left = 0;
    // `Finish` cleans up the handle that the message belongs to, so the result is passed by value
    // and the message isn't touched afterwards.
    while (CURLMsg* message = curl.multiInfoRead(all.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Pending* pending = nullptr;
        curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &pending);
        if (pending) Finish(*pending, message->data.result);
    }
}

void Configure(Pending& pending, const Request& request) {
    CURL* easy = pending.easy;
    // A variadic function can't convert its arguments, so numbers must have the exact type that
    // curl reads, hence `1L` and `curl_off_t`. Curl copies the strings set here, so the request
    // need not outlive this call.
    const auto set = Curl()->easySetopt;
    // Curl doesn't take 0 as an instant limit but as none of ours, so a tiny time is raised to 1:
    // 5 seconds give 5000, while 0.0004 gives 0 and then 1.
    const long milliseconds = std::max(1L, long(request.timeLimit * 1000));
    set(easy, CURLOPT_URL, request.address.c_str());
    set(easy, CURLOPT_PRIVATE, &pending);
    set(easy, CURLOPT_WRITEFUNCTION, &Collect);
    set(easy, CURLOPT_WRITEDATA, &pending);
    set(easy, CURLOPT_ERRORBUFFER, pending.error);
    set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    set(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(easy, CURLOPT_FOLLOWLOCATION, 1L);
    set(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    set(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    set(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    set(easy, CURLOPT_TIMEOUT_MS, milliseconds);
    set(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds);
    set(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.sizeLimit));
    set(easy, CURLOPT_NOSIGNAL, 1L);
    set(easy, CURLOPT_USERAGENT, "toybox-trials");
}

}  // namespace

Call Get(const Tracked& owner, Request request, Handler done) {
    Requests& all = *requests;
    Pending& pending = all.list.emplace_back();
    // Ids count from 1, which leaves 0 for a `Call` that stands for no request.
    pending.id = ++all.lastId;
    pending.owner = owner;
    pending.done = std::move(done);
    pending.sizeLimit = request.sizeLimit;
    pending.easy = all.Multi() ? Curl()->easyInit() : nullptr;
    // The entry must go again, since `Drop` needs an easy handle. The handler isn't called on this
    // path; the empty `Call` is the caller's only sign.
    if (!pending.easy) {
        Log::Error("Web requests can't be made: the network library did not start");
        all.list.pop_back();
        return {};
    }
    Configure(pending, request);
    Curl()->multiAdd(all.multi, pending.easy);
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

// Does nothing for an empty handle or a request already answered, so a second call is harmless.
// The handler is destroyed without being called.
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
