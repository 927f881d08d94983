/*
 * Lays out canvas pieces, the larger ones built from the smaller. `AddRect` makes the child and a
 * component on it does the drawing; pills, bars, ribbon bands and button faces all stand on
 * `AddPlate`, and `InsidePlate` keeps their text clear of the lip. Most proportions come from
 * `place.size`, so it must be the real size there, not the margin that it is under
 * `Anchor::Stretch`. `AddPortrait` differs: it films a stage of its own into a texture and shows
 * that as an image.
 */
#include "art/Widgets.h"

namespace Art {
namespace {

using namespace Palette;

constexpr float OutlineWidth = 6;

// The lip is 9% of the height, so 9 for a plate 100 high, and stops growing at 22.
float LipFor(Vec2 size) { return std::min(size.y * 0.09f, 22.0f); }

/// The part of a plate above its lip and inside its ends.
Place InsidePlate(Vec2 size) { return {Anchor::Stretch, {0, LipFor(size) / 2}, {-size.y * 0.5f, 0}}; }

// Drawn in white so that the image's colour can tint it, with the notch on the left.
TexturePtr RibbonTail() {
    return Sketch::Shared("RibbonTail", 128, [](Sketch& sketch) {
        const Figure tail =
            Figure::Polygon({{-0.75f, 0.62f}, {1, 0.62f}, {1, -0.62f}, {-0.75f, -0.62f}, {-0.3f, 0}}).Grown(0.12f);
        sketch.Fill(tail.Grown(0.09f), Mix(Ink, White, 0.12f)).Fill(tail, White);
    });
}

}  // namespace

Label& AddTitle(SceneObject& parent, std::string name, std::string text, float size, const Place& place) {
    return AddRect(parent, std::move(name), place)
        .Add<Label>({.text = std::move(text), .size = size, .outline = Ink, .outlineWidth = 0.11f, .drop = 0.05f});
}

Label& AddText(SceneObject& parent, std::string name, std::string text, float size, const Place& place) {
    return AddRect(parent, std::move(name), place).Add<Label>({.text = std::move(text), .size = size, .color = Ink});
}

Image& AddImage(SceneObject& parent, std::string name, TexturePtr picture, const Place& place, Color color) {
    return AddRect(parent, std::move(name), place).Add<Image>({.picture = std::move(picture), .color = color});
}

Panel& AddPlate(SceneObject& parent, std::string name, Color color, const Place& place, float radius) {
    // The rectangle comes first because the lip is taken from its resolved size, which also works
    // for a plate that stretches with its parent.
    SceneObject& plate = AddRect(parent, std::move(name), place);
    return plate.Add<Panel>({.color = color,
                             .radius = radius,
                             .outline = Ink,
                             .outlineWidth = OutlineWidth,
                             .lip = LipFor(plate.Get<UiRect>().Size()),
                             .shine = 0.25f});
}

Label& AddPill(SceneObject& parent, std::string name, std::string text, const Place& place, Color color) {
    SceneObject& pill = AddPlate(parent, std::move(name), color, place).Object();
    return AddText(pill, "Text", std::move(text), place.size.y * 0.54f, InsidePlate(place.size));
}

ProgressBar AddProgressBar(SceneObject& parent, std::string name, Color color, const Place& place) {
    SceneObject& bar = AddPlate(parent, std::move(name), Cream, place).Object();
    // The inset applies on every side, hence the doubling below: a bar 50 high gets a fill 16
    // smaller each way.
    const float inset = place.size.y * 0.16f;
    Panel& fill =
        AddRect(bar, "Fill", {Anchor::Stretch, {}, Vec2{-2 * inset}})
            .Add<Panel>({.color = color, .radius = place.size.y, .shine = 0.3f, .fill = {0, Fill::Way::FromLeft}});
    return {fill, AddTitle(bar, "Text", "", place.size.y * 0.56f, InsidePlate(place.size))};
}

Label& AddRibbon(SceneObject& parent, std::string name, std::string text, Color color, const Place& place) {
    SceneObject& ribbon = AddRect(parent, std::move(name), place);
    const float height = place.size.y;
    for (const float side : {-1.0f, 1.0f}) {
        const Place end{
            Anchor::At(0.5f + side / 2, 0.5f), {side * height * 0.3f, -height * 0.16f}, Vec2{height * 0.9f}};
        // The left tail keeps the picture as drawn, with a scale of 1; the right one gets -1,
        // which mirrors it so that its notch also points outward.
        AddImage(ribbon, "Tail", RibbonTail(), end, Darker(color, 0.22f)).Object().SetLocalScale({-side, 1, 1});
    }
    SceneObject& band = AddPlate(ribbon, "Band", color, Place::Fill(), height * 0.16f).Object();
    return AddTitle(band, "Text", std::move(text), height * 0.52f, InsidePlate(place.size));
}

SceneObject& AddDropInRibbon(SceneObject& parent, std::string name, std::string text, Color color, const Place& place) {
    SceneObject& holder = AddRect(parent, std::move(name), place);
    // The clip moves this inner child, so its height, scale and roll never overwrite the place the
    // caller gave the holder.
    SceneObject& sign = AddRect(holder, "Sign");
    AddRibbon(sign, "Ribbon", std::move(text), color, {Anchor::Centre, {}, place.size});
    Animate(holder, Clip{}
                        .On("Sign")
                        .Scale({{0, 0.3f}, {0.12f, 1.15f}, {0.22f, 0.95f}, {0.3f, 1}})
                        .Y({{0, 120}, {0.12f, 0}})
                        .Roll({{0, -10}, {0.14f, 5}, {0.26f, -2}, {0.34f, 0}}));
    holder.SetActive(false);
    return holder;
}

Panel& AddVeil(SceneObject& parent) {
    auto& veil = AddRect(parent, "Veil").Add<Panel>({.color = Mix(Ink, Plum, 0.45f).WithAlpha(0.82f)});
    veil.touchable = true;
    return veil;
}

Button& AddButton(SceneObject& parent, std::string name, const ButtonLook& look, const Place& place) {
    SceneObject& button = AddRect(parent, std::move(name), place);
    // 24 larger in all, so 12 beyond each edge. It hangs on the button and not on "Face", so
    // moving or scaling the face leaves the touch area alone.
    AddRect(button, "Reach", {Anchor::Stretch, {}, Vec2{24}}).Add<TouchArea>();
    SceneObject& face = AddPlate(button, "Face", look.color, Place::Fill()).Object();

    const float height = place.size.y;
    Place textPlace = InsidePlate(place.size);
    if (look.icon) {
        // An icon without text sits in the middle of the button, otherwise near the left end.
        const Vec2 offset{look.text.empty() ? place.size.x / 2 : height * 0.68f, LipFor(place.size) / 3};
        AddImage(face, "Icon", look.icon, {Anchor::Left, offset, Vec2{height * 0.58f}});
        // Shifting by 0.36 and narrowing by 0.9 of the height moves the left edge in by 0.81 and
        // the right edge out by 0.09. On a button 100 high the icon ends at 97 and the text area
        // starts at 106.
        textPlace.position.x += height * 0.36f;
        textPlace.size.x -= height * 0.9f;
    }
    if (!look.text.empty()) AddTitle(face, "Text", look.text, height * 0.46f, textPlace);
    return button.Add<Button>({.face = face});
}

SceneObject& AddPortrait(SceneObject& parent, SceneObject& owner, const Place& place, float span) {
    constexpr float FieldOfView = 20;
    constexpr int Stages = 16;
    // Each stage stands well apart from the last few, so that no camera sees another's.
    static Static<int> made;
    SceneObject& studio = owner.AddChild("Studio");
    // The camera below draws this layer alone, so what is built under the stage must be on it to
    // show.
    studio.SetLayer(Layer::UI);
    // Places repeat after 16 portraits: the 17th stands where the first did, so the two must not
    // be in use together.
    studio.SetPosition({200.0f * float(++*made % Stages), -1000, 0});

    // At this distance the view spans about `span` at the stage's middle: 5.67 for a span of 2.
    const float distance = span / 2 / std::tan(Radians(FieldOfView) / 2);
    // Turns canvas units into screen pixels, with half as many again for smoother edges. The
    // resolution is read once, here; the lower bound of 1 keeps a tiny place from asking for an
    // empty texture.
    const Vec2 pixels = place.size * Vec2{Screen::Resolution()} / Screen::Size * 1.5f;
    const TexturePtr picture = Texture::Target(glm::max(Texture::Size{pixels}, 1));
    // The camera looks down by 6 degrees and is raised by just what that drops over the distance,
    // so it aims at the middle of the cube.
    studio.AddChild("Camera", {{0, span / 2 + distance * std::tan(Radians(6)), -distance}, {6, 0, 0}})
        .Add<Camera>({.fieldOfView = FieldOfView,
                      .farClip = 2 * distance,
                      .mask = Layer::UI,
                      .backdrop = Backdrop::Nothing,
                      .ownLight = true,
                      .target = picture});
    AddImage(parent, "Portrait", picture, place);
    return studio.AddChild("Stage");
}

}  // namespace Art
