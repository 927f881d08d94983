/*
 * Builds the in-game panel as a tree of scene objects: a hideable group with the caption and two
 * buttons, and beside it a group with two counters. Each counter gets one animator of its own and
 * two sets of feedback effects, one for gains and one for losses, which its feedback handler
 * receives as references. The clips find the pieces they move by object name, so a name given to a
 * child here has to match the one its clip asks for.
 */
#include "ui/panels/Layout.h"

#include "art/Effects.h"
#include "art/Faces.h"
#include "art/Widgets.h"
#include "ui/panels/GamePanelUI.h"

namespace UI::Panels {
namespace {

// The caption, both buttons and the primary counter share this row. The second row is 120 lower,
// which leaves a gap of 28 between counters that are 92 high.
constexpr float RowY = -95;
constexpr float SecondRowY = -215;
const Vec2 CounterSize{250, 92};
// 40 in from the counter's left edge: -250 / 2 + 40 = -85. The coin picture and the origin of the
// coin flight both use it, so flying coins land on the picture. It is computed from CounterSize,
// which must stay defined above it.
const Vec2 CoinOffset{-CounterSize.x / 2 + 40, 0};

/// Makes the object invisible except while its clip plays, on the trigger "Play".
Animator& PlayedOnDemand(SceneObject& object, Clip clip) {
    object.SetOpacity(0);
    // The length is read before the opacity track is added, so the fade follows the clip's own
    // end. PopUp ends at 1.2, so it is fully visible from 0.08 to 1.1. A clip shorter than 0.18
    // would put the two middle keys out of order.
    const float end = clip.Read().duration;
    clip.On("").Opacity({{0, 0}, {0.08f, 1}, {end - 0.1f, 1}, {end, 0}});
    return object.Add<Animator>({.realTime = true}).OnTrigger("Play", clip, {.fade = 0});
}

Clip PopUp() { return Clip{}.Scale({{0, 0.3f}, {0.15f, 1.15f}, {0.3f, 1}}).Y({{0, 0}, {1.2f, 40}}); }

/// Coins that spring out below the counter and fly into it, or for a loss the other way.
Animator& BuildCoinFlight(SceneObject& counter, const TexturePtr& coin, bool gain) {
    constexpr int Coins = 7;
    SceneObject& flight = AddRect(counter, "CoinFlight", {.position = CoinOffset});
    Clip clip;
    for (int i = 0; i < Coins; ++i) {
        const std::string name = "Coin" + std::to_string(i);
        Art::AddImage(flight, name, coin, {.size = Vec2{76}});
        const Vec2 source{-330, -620};
        // The coins share a full turn, so seven of them stand about 51 degrees apart on a ring of
        // radius 130 around the source.
        const Vec2 apart = source + OnCircle(360.0f * float(i) / Coins) * 130.0f;
        // Each coin leaves 0.05 after the one before it: the first at 0.25, the last at 0.55. The
        // base of 0.25 keeps this key after the one at 0.2 and keeps the loss path from starting
        // below zero.
        const float leave = 0.25f + 0.05f * float(i);
        const auto path = [&](int axis) {
            // Zero is the flight's origin, the counter's coin. A gain bursts from the source,
            // waits on the ring until its turn and reaches zero 0.35 later. A loss starts at zero,
            // staggered from 0 to 0.3, and ends halfway to its ring position.
            return gain ? Curve{{0, source[axis]}, {0.2f, apart[axis]}, {leave, apart[axis]}, {leave + 0.35f, 0}}
                        : Curve{{leave - 0.25f, 0}, {leave + 0.35f, apart[axis] / 2}};
        };
        // The shrinking starts 0.05 before the path ends and is over 0.03 after it, so no coin
        // lingers at its goal. The last one is gone at 0.93.
        clip.On(name).X(path(0)).Y(path(1)).Scale({{0, 0}, {0.15f, 1}, {leave + 0.3f, 1}, {leave + 0.38f, 0}});
    }
    return PlayedOnDemand(flight, clip);
}

FeedbackEffects BuildEffects(SceneObject& counter, const TexturePtr& coin, bool gain) {
    // Both sets of effects hang under the same counter. This label is moved by the counter's own
    // animator and needs a different name in each set, the same one that BuildCounter passes to
    // CounterClip. The other pieces can repeat their names because each has an animator of its
    // own.
    Label& change = Art::AddTitle(counter, gain ? "Gained" : "Lost", "", 60, {.position = {30, -95}});
    change.color = gain ? Palette::Sun : Palette::Coral;
    change.Object().SetOpacity(0);
    Label& line = Art::AddTitle(counter, "Line", "", 90, {.position = {-380, -420}});
    Panel& emoji = Art::AddPlate(counter, "Emoji", Palette::Sun, {.position = {-40, -250}, .size = Vec2{150}});
    Art::AddImage(emoji.Object(), "Face", Art::Face(gain ? Art::Mood::Joy : Art::Mood::Worry), Place::Fill());
    return {
        .scoreText = change,
        .texts = gain ? std::vector<std::string>{"Splendid!", "Bravo!", "Well played!"}
                      : std::vector<std::string>{"Oh dear!", "Next time!"},
        .textLabel = line,
        .textAnimator = PlayedOnDemand(line.Object(), PopUp()),
        .imageParticleAnimator = BuildCoinFlight(counter, coin, gain),
        .emojiAnimator = PlayedOnDemand(emoji.Object(), PopUp()),
        .particleSystem = [gain](SceneObject& parent) -> SceneObject& {
            // This runs after BuildEffects has returned, so the flag is captured by value. Only a
            // loss replaces the colours; a gain keeps the ones the confetti comes with.
            auto& confetti = Art::AddScreenConfetti(parent, "Particles", {});
            confetti.Rules().burst = 24;
            confetti.Rules().spread = 180;
            confetti.Rules().speed = {300, 900};
            if (!gain) confetti.Rules().colors = {Palette::Plum, Palette::Blue};
            return confetti.Object();
        },
    };
}

Clip CounterClip(const char* change, float bump) {
    Clip clip;
    // The pill moves twice, peaking at 0.12 and 0.75. A bump above 1 swells it and one below 1
    // shrinks it.
    clip.On("Pill").Scale({{0, 1}, {0.12f, bump}, {0.3f, 1}, {0.6f, 1}, {0.75f, bump}, {0.95f, 1}});
    return clip.On(change).Opacity({{0, 0}, {0.1f, 1}, {1, 1}, {1.3f, 0}}).Y({{0, -30}, {1.3f, 10}});
}

void BuildCounter(SceneObject& counters, FeedbackHandlerType type, const TexturePtr& coin, float y) {
    const char* name = type == FeedbackHandlerType::Primary ? "Money" : "Gems";
    SceneObject& counter = AddRect(counters, name, {Anchor::TopRight, {-CounterSize.x / 2 - 30, y}, CounterSize});
    SceneObject& pill = Art::AddPlate(counter, "Pill", Palette::Cream, Place::Fill()).Object();
    Label& total = Art::AddText(pill, "Total", "0", 54, {.position = {40, 4}, .size = {140, 0}});
    Art::AddImage(pill, "Coin", coin, {.position = CoinOffset, .size = Vec2{104}});

    // The animator sits on the counter and not on the pill, because its clips move the pill and
    // also the change label, which is the pill's sibling.
    auto& animator = counter.Add<Animator>({.realTime = true});
    animator.OnTrigger("Gain", CounterClip("Gained", 1.12f)).OnTrigger("Loss", CounterClip("Lost", 0.9f));
    counter.Add<GamePanelFeedbackHandler>({.FeedbackHandlerType = type,
                                           ._uiScoreAnimator = animator,
                                           ._currentScoreText = total,
                                           ._positive = BuildEffects(counter, coin, true),
                                           ._negative = BuildEffects(counter, coin, false)});
}

}  // namespace

void BuildGamePanel(SceneObject& canvas) {
    SceneObject& panel = AddRect(canvas, "GamePanel");
    SceneObject& hideable = AddRect(panel, "Hideable");
    Label& caption = Art::AddTitle(hideable, "Caption", "", 74, {Anchor::Top, {10, RowY}, {440, 0}});
    Button& vibration =
        Art::AddButton(hideable, "Vibration", {.color = Palette::Sky}, {Anchor::TopLeft, {80, RowY}, Vec2{96}});
    Button& restart = Art::AddButton(hideable, "Restart", {.icon = Art::Icons::Restart(), .color = Palette::Coral},
                                     {Anchor::TopLeft, {205, RowY}, Vec2{110}});

    // The button is made without an icon, and both signs are laid on its face in the same place.
    // The panel component gets both, to show the one that applies.
    SceneObject& face = vibration.Object().GetChild("Face");
    const Place sign{.position = {0, 3}, .size = Vec2{62}};
    SceneObject& on = Art::AddImage(face, "On", Art::Icons::Vibration(), sign).Object();
    SceneObject& off = Art::AddImage(face, "Off", Art::Icons::Vibration(), sign, Palette::White.Faded(0.6f)).Object();
    // The bar is a child of the "Off" sign, so it appears and disappears with it.
    AddRect(off, "Bar", {.size = {76, 11}})
        .Add<Panel>({.color = Palette::Ink, .radius = 6})
        .Object()
        .SetLocalEuler({0, 0, 45});

    // The counters are kept out of "Hideable", so hiding that group leaves them on screen.
    SceneObject& counters = AddRect(panel, "Counters");
    BuildCounter(counters, FeedbackHandlerType::Secondary, Art::Icons::Gem(), SecondRowY);
    BuildCounter(counters, FeedbackHandlerType::Primary, Art::Icons::Coin(), RowY);
    panel.Add<GamePanelUI>({._levelText = caption,
                            ._refreshLevelButton = restart,
                            ._vibrateButton = vibration,
                            ._vibrateOff = off,
                            ._vibrateOn = on,
                            ._hideableObjects = hideable});
}

}  // namespace UI::Panels
