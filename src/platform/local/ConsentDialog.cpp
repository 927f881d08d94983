/*
 * Builds the consent question as scene objects: a veil, a card with a title and two texts, and two
 * buttons. It attaches no handlers and stores no answer; the caller gets references to the root
 * and both buttons, and has to connect the clicks and remove the root.
 */
#include "platform/local/ConsentDialog.h"

#include "art/Widgets.h"

namespace Platform::Ads::Local {
namespace {

constexpr float ButtonWidth = 340;
constexpr float ButtonHeight = 170;

constexpr const char* Explanation =
    "If you accept, the game writes a record of how you play (which levels you play, how they end, and which ads "
    "you see) to files in its folder on this computer. Nothing is sent anywhere: it stays on this computer.";
constexpr const char* Either =
    "If you decline, only the ads shown and a few game events are kept, with no id of this computer. The game "
    "plays the same either way.";

}  // namespace

ConsentDialog BuildConsentDialog(SceneObject& layer) {
    SceneObject* canvas = layer.FindChild("FullScreenCanvas");
    // The canvas is looked up by name and made when it isn't there, so a later dialog on the same
    // layer reuses it.
    if (!canvas) canvas = &AddCanvas(layer, "FullScreenCanvas", ViewOrder::FullScreenAd).Object();
    SceneObject& root = AddRect(*canvas, "Consent");
    Art::AddVeil(root);
    SceneObject& card =
        Art::AddPlate(root, "Card", Palette::Cream, {.position = {0, 40}, .size = {920, 1180}}, 64).Object();
    Art::AddRibbon(card, "Title", "Your data, your choice", Palette::Sky, {Anchor::Top, {0, -10}, {880, 160}});
    Art::AddText(card, "Explanation", Explanation, 46, {Anchor::Top, {0, -420}, {800, 440}}).wraps = true;
    Art::AddText(card, "Either", Either, 46, {Anchor::Top, {0, -760}, {800, 260}}).wraps = true;
    // The same size, colour and height: neither answer is the easy one.
    Button& decline = Art::AddButton(card, "Decline", {.text = "Decline", .color = Palette::Sky},
                                     {Anchor::Bottom, {-200, 150}, {ButtonWidth, ButtonHeight}});
    // The two offsets are 400 apart and the buttons 340 wide, which leaves a gap of 60.
    Button& accept = Art::AddButton(card, "Accept", {.text = "Accept", .color = Palette::Sky},
                                    {Anchor::Bottom, {200, 150}, {ButtonWidth, ButtonHeight}});
    // The order must follow the fields of ConsentDialog: accept and decline have the same type, so
    // a swap would still compile.
    return {root, accept, decline};
}

}  // namespace Platform::Ads::Local
