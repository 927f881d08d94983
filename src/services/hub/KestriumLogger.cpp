/*
 * Puts the hub's name before each message and passes it to the engine log as an argument, so
 * braces inside a message are not read as formatting.
 */
#include "services/hub/KestriumLogger.h"

#include "engine/core/Log.h"

void KestriumLogger::Log(std::string_view message) { Engine::Log::Info("Kestrium -> {}", message); }

void KestriumLogger::Log(std::string_view label, std::string_view message) {
    Engine::Log::Info("Kestrium - {} -> {}", label, message);
}

void KestriumLogger::LogError(std::string_view message) { Engine::Log::Error("Kestrium -> {}", message); }

void KestriumLogger::LogError(std::string_view label, std::string_view message) { Log(label, message); }
