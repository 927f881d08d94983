/*
 * Builds the stick from nested rectangles on a touch sheet and hands them to a
 * ModularDynamicJoystick, which sits on the sheet itself and not on the visible base.
 */
#include "minigames/common/arena/JoystickLook.h"

#include "art/Widgets.h"
#include "minigames/common/Stage.h"

namespace Arena {

ModularDynamicJoystick& AddJoystick(Canvas& canvas) {
    SceneObject& surface = AddTouchSurface(canvas);
    surface.SetName("Joystick");
    SceneObject& base = AddRect(surface, "Base", {.anchor = Anchor::BottomLeft, .size = Vec2{260}});
    // A radius far above half the side of 260 rounds the square into a disc.
    base.Add<Panel>(
        {.color = Palette::White.WithAlpha(0.35f), .radius = 1000, .outline = Palette::White, .outlineWidth = 10});
    SceneObject& border = AddRect(base, "Border", {.size = Vec2{180}});
    // Clear fill, so that only the outline shows.
    border.Add<Panel>({.color = Palette::White.WithAlpha(0),
                       .radius = 1000,
                       .outline = Palette::White.WithAlpha(0.5f),
                       .outlineWidth = 4});
    SceneObject& knob = AddRect(base, "Knob", {.size = Vec2{110}});
    // A child of the knob, so that it moves with the handle.
    Art::AddPlate(knob, "Face", Palette::Cream, Place::Fill());
    return surface.Add<ModularDynamicJoystick>({._background = base.Get<UiRect>(),
                                                ._actionBorder = border.Get<UiRect>(),
                                                ._handle = knob.Get<UiRect>(),
                                                ._deadZone = 0.1f});
}

}  // namespace Arena
