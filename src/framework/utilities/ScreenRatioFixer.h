#pragma once

#include "engine/Engine.h"

NAMED_ENUM(IphoneAspectRatios, Default, IphoneXXsXrXsMax, AllIpads)

/// A screen size in pixels.
struct Resolution {
    int H = 0;
    int W = 0;

    auto operator<=>(const Resolution&) const = default;
};

/// Where a camera stands, and how wide it sees, on screens of one aspect class.
struct DeviceScreenConfigures {
    IphoneAspectRatios Devices{};
    Vec3 CameraPosition;
    float FieldOfView = 50;
};

/// Places its camera for the aspect class of the screen it runs on.
class ScreenRatioFixer final : public Component {
public:
    explicit ScreenRatioFixer(std::vector<DeviceScreenConfigures> configures = {});

    /// Looks the screen up, `Default` when it is not known, and applies that class.
    void Run(Resolution screen);
    void ApplyConfigure(IphoneAspectRatios ratio);

private:
    std::vector<DeviceScreenConfigures> _configures;
    std::map<Resolution, IphoneAspectRatios> _deviceToRatioMap;
    std::map<IphoneAspectRatios, DeviceScreenConfigures> _ratioToConfiguresMap;
};
