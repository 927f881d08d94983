#pragma once

#include "engine/Engine.h"

namespace GameMechBehaviours::Interfaces {

/// The light that something wants the scene drawn in while it is shown.
class ILightAndShadowSettingsOverridable {
public:
    virtual std::optional<Sky> CustomSkyBox() const = 0;
    /// Empty for the scene's default sun.
    virtual Ref<Sun> CustomSun() const = 0;
    virtual bool UseSkyBoxAsEnvironmentLightingSource() const = 0;
    virtual Color AmbientColor() const = 0;
    virtual bool UseCubemap() const = 0;
    virtual std::optional<Sky> Cubemap() const = 0;
    virtual bool UseCustomShadowDistance() const = 0;
    virtual float CustomShadowDistance() const = 0;
    virtual bool UseFog() const = 0;
    virtual Color FogColor() const = 0;
    virtual Engine::FogMode FogMode() const = 0;
    virtual float FogStart() const = 0;
    virtual float FogEnd() const = 0;
    virtual float FogStrength() const = 0;

protected:
    ~ILightAndShadowSettingsOverridable() = default;
};

/// Render settings as a scene writes them. What is left out stays as the main scene has it.
struct RenderSettings {
    std::optional<Sky> sky = Sky{};
    Ref<Sun> sun;
    std::optional<Color> flatAmbient;  ///< In place of the sky's light.
    std::optional<Sky> cubemap;
    std::optional<float> shadowDistance;  ///< From the camera. The shorter it is, the sharper the shadows.
    Fog fog;
};

/// Answers the interface from a `RenderSettings`.
class LightAndShadowSettings : public ILightAndShadowSettingsOverridable {
public:
    explicit LightAndShadowSettings(RenderSettings settings = {}) : _render(std::move(settings)) {}

    std::optional<Sky> CustomSkyBox() const override { return _render.sky; }
    Ref<Sun> CustomSun() const override { return _render.sun; }
    bool UseSkyBoxAsEnvironmentLightingSource() const override { return !_render.flatAmbient; }
    Color AmbientColor() const override { return _render.flatAmbient.value_or(Lighting{}.ambientColor); }
    bool UseCubemap() const override { return _render.cubemap.has_value(); }
    std::optional<Sky> Cubemap() const override { return _render.cubemap; }
    bool UseCustomShadowDistance() const override { return _render.shadowDistance.has_value(); }
    float CustomShadowDistance() const override { return _render.shadowDistance.value_or(30); }
    bool UseFog() const override { return _render.fog.enabled; }
    Color FogColor() const override { return _render.fog.color; }
    Engine::FogMode FogMode() const override { return _render.fog.mode; }
    float FogStart() const override { return _render.fog.start; }
    float FogEnd() const override { return _render.fog.end; }
    float FogStrength() const override { return _render.fog.density; }

protected:
    ~LightAndShadowSettings() = default;

    /// A game may change these up to the end of `OnJustBeforeMiniGameActivated`.
    RenderSettings _render;
};

}  // namespace GameMechBehaviours::Interfaces
