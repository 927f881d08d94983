/*
 * Builds the badge icons, the full-screen show for each badge and the recipes for the progress
 * bars, and hands them all to one BadgeUi. Icons and shows are made in the same pass over the
 * series, so an index means the same badge in both lists. The icons live under the HUD, while the
 * shows go under the overlays. Bars are not built here but by the two functions passed along, when
 * they are called.
 */
#include "ui/overlays/BadgeLayout.h"

#include "art/Effects.h"
#include "art/Widgets.h"
#include "metagames/badges/BadgeUi.h"

namespace UI::Overlays {
namespace {

using namespace Badge;

struct BadgeLook {
    std::string name;
    Color color;
};

/// The series, in the order it is earned.
const BadgeLook Series[] = {
    {"Bronze star", Palette::Wood}, {"Silver star", Palette::Sky}, {"Gold star", Palette::Sun},
    {"Ruby star", Palette::Coral},  {"Grand star", Palette::Plum},
};

// Length of the whole show. The fade-out and the "Closed" cue are timed from it, so a change here
// moves them together.
constexpr float OpeningSeconds = 2.6f;
const Place BarPlace{Anchor::TopLeft, {165, -222}, {270, 80}};

/// A medal: a ribbon, a disc and a star.
SceneObject& AddMedal(SceneObject& parent, std::string name, Color color, float size) {
    // The star scales with the medal, so one builder serves both the 96-unit icon and the 360-unit
    // medal of the show.
    SceneObject& medal = AddRect(parent, std::move(name), {.size = Vec2{size}});
    Art::AddPlate(medal, "Disc", color, {.size = Vec2{size}});
    Art::AddImage(medal, "Star", Art::Icons::Star(), {.size = Vec2{size * 0.72f}}, Palette::Lighter(color, 0.55f));
    return medal;
}

BadgeBar& BuildBar(SceneObject& parent, int points) {
    SceneObject& bar = AddRect(parent, "Bar" + std::to_string(points), BarPlace);
    SceneObject& frame = Art::AddPlate(bar, "Frame", Palette::Ink.Faded(0.55f), Place::Fill(), 43).Object();
    SceneObject& iconSpot = AddRect(frame, "BadgeSpot", {Anchor::Left, {6, 2}, Vec2{90}});
    std::vector<BarPoint> pips;
    // The width of BarPlace less what the badge spot and the margins take, so it has to follow a
    // change of that width.
    const float room = 270 - 104;
    for (int i = 0; i < points; ++i) {
        // Centres each pip in an equal share of the 166 units of room. With 5 points a share is
        // 33.2, so the pips stand at 116.6, 149.8 and on to 249.4.
        const float x = 100 + room * (float(i) + 0.5f) / float(points);
        // Eight points leave shares of only 20.75 units, so 26-unit pips would overlap; at 18 they
        // keep a small gap.
        SceneObject& pip = AddRect(frame, "Pip", {Anchor::Left, {x, 0}, Vec2{points == 8 ? 18.0f : 26.0f}});
        pip.Add<Panel>({.color = Palette::Cream.Faded(0.35f), .radius = 20});
        SceneObject& tick = AddRect(pip, "Tick", Place::Fill());
        tick.Add<Panel>({.color = Palette::Sun, .radius = 20, .outline = Palette::Ink, .outlineWidth = 3});
        tick.SetActive(false);
        auto& animator = pip.Add<Animator>({.realTime = true});
        // The empty "Idle" clip moves nothing. "Open" makes the tick swell past its full size and
        // settle within 0.35 seconds.
        animator.OnTrigger("Idle", Clip{}, {.fade = 0})
            .OnTrigger("Open", Clip{}.On("Tick").Scale({{0, 0.2f}, {0.2f, 1.3f}, {0.35f, 1}}), {.fade = 0});
        // Kept from left to right, each tick with the animator that pops it.
        pips.push_back({animator, tick});
    }
    // Hidden until a level of an enabled series shows it.
    frame.SetActive(false);
    return bar.Add<BadgeBar>({._barParent = frame, ._badgeBarPointRect = iconSpot, ._barPoints = std::move(pips)});
}

Ref<BadgeOpening> BuildOpening(SceneObject& overlays, const BadgeLook& look) {
    SceneObject& opening = AddRect(overlays, "BadgeOpening");
    Art::AddVeil(opening);
    SceneObject& show = AddRect(opening, "Show", {.position = {0, 120}, .size = Vec2{700}});
    SceneObject& rays = Art::AddImage(show, "Rays", Art::Icons::Sunburst(), {.size = Vec2{900}}, Palette::Sun).Object();
    // One full turn takes 20 seconds, far longer than the show itself.
    Art::Animate(rays, Clip{}.Roll(Curve::Linear({{0, 0}, {20, -360}})), 0, true);
    AddMedal(show, "Medal", look.color, 360);
    Art::AddRibbon(show, "Title", "New badge!", Palette::Coral, {Anchor::Top, {0, 40}, {760, 150}});
    Art::AddPill(show, "Name", look.name, {Anchor::Bottom, {0, -40}, {520, 110}});
    Art::AddScreenConfetti(opening, "Confetti", {Anchor::Centre, {0, 120}, Vec2{200}});

    Clip clip;
    // The veil is full from 0.25 to 2.3 seconds and gone at 2.6, together with the show.
    clip.On("Veil").Opacity({{0, 0}, {0.25f, 1}, {OpeningSeconds - 0.3f, 1}, {OpeningSeconds, 0}});
    clip.On("Show")
        .Scale({{0, 0}, {0.35f, 1.15f}, {0.5f, 1}, {OpeningSeconds - 0.3f, 1}, {OpeningSeconds, 0}})
        .Roll({{0, -20}, {0.5f, 0}});
    // The pulses begin at 0.5 seconds, once the show around the medal has reached its resting
    // size.
    clip.On("Medal").Scale({{0.5f, 1}, {0.7f, 1.1f}, {0.9f, 1}, {1.1f, 1.08f}, {1.3f, 1}});
    // Comes when veil and show have both reached zero, so nothing visible is cut off.
    clip.At(OpeningSeconds, "Closed");
    opening.Add<Animator>({.realTime = true}).StartIn("Show", clip);
    auto& behaviour = opening.Add<BadgeOpening>({});
    opening.SetActive(false);
    return behaviour;
}

}  // namespace

void BuildBadges(SceneObject& hud, SceneObject& overlays) {
    SceneObject& root = AddRect(hud, "Badges");
    std::vector<Ref<BadgeBarPoint>> icons;
    std::vector<Ref<BadgeOpening>> openings;
    SceneObject& store = AddRect(root, "Icons");
    for (const BadgeLook& look : Series) {
        SceneObject& medal = AddMedal(store, "Badge", look.color, 96);
        auto& animator = medal.Add<Animator>({.realTime = true});
        animator.OnTrigger("Open", Clip{}.Scale({{0, 1}, {0.2f, 1.4f}, {0.45f, 1}}), {.fade = 0});
        icons.emplace_back(medal.Add<BadgeBarPoint>({animator}));
        medal.SetActive(false);
        openings.push_back(BuildOpening(overlays, look));
    }
    // Both bars share one builder and differ only in the number of pips, which also sets the size
    // of a pip.
    root.Add<BadgeUi>({._badgeBarPoints = std::move(icons),
                       ._badgeOpenings = std::move(openings),
                       ._badgeBar5 = [](SceneObject& parent) -> BadgeBar& { return BuildBar(parent, 5); },
                       ._badgeBar8 = [](SceneObject& parent) -> BadgeBar& { return BuildBar(parent, 8); }});
}

}  // namespace UI::Overlays
