/*
 * Counts a limit down frame by frame, writes it to a label and an optional dial, and builds the
 * two pills that carry it. The builders hand label, bar and animator to the limit as its setup;
 * OnFrame does the counting and Show draws the result. The end is tested before the frame's time
 * is taken off, so the frame that crosses zero shows 0 and raises a warning set at 0, and RanOut
 * follows in the next counted frame.
 */
#include "minigames/common/TimeLimit.h"

#include "art/Widgets.h"

namespace {

constexpr float DialSize = 92;
// Shared by the swell and the glow, so that both swing in step.
constexpr float WarningBeat = 0.5f;
constexpr float ClockWarnings[] = {20, 10, 0};

// One stroke from above the centre through it to the right, in white so that the tint given to
// AddImage sets the colour.
TexturePtr ClockHands() {
    return Sketch::Shared("ClockHands", 96, [](Sketch& sketch) {
        sketch.Fill(Figure::Stroke({{0, 0.62f}, {0, 0}, {0.42f, 0}}, 0.16f) | Figure::Circle({}, 0.2f), Palette::White);
    });
}

// The clip reaches its second part by the name Glow, which AddPill gives the red plate. A pill
// without a dial passes null for the bar.
Animator& AddWarningLook(SceneObject& pill, Panel* bar) {
    auto& animator = pill.Add<Animator>();
    animator.StartIn(TimeLimitKey::Warning, Clip{}
                                                .Scale(Curve::Swing(1, 1.1f, WarningBeat))
                                                .Drive(0,
                                                       [bar](float) {
                                                           if (bar) bar->color = Palette::Red;
                                                       })
                                                .On("Glow")
                                                .Opacity(Curve::Swing(0, 0.85f, WarningBeat))
                                                .Loop());
    animator.SetEnabled(false);
    return animator;
}

SceneObject& AddPill(Canvas& canvas, const Place& place) {
    SceneObject& pill = Art::AddPlate(canvas.Object(), "CountDown", Palette::Cream, place).Object();
    Art::AddPlate(pill, "Glow", Palette::Red, Place::Fill()).Object().SetOpacity(0);
    return pill;
}

}  // namespace

void TimeLimit::Initialize(float seconds) {
    _secondsLeft = _limit = seconds;
    _stopped = false;
    Show();
}

void TimeLimit::OnFrame() {
    if (!_counting || _stopped) return;
    if (_secondsLeft <= 0 && !_ranOut) {
        _secondsLeft = 0;
        _counting = false;
        Show();
        // Settled before RanOut is raised, so that a handler that calls Run is not undone
        // afterwards.
        _ranOut = true;
        RanOut();
        return;
    }
    if (_warning && _secondsLeft <= _warningSeconds && !_warning->IsEnabled()) _warning->SetEnabled(true);
    const float before = _secondsLeft;
    _secondsLeft -= Time::Delta();
    // Above the mark before and at or below it after, so one pass raises it once: 20.01 to 19.99
    // raises 20, while a count that starts at 20 does not. A long frame can pass several, raised
    // in list order.
    for (const float at : _warnings) {
        if (before > at && _secondsLeft <= at) Warned(at);
    }
    Show();
}

void TimeLimit::Show() {
    const float left = SecondsLeft();
    // A limit of 0 gives an empty dial instead of a division by zero.
    if (_dial) _dial->fill.amount = _limit > 0 ? left / _limit : 0;
    if (!_label) return;
    switch (_format) {
        case TimeFormat::TwoDecimals: _label->text = fmt::format(" {:05.2f}", left); break;
        case TimeFormat::Hundredths: _label->text = fmt::format("{:05.2f}", left); break;
        case TimeFormat::WholeSeconds: _label->text = std::to_string(int(std::ceil(left))); break;
        case TimeFormat::Clock:
        case TimeFormat::ShortClock: {
            // The whole seconds left, cut: just below ten reads 00:09 (or 00:9), and only the end reads 00:00.
            const int whole = int(left);
            // 65.8 seconds are cut to 65 and read 01:05 as Clock, 01:5 as ShortClock.
            _label->text = _format == TimeFormat::Clock ? fmt::format("{:02}:{:02}", whole / 60, whole % 60)
                                                        : fmt::format("{:02}:{}", whole / 60, whole % 60);
            break;
        }
    }
    if (_lateColor && left < _warningSeconds) _label->color = *_lateColor;
}

template <class Limit>
Limit& AddDialTimeLimit(Canvas& canvas, const Place& place, TimeFormat format) {
    SceneObject& pill = AddPill(canvas, place);
    const Place dialPlace{Anchor::Left, {DialSize / 2 + 14, 3}, Vec2{DialSize}};
    SceneObject& dial = Art::AddPlate(pill, "Dial", Palette::Lighter(Palette::Ink, 0.75f), dialPlace).Object();
    auto& bar = AddRect(dial, "Bar", {.size = Vec2{DialSize - 16}})
                    .Add<Panel>({.color = Palette::Mint, .radius = DialSize, .fill = {1, Fill::Way::Clockwise}});
    Art::AddImage(dial, "Hand", ClockHands(), {.size = Vec2{DialSize * 0.5f}}, Palette::Ink);
    Label& text = Art::AddText(pill, "Seconds", "", 64, {Anchor::Stretch, {DialSize / 2 + 8, 2}, {-DialSize - 30, 0}});
    Animator& warning = AddWarningLook(pill, &bar);
    return pill.Add<Limit>({._label = text, ._dial = bar, ._warning = warning, ._format = format});
}

// The template's body is in this source file, so a limit type used elsewhere needs its own line
// here to link.
template TimeLimit& AddDialTimeLimit<TimeLimit>(Canvas&, const Place&, TimeFormat);
template GlassBridgeCountDown& AddDialTimeLimit<GlassBridgeCountDown>(Canvas&, const Place&, TimeFormat);

TimeLimit& AddClockTimeLimit(Canvas& canvas, const Place& place, TimeFormat format) {
    SceneObject& pill = AddPill(canvas, place);
    Label& text = Art::AddText(pill, "Seconds", "", 64, {Anchor::Stretch, {0, 2}, {-20, 0}});
    Animator& warning = AddWarningLook(pill, nullptr);
    return pill.Add<TimeLimit>({._label = text,
                                ._warning = warning,
                                ._format = format,
                                ._warnings = {std::begin(ClockWarnings), std::end(ClockWarnings)},
                                ._lateColor = Palette::Red});
}
