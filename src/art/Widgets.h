#pragma once

#include "art/Icons.h"
#include "art/ViewOrder.h"

/// The pieces that canvases are laid out from. Each adds a new child with a rectangle.
namespace Art {

/// The strip at the bottom that belongs to the banner: put no control below this height.
inline constexpr float BannerHeight = 0.09f * Screen::Height;
/// The strip at the top that belongs to the HUD. Its corners reach twice as far down.
inline constexpr float HudHeight = 170;

/// White with an ink outline: readable on anything.
Label& AddTitle(SceneObject& parent, std::string name, std::string text, float size,
                const Place& place = Place::Fill());
/// Ink, for cream cards and pills.
Label& AddText(SceneObject& parent, std::string name, std::string text, float size, const Place& place = Place::Fill());
Image& AddImage(SceneObject& parent, std::string name, TexturePtr picture, const Place& place, Color color = {});

/// A panel with an ink outline, a lighter top and a darker lip. Without a radius it is a pill or a disc.
Panel& AddPlate(SceneObject& parent, std::string name, Color color, const Place& place, float radius = 1000);
/// A plate with a label named "Text": a hint, a counter, a message.
Label& AddPill(SceneObject& parent, std::string name, std::string text, const Place& place,
               Color color = Palette::Cream);
/// A cream pill with a bar of `color` in it that fills from the left (its object is "Fill"), and a label named
/// "Text" over both: a count of hits toward a target.
struct ProgressBar {
    Panel& fill;
    Label& text;
};
ProgressBar AddProgressBar(SceneObject& parent, std::string name, Color color, const Place& place);
/// A banner with forked tails and a label named "Text".
Label& AddRibbon(SceneObject& parent, std::string name, std::string text, Color color, const Place& place);
/// A ribbon that says how a level ended, switched off until then: it drops in with a wobble each time it comes on.
SceneObject& AddDropInRibbon(SceneObject& parent, std::string name, std::string text, Color color, const Place& place);
/// Dims all behind it and takes its touches.
Panel& AddVeil(SceneObject& parent);

struct ButtonLook {
    std::string text;
    TexturePtr icon;
    Color color = Palette::Mint;
};

/// Its child "Face" holds what is seen. It takes touches a little beyond its edge.
Button& AddButton(SceneObject& parent, std::string name, const ButtonLook& look, const Place& place);

/// Shows toys on a canvas. Build them under the returned stage, facing -z, in a cube of side `span` that stands on it.
/// The stage lives under `owner`, which must be neither moved nor scaled.
SceneObject& AddPortrait(SceneObject& parent, SceneObject& owner, const Place& place, float span);

}  // namespace Art
