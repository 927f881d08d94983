#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"

/// Web requests that never hold up a frame: each one is moved on at the start of every frame, and its answer
/// arrives there, on the main thread. Only http and https are spoken, certificates are checked, and a redirect
/// may lead to http or https alone.
namespace Engine::Web {

struct Request {
    std::string address;
    float timeLimit = 5;                 ///< Seconds for the whole request, redirects included.
    std::size_t sizeLimit = 256 * 1024;  ///< Bytes of answer; a longer one is a failure.
};

struct Answer {
    bool ok = false;  ///< It arrived whole, with a status of 200 to 299.
    long status = 0;  ///< 0 when no status came.
    std::string body;
    std::string error;  ///< What went wrong, in a few words, when it is not `ok`.
};

using Handler = std::function<void(const Answer&)>;

/// A request in flight. Dropping the handle leaves it running; `Cancel` ends it without an answer.
class Call {
public:
    Call() = default;
    bool IsRunning() const;
    void Cancel();

private:
    friend Call Get(const Tracked& owner, Request request, Handler done);
    explicit Call(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

/// Starts a GET. `done` runs in a later frame, unless `owner` has ended by then.
Call Get(const Tracked& owner, Request request, Handler done);

/// Requests that have not answered yet. A window keeps the wall clock's pace while start-up waits on them.
int InFlight();

}  // namespace Engine::Web
