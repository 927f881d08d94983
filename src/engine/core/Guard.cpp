/*
 * Logs the exception in flight as one line, naming its owner or the application.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"
#include "engine/core/Printable.h"

namespace Engine {

void ReportFault(const Ref<const Tracked>& owner) {
    const std::string where = owner ? owner->Describe() : "the application";
    try {
        // Rethrows to find the type, so this must run inside a handler.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Fault in {}: {}", where, Printable(error.what()));
    } catch (...) {
        Log::Error("Fault in {}: unknown exception", where);
    }
}

}  // namespace Engine
