/*
 * Builds a round button from a base, a cap that dips and a ring that lights, and reports each
 * push. A touch reaches `Push` only while the component is enabled; calling `Push` directly skips
 * that check. The cap and the ring have an animator each, so a press and a change of light can
 * play at the same time.
 */
#include "minigames/common/PushButton.h"

#include "art/Parts.h"

namespace {

constexpr float Travel = 0.5f;  ///< Of the cap's height, as it goes down.
constexpr float PressSeconds = 0.22f;
constexpr float GlowSeconds = 0.15f;

}  // namespace

void PushButton::OnFirstFrame() { _touch->Pressed.Add(this, &PushButton::Pressed); }

void PushButton::Pressed(const PointerEvent&) {
    if (IsEnabled()) Push();
}

void PushButton::Push() {
    _cap->SetTrigger(PushButtonKey::Press);
    if (_taps) VibrationManager::Vibrate(HapticTypes::LightImpact);
    Pushed(*this);
}

// No way out of `Press` is set up for the cap, so the state alone does not show that the dip is
// over; the progress does.
bool PushButton::IsTravelling() const { return _cap->IsIn(PushButtonKey::Press) && _cap->Progress() < 1; }

void PushButton::Light(bool lit) {
    // A call that changes nothing sends no trigger, so repeating `Light(true)` does not replay the
    // ring's pop.
    if (std::exchange(_lit, lit) == lit) return;
    _glow->SetTrigger(lit ? PushButtonKey::Lit : PushButtonKey::Dim);
}

PushButton& AddPushButton(SceneObject& parent, std::string name, const PushButtonLook& look, const Pose& pose) {
    SceneObject& button = parent.AddChild(std::move(name), pose);
    const float r = look.radius;
    Art::Add(button, "Base", Shapes::Cylinder{.radius = r * 1.25f, .height = r * 0.35f, .rounding = r * 0.1f},
             Material{look.base}, {{0, r * 0.175f, 0}});
    // Just above the top of the base at 0.35 r; the ring's radius lies between the cap's and the
    // base's, so it shows around the cap.
    SceneObject& glow = button.AddChild("Glow", {{0, r * 0.36f, 0}});
    Art::Add(glow, Shapes::Ring{.radius = r * 1.08f, .thickness = r * 0.1f},
             Material{Palette::Lighter(look.color, 0.5f)}.Glow(0.9f).NoShadow());
    SceneObject& cap = button.AddChild("Cap", {{0, r * 0.35f, 0}});
    Art::Add(cap, Shapes::Cylinder{.radius = r, .height = r * 0.45f, .rounding = r * 0.2f}, Material{look.color},
             {{0, r * 0.225f, 0}});
    Art::Add(cap, Shapes::Dome{.radius = r * 0.92f}, Material{Palette::Lighter(look.color, 0.15f)},
             {{0, r * 0.4f, 0}, {}, Vec3{1, 0.28f, 1}});
    // A child of the cap, so the picture dips with it.
    SceneObject& mark = cap.AddChild("Mark", {{0, r * 0.68f, 0}});
    if (look.mark) Art::AddSprite(mark, "Picture", look.mark, Vec2{r * 1.1f}, {{}, {90, 0, 0}}).color = look.markColor;

    Animator& capAnimator = cap.Add<Animator>();
    // For a radius of 1 the cap is 0.45 high and goes down by 0.225.
    const float down = -r * 0.45f * Travel;
    // The dip reaches its lowest point at 0.066 of its 0.22 seconds, so the cap drops fast and
    // returns more slowly.
    capAnimator.StartIn(PushButtonKey::Up, Clip{})
        .OnTrigger(PushButtonKey::Press,
                   Clip{}
                       .Y({{0, 0}, {PressSeconds * 0.3f, down}, {PressSeconds, 0}})
                       .Scale({{0, 1}, {PressSeconds * 0.3f, 1.06f}, {PressSeconds, 1}}),
                   {.fade = 0});
    Animator& glowAnimator = glow.Add<Animator>();
    glowAnimator.StartIn(PushButtonKey::Unlit, Clip{}.Scale(0.01f))
        .OnTrigger(PushButtonKey::Lit, Clip{}.Scale({{0, 0.8f}, {GlowSeconds, 1.1f}, {GlowSeconds * 2, 1}}))
        .OnTrigger(PushButtonKey::Dim, Clip{}.Scale({{0, 1}, {GlowSeconds, 0.01f}}));
    // Sits on the button and not on the cap, so the touch area stays still during the dip; centred
    // at half its height, it stands on the button's origin.
    button.Add<Collider>({.volume = Volume::Cylinder(r * 1.25f, r * 1.1f), .centre = {0, r * 0.55f, 0}});
    Touch& touch = button.Add<Touch>({._hint = look.hint});
    return button.Add<PushButton>(
        {._touch = touch, ._cap = capAnimator, ._glow = glowAnimator, ._mark = mark, ._taps = look.taps});
}
