#pragma once

// What every game's scene is built from.

#include "art/Effects.h"
#include "art/PegMoves.h"
#include "art/Props.h"
#include "art/Widgets.h"
#include "framework/minigame/MiniGamePrefab.h"
#include "minigames/common/Game.h"
#include "minigames/common/LevelGame.h"

/// A game's camera at `position`, looking at `target`, both in the parent's space.
Camera& AddGameCamera(SceneObject& parent, Vec3 position, Vec3 target, float fieldOfView = 50);
Canvas& AddGameCanvas(SceneObject& parent);
/// An invisible sheet over the whole canvas, for an input component. It keeps touches from the colliders behind it.
SceneObject& AddTouchSurface(Canvas& canvas);
/// A pulsing line above the banner that says what to do. The game switches it off.
SceneObject& AddHint(Canvas& canvas, std::string text, std::string name = "Hint");

/// The dotted grass of the fairground, from well in front of the scene to far behind it, its top at the parent's feet.
SceneObject& AddFairGround(SceneObject& parent);
/// Plays the effect at the moment the rules are won: a burst of paper over what was cleared.
void PlayWhenWon(LevelRules& rules, Emitter& effect);

NAMED_ENUM(LossRibbonKey, Drop)
/// A ribbon that says why a round was lost, hidden until its animator is switched on, which drops it in with a
/// wobble at `place` on the canvas.
Animator& AddLossRibbon(Canvas& canvas, std::string text, const Place& place);

/// How a scene under the open sky is lit. A fog that ends at 0 is none.
struct OpenAir {
    float skyHeight = Sky{}.height;  ///< See `Sky::height`.
    float shadowReach = 30;          ///< From the camera.
    float fogFrom = 0;
    float fogTo = 0;
};
/// The render settings of an open-air scene, with its sun on `root`.
RenderSettings OpenAirLight(SceneObject& root, const OpenAir& air);

/// The lines of a board or a course drawn as rows of characters, one a line, in their order; a last newline ends the
/// last line and starts no other.
std::vector<std::string_view> LinesOf(std::string_view drawing);

/// One template for each row of a level table, which must outlive them.
template <class Rows, class Builder>
auto TemplatesFor(const Rows& rows, Builder build) {
    using Product = std::remove_reference_t<decltype(build(std::declval<SceneObject&>(), *std::begin(rows)))>;
    std::vector<Template<Product>> templates;
    for (const auto& row : rows) {
        templates.push_back([&row, build](SceneObject& parent) -> Product& { return build(parent, row); });
    }
    return templates;
}

/// The levels of a `LevelGame`: one template of rules for each row of a level table, which must outlive them.
template <class Rows, class Builder>
std::vector<Template<LevelRules>> LevelsFor(const Rows& rows, Builder build) {
    auto templates = TemplatesFor(rows, std::move(build));
    return {templates.begin(), templates.end()};
}
