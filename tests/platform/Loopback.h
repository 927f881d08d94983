#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

/// A web server of the test's own on the loopback address. Handlers run on its threads.
class Loopback {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    Loopback() {
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread{[this] { _server.listen_after_bind(); }};
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    Loopback(const Loopback&) = delete;
    ~Loopback() {
        _stopping = true;
        _server.stop();
        _thread.join();
    }

    /// Answers GET `path`, and counts the requests.
    void Serve(const std::string& path, Handler handler) {
        _server.Get(path,
                    [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
                        ++_hits;
                        handler(request, response);
                    });
    }
    /// Answers `path` with `body` after `delay`.
    void ServeText(const std::string& path, std::string body, std::chrono::milliseconds delay = {}, int status = 200) {
        Serve(path,
              [this, body = std::move(body), delay, status](const httplib::Request&, httplib::Response& response) {
                  Sleep(delay);
                  response.status = status;
                  response.set_content(body, "application/json");
              });
    }

    /// Sleeps in small steps, and no longer once the server is stopping.
    void Sleep(std::chrono::milliseconds delay) const {
        const auto end = std::chrono::steady_clock::now() + delay;
        while (!_stopping && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        }
    }
    bool Stopping() const { return _stopping; }

    std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    int Hits() const { return _hits; }
    int Port() const { return _port; }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<int> _hits = 0;
    std::atomic<bool> _stopping = false;
};
