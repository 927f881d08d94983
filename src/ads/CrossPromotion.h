/*
 * Declares the plain data exchanged with a cross-promotion service and the interface of the
 * manager that would handle it. Outgoing actions share a type and a block of device and session
 * data; a request adds its placement, a click adds a request id with the strategy and campaign.
 * Incoming responses share a status and a request id, which the fill and error forms extend.
 * CrossPromotionResult joins a fill to its texture and to a mark for having been shown.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/Engine.h"

/// The records of a house-ads service that promotes other apps, and the interface of its manager. Only a log-only
/// stub implements it, and nothing makes one.

struct CrossPromotionActionMeta {
    std::string udid, platform, advertising_id, bundle_id;
    std::int32_t session_id = 0;
    std::string sdk_version, os_version, device, connection_type, app_version;
    std::int32_t app_build = 0;
    std::string engine_version;
    std::int64_t client_ts = 0;

    // Replaces only the session, connection and time; the device and app fields keep their values,
    // so one block can serve several actions.
    void SetValues(std::int32_t session, std::string connection, std::int64_t timestamp) {
        session_id = session;
        connection_type = std::move(connection);
        client_ts = timestamp;
    }
};

struct CrossPromotionAction {
    std::string type;
    CrossPromotionActionMeta meta;
};

struct CrossPromotionActionPlacement {
    std::string placement_type;
};

/// The id and version of a strategy or a campaign.
struct CrossPromotionActionVersioned {
    std::string id, version;

    // Sets both parts together, so that an id is not left beside the version of another.
    void SetData(std::string newId, std::string newVersion) {
        id = std::move(newId);
        version = std::move(newVersion);
    }
};
// Separate types over one base, so that assigning a strategy variable to a campaign does not
// compile.
struct CrossPromotionActionStrategy : CrossPromotionActionVersioned {};
struct CrossPromotionActionCampaign : CrossPromotionActionVersioned {};

struct CrossPromotionActionData {
    std::string req_id;
    CrossPromotionActionStrategy strategy;
    CrossPromotionActionCampaign campaign;
};

struct CrossPromotionRequestAction : CrossPromotionAction {
    CrossPromotionActionPlacement placement;
};

struct CrossPromotionClickAction : CrossPromotionAction {
    CrossPromotionActionData data;
};

struct CrossPromotionResponse {
    std::string status, req_id;
};

struct CrossPromotionResponseProject {
    std::string store_url, bundle_id;
};

struct CrossPromotionResponseCampaign {
    std::string id, version, image_url;
};

struct CrossPromotionResponseStrategy {
    std::string id, version;
};

struct CrossPromotionFillResponse : CrossPromotionResponse {
    CrossPromotionResponseProject project;
    CrossPromotionResponseCampaign campaign;
    CrossPromotionResponseStrategy strategy;
};

struct CrossPromotionErrorResponse : CrossPromotionResponse {
    std::string code, message;
};

struct CrossPromotionResult {
    CrossPromotionResult() = default;
    // Inside the parentheses of the initialisers the names mean the parameters, which hide the
    // members of the same name. The list follows the order in which the members are declared
    // below, as that is the order in which they are built.
    CrossPromotionResult(CrossPromotionFillResponse response, TexturePtr texture, bool showed)
        : texture(std::move(texture)), response(std::move(response)), showed(showed) {}

    TexturePtr texture;
    CrossPromotionFillResponse response;
    bool showed = false;
};

/// The service's credentials, set in the editor; empty by default.
struct CrossPromotionConfig {
    std::string API_KEY;
    std::string API_SECRET;
    int BUILD = 0;
};

// RequestAd returns nothing, so a caller learns the outcome from the two events or by asking
// IsAdLoaded.
class ICrossPromotionManager : public Tracked {
public:
    Event<const TexturePtr&> OnCrossPromotionLoaded;
    Event<> OnCrossPromotionFailed;

    virtual void Initialize(Component& container, const CrossPromotionConfig& config) = 0;
    virtual void RequestAd(int session) = 0;
    virtual bool IsAdLoaded() = 0;
    virtual bool IsAdShowed() = 0;
    virtual TexturePtr GetAdTexture() = 0;
    virtual void ShowStorePage(int session) = 0;
};

namespace Development {

// Reports no ad as loaded or shown and raises neither event, so code that waits for an answer to
// RequestAd gets none.
class CrossPromotionManager final : public ICrossPromotionManager {
public:
    void Initialize(Component&, const CrossPromotionConfig&) override {}
    void RequestAd(int) override {}
    bool IsAdLoaded() override { return false; }
    bool IsAdShowed() override { return false; }
    TexturePtr GetAdTexture() override { return {}; }
    void ShowStorePage(int) override {}
};

}  // namespace Development
