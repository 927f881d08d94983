#pragma once

#include "platform/Sdks.h"

namespace Platform::Local {

/// Stands for this device wherever an SDK would send its own id.
inline constexpr const char* LocalDeviceId = "local-device";

std::unique_ptr<DesignEventService> MakeDesignEvents();
std::unique_ptr<AppServices> MakeAppServices();
std::unique_ptr<AppEventService> MakeAppEvents();
std::unique_ptr<AttributionService> MakeAttribution();
std::unique_ptr<ReviewService> MakeReview();
std::unique_ptr<SocialService> MakeSocial();
std::unique_ptr<WebView> MakeWebView();

}  // namespace Platform::Local
