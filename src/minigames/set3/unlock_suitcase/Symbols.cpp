/*
 * Switches a button to one symbol by activating the child picture named after its shape; a child
 * must exist for each shape's name.
 */
#include "minigames/set3/unlock_suitcase/Symbols.h"

namespace UnlockSuitcase {

void UnlockSuitcaseButton::Initialize(const ShapeWrapper& shape, Color paint) {
    _shape = shape;
    for (const Shapes each : {Shapes::Square, Shapes::Triangle, Shapes::Circle}) {
        SceneObject& picture = Object().GetChild(NameOf(each));
        picture.SetActive(each == shape.Shape);
        if (each == shape.Shape) picture.Get<Model>().material.color = paint;
    }
}

}  // namespace UnlockSuitcase
