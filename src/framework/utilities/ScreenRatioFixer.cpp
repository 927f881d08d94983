/*
 * Chooses a camera position and field of view from the exact pixel size of the screen. Run
 * rebuilds the map from class to configuration, looks the size up in a fixed table and hands the
 * class to ApplyConfigure, which reads that map and so has no effect before the first Run.
 */
#include "framework/utilities/ScreenRatioFixer.h"

ScreenRatioFixer::ScreenRatioFixer(std::vector<DeviceScreenConfigures> configures)
    : _configures(std::move(configures)), _deviceToRatioMap{{{1920, 1080}, IphoneAspectRatios::Default},
                                                            {{2436, 1125}, IphoneAspectRatios::IphoneXXsXrXsMax},
                                                            {{1792, 828}, IphoneAspectRatios::IphoneXXsXrXsMax},
                                                            {{2688, 1242}, IphoneAspectRatios::IphoneXXsXrXsMax},
                                                            {{2048, 1536}, IphoneAspectRatios::AllIpads},
                                                            {{2732, 2048}, IphoneAspectRatios::AllIpads},
                                                            {{2234, 1668}, IphoneAspectRatios::AllIpads}} {}

void ScreenRatioFixer::Run(Resolution screen) {
    _ratioToConfiguresMap.clear();
    // If two configurations name the same class, the later one wins.
    for (const auto& configure : _configures) _ratioToConfiguresMap[configure.Devices] = configure;
    // Both numbers must match in this order: {2436, 1125} is found, while {1125, 2436} falls back
    // to `Default`.
    const auto known = _deviceToRatioMap.find(screen);
    ApplyConfigure(known == _deviceToRatioMap.end() ? IphoneAspectRatios::Default : known->second);
}

void ScreenRatioFixer::ApplyConfigure(IphoneAspectRatios ratio) {
    auto found = _ratioToConfiguresMap.find(ratio);
    // A class without a configuration of its own borrows the default one; if that is missing too,
    // the camera stays as it is.
    if (found == _ratioToConfiguresMap.end()) found = _ratioToConfiguresMap.find(IphoneAspectRatios::Default);
    Camera* camera = Object().Find<Camera>();
    if (found == _ratioToConfiguresMap.end() || !camera) return;
    Object().SetPosition(found->second.CameraPosition);
    camera->fieldOfView = found->second.FieldOfView;
}
