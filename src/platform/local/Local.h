#pragma once

#include <optional>
#include <string>

#include "platform/Sdks.h"

/// The SDKs as they work on a desktop: what a phone would send goes into one size-bounded JSON-lines file per
/// service under `outbox/` in the data folder.
namespace Platform::Local {

Sdks MakeSdks();

/// Reads a file that ships with the game, answering in the next frame with its text or nothing.
void ReadShippedFile(const std::string& name, std::function<void(std::optional<std::string> text)> done);

}  // namespace Platform::Local
