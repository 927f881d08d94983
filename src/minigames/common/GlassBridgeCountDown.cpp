/*
 * Counts a time limit down frame by frame and draws it as a shrinking dial and a number, with a
 * looping red pulse near the end. `Initialize` sets the limit and the time left together, and each
 * counted frame redraws both through `Show`. The builder makes the plates, dial and label first,
 * because the component holds references to them.
 */
#include "minigames/common/GlassBridgeCountDown.h"

#include "art/Widgets.h"

namespace {

constexpr float DialSize = 92;
constexpr float WarningBeat = 0.5f;

TexturePtr ClockHands() {
    return Sketch::Shared("ClockHands", 96, [](Sketch& sketch) {
        sketch.Fill(Figure::Stroke({{0, 0.62f}, {0, 0}, {0.42f, 0}}, 0.16f) | Figure::Circle({}, 0.2f), Palette::White);
    });
}

}  // namespace

void GlassBridgeCountDown::Initialize(float time) {
    _remainingTime = _timeLimit = time;
    _circularBar->fill.amount = 1;
    Show(time);
}

void GlassBridgeCountDown::OnFrame() {
    if (!StartCount) return;
    // Tests the time left by the previous frame, so the end is announced one frame after the count
    // reaches zero.
    if (_remainingTime <= 0 && !_complete) {
        _remainingTime = 0;
        Show(0);
        _complete = true;
        // Cleared before the event, so a value that a subscriber sets is not overwritten here.
        StartCount = false;
        OnTimeComplete();
        return;
    }
    if (_remainingTime <= WarningSeconds && !_animator->IsEnabled()) _animator->SetEnabled(true);
    _remainingTime -= Time::Delta();
    Show(_remainingTime);
}

void GlassBridgeCountDown::Show(float seconds) {
    const float shown = std::max(seconds, 0.0f);
    // With a limit of 20 and 5 seconds left the dial is a quarter full; a limit of 0 gives an
    // empty dial instead of a division by zero.
    _circularBar->fill.amount = _timeLimit > 0 ? shown / _timeLimit : 0;
    // Pads to five characters with zeros, so 7.5 reads 07.50 and the text keeps its length as it
    // drops below ten.
    _timerText->text = fmt::format(" {:05.2f}", shown);
}

GlassBridgeCountDown& AddGlassBridgeCountDown(Canvas& canvas, const Place& place) {
    SceneObject& pill = Art::AddPlate(canvas.Object(), "CountDown", Palette::Cream, place).Object();
    SceneObject& glow = Art::AddPlate(pill, "Glow", Palette::Red, Place::Fill()).Object();
    glow.SetOpacity(0);
    const Place dialPlace{Anchor::Left, {DialSize / 2 + 14, 3}, Vec2{DialSize}};
    SceneObject& dial = Art::AddPlate(pill, "Dial", Palette::Lighter(Palette::Ink, 0.75f), dialPlace).Object();
    auto& bar = AddRect(dial, "Bar", {.size = Vec2{DialSize - 16}})
                    .Add<Panel>({.color = Palette::Mint, .radius = DialSize, .fill = {1, Fill::Way::Clockwise}});
    Art::AddImage(dial, "Hand", ClockHands(), {.size = Vec2{DialSize * 0.5f}}, Palette::Ink);
    Label& text = Art::AddText(pill, "Seconds", "", 64, {Anchor::Stretch, {DialSize / 2 + 8, 2}, {-DialSize - 30, 0}});

    auto& animator = pill.Add<Animator>();
    animator.StartIn("Warning", Clip{}
                                    .Scale(Curve::Swing(1, 1.1f, WarningBeat))
                                    .Drive(0, [&bar](float) { bar.color = Palette::Red; })
                                    .On("Glow")
                                    .Opacity(Curve::Swing(0, 0.85f, WarningBeat))
                                    .Loop());
    // `Warning` is the animator's starting state, so switching it off here is what holds the pulse
    // back until `OnFrame` enables it.
    animator.SetEnabled(false);
    return pill.Add<GlassBridgeCountDown>({._circularBar = bar, ._timerText = text, ._animator = animator});
}
