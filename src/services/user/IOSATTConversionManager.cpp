#include "services/user/IOSATTConversionManager.h"

#include "services/user/SessionCounter.h"

void IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution() {
    if (Store::GetString("__QK__INSTALL_DATE_KEY__").empty()) {
        Store::SetString("__QK__INSTALL_DATE_KEY__", SessionCounter::FormatDate(Time::Calendar()));
    }
}

bool IOSATTConversionManager::IsInFirstDay() {
    if (Store::GetInt("__QK__STOP__CHECKING__DATE_KEY__", -1) >= 0) return false;
    const auto installed = SessionCounter::ParseDate(Store::GetString("__QK__INSTALL_DATE_KEY__"));
    if (!installed) return false;
    const auto days = std::chrono::duration_cast<std::chrono::days>(Time::Calendar() - *installed).count();
    return days <= 0;
}
