/*
 * Builds the common pieces of a game's scene: camera, canvas, touch sheet, ground, signs and
 * light. Each builder adds objects under the parent or canvas it is given and hands back a
 * reference for the game to use. The loss ribbon and the hint carry their own clips, so showing or
 * hiding them is all that is left to the game.
 */
#include "minigames/common/Stage.h"

Camera& AddGameCamera(SceneObject& parent, Vec3 position, Vec3 target, float fieldOfView) {
    SceneObject& object = parent.AddChild("Camera", {position});
    object.SetLocalRotation(Facing(target - position));
    return object.Add<Camera>({.fieldOfView = fieldOfView, .order = ViewOrder::GameCamera});
}

Canvas& AddGameCanvas(SceneObject& parent) { return AddCanvas(parent, "Canvas", ViewOrder::GameCanvas); }

SceneObject& AddTouchSurface(Canvas& canvas) {
    SceneObject& surface = AddRect(canvas.Object(), "TouchSurface");
    surface.Add<TouchArea>();
    return surface;
}

SceneObject& AddFairGround(SceneObject& parent) {
    // The box is 1 tall and centred at -0.5, so its top lies at 0. In depth it is 80 long about z
    // = 10, from -30 to 50.
    SceneObject& ground = parent.AddChild("Ground", {{0, -0.5f, 10}});
    Art::Add(ground, Art::Box{{80, 1, 80}, 0},
             Material{Palette::Grass, Pattern::Dots(Palette::Lighter(Palette::Grass, 0.15f), 0.6f, 0.08f)}
                 .Matte()
                 .NoShadow());
    return ground;
}

void PlayWhenWon(LevelRules& rules, Emitter& effect) {
    // The listener holds the effect by reference, so the effect must still exist whenever the
    // rules are decided.
    rules.Decided.Add(&effect.Object(), [&effect](bool won) {
        if (won) effect.Play();
    });
}

Animator& AddLossRibbon(Canvas& canvas, std::string text, const Place& place) {
    // The holder keeps the place and the animator, while the clip moves and switches on its child.
    // The drop is therefore an offset from `place`, and the animator's own object stays active
    // while the sign is hidden.
    SceneObject& holder = AddRect(canvas.Object(), "LossRibbon", place);
    SceneObject& sign = AddRect(holder, "Sign");
    Art::AddRibbon(sign, "Ribbon", std::move(text), Palette::Coral, {Anchor::Centre, {}, place.size});
    sign.SetActive(false);
    const Clip drop = Clip{}
                          .On("Sign")
                          .Active(1)
                          .Y(Curve::Linear({{0, 900}, {0.3f, -30}, {0.42f, 10}, {0.5f, 0}}))
                          .Roll({{0, -8}, {0.3f, 4}, {0.42f, -2}, {0.5f, 0}});
    auto& animator = holder.Add<Animator>();
    animator.StartIn(LossRibbonKey::Drop, drop, {.fade = 0});
    animator.SetEnabled(false);
    return animator;
}

SceneObject& AddHint(Canvas& canvas, std::string text, std::string name) {
    // Ten characters give 130 + 290 = 420 wide; from 30 on, the width stays at 980. The length has
    // to be read before `text` is moved below.
    const Vec2 size{std::min(130 + 29.0f * float(text.size()), 980.0f), 104};
    const Place place{Anchor::Bottom, {0, Art::BannerHeight + 85}, size};
    SceneObject& hint =
        *Art::AddPill(canvas.Object(), std::move(name), std::move(text), place, Palette::Sun).Object().Parent();
    Art::Animate(hint, Clip{}.Scale(Curve::Swing(1, 1.05f, 1.1f)));
    return hint;
}

std::vector<std::string_view> LinesOf(std::string_view drawing) {
    std::vector<std::string_view> lines;
    while (!drawing.empty()) {
        // "a\n\nb\n" gives "a", an empty line and "b". The views point into `drawing`, whose
        // characters must outlive them.
        const std::size_t end = drawing.find('\n');
        lines.push_back(drawing.substr(0, end));
        drawing = end == std::string_view::npos ? std::string_view{} : drawing.substr(end + 1);
    }
    return lines;
}

RenderSettings OpenAirLight(SceneObject& root, const OpenAir& air) {
    RenderSettings light{
        .sky = Sky{.height = air.skyHeight}, .sun = Art::AddSun(root), .shadowDistance = air.shadowReach};
    if (air.fogTo > 0) light.fog = {.enabled = true, .start = air.fogFrom, .end = air.fogTo};
    return light;
}
