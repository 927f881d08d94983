/*
 * Puts the canvases and their elements under one root object. The manager goes onto that same root
 * because it finds the elements by searching its children.
 */
#include "ui/Layout.h"

#include "art/ViewOrder.h"
#include "ui/overlays/BadgeLayout.h"
#include "ui/overlays/FloatingLayout.h"
#include "ui/overlays/Layout.h"
#include "ui/panels/Layout.h"
#include "ui/popups/Layout.h"
#include "ui/transition/Layout.h"

namespace UI {

Managers::UIManager& BuildUI(SceneObject& parent) {
    SceneObject& root = parent.AddChild("UIManager");
    Canvas& hud = AddCanvas(root, "Panels", ViewOrder::Hud);
    Panels::BuildGamePanel(hud.Object());
    // These hang from the root and not from a canvas because a camera of their own draws them; the
    // manager's search still reaches them there.
    Overlays::BuildFloatingItems(root);
    Popups::BuildPopups(AddCanvas(root, "Popups", ViewOrder::Popups).Object());
    SceneObject& overlays = AddCanvas(root, "Overlays", ViewOrder::Overlays).Object();
    Overlays::BuildOverlays(overlays);
    // Among the HUD's things that make way for the meta-games.
    Overlays::BuildBadges(hud.Object().GetChild("Hideable"), overlays);
    Transition::BuildTransitions(AddCanvas(root, "Transitions", ViewOrder::Transitions).Object());
    return root.Add<Managers::UIManager>({
        ._canvas = hud,
        ._defaultTransitions = {TransitionParticleTypes::PrimarySetParticles},
    });
}

}  // namespace UI
