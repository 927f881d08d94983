#pragma once

#include <functional>
#include <string>

#include "engine/core/Log.h"

/// While it lives, hears the error lines that ordinary play does not write and that no `ExpectedError` claims.
class ErrorWatch {
public:
    explicit ErrorWatch(std::function<void(std::string_view)> onError);
    ErrorWatch(const ErrorWatch&) = delete;
    ~ErrorWatch() { Engine::Log::Watch(_outer); }

private:
    Engine::Log::Watcher _outer;
};

/// While it lives, error lines that contain `text` are welcome. Unless it is optional, the test fails if none comes.
class ExpectedError {
public:
    enum Need { Required, Optional };

    explicit ExpectedError(std::string text, Need need = Required);
    ExpectedError(const ExpectedError&) = delete;
    ~ExpectedError();

    int Count() const { return _count; }

private:
    friend class ErrorWatch;

    std::string _text;
    Need _need;
    int _count = 0;
};
