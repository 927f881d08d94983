#include <gtest/gtest.h>

#include "minigames/set1/candy_challenge/Manager.h"
#include "playtest/Playtest.h"

namespace CandyChallenge {
namespace {

constexpr auto Game = MiniGameTypes::CandyChallenge;
const Vec2 Thumb{540, 760};
constexpr float Frame = 1.0f / 60;

/// The stamped line as a player sees it on the candy: the groove's dark texels, in screen points, in order round
/// the candy's middle.
std::vector<Vec2> SeeOutline(const Player& player) {
    const SceneObject& candy = player.Find("FullCandy");
    const Model& model = candy.Get<Model>();
    const Texture& picture = *model.material.pattern.picture;
    const Vec2 perUnit{model.material.pattern.numbers};
    const float top = model.shape.GetBounds().max.y;
    const auto size = picture.GetSize();
    const Vec2 middle = player.ScreenOf(candy.Position());

    constexpr int Bins = 720;
    std::vector<Vec2> sum(Bins, Vec2{0});
    std::vector<int> count(Bins, 0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color c = picture.At(x, y).ToColor();
            if (c.a < 0.9f || c.r > 0.72f || c.r < 0.55f || c.g > 0.45f) continue;  // Darker and browner than toffee.
            const Vec2 uv = (Vec2{float(x), float(y)} + 0.5f) / Vec2{size};
            const Vec2 local = (uv - 0.5f) / perUnit;
            const Vec2 screen = player.ScreenOf(candy.ToWorld({local.x, top, local.y}));
            const Vec2 from = screen - middle;
            const int bin = int(WrapAngle(Degrees(std::atan2(from.y, from.x))) / 360 * Bins) % Bins;
            sum[std::size_t(bin)] += screen;
            ++count[std::size_t(bin)];
        }
    }
    std::vector<Vec2> outline;
    for (int i = 0; i < Bins; ++i) {
        if (count[std::size_t(i)]) outline.push_back(sum[std::size_t(i)] / float(count[std::size_t(i)]));
    }
    return outline;
}

/// How sharply the line turns around each point: 0 straight on, 1 or more at a corner.
std::vector<float> Sharpness(const std::vector<Vec2>& outline) {
    const std::size_t n = outline.size();
    std::vector<float> sharp(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 in = outline[i] - outline[(i + n - 8) % n], out = outline[(i + 8) % n] - outline[i];
        sharp[i] = AngleBetween(in, out) / 60;
    }
    return sharp;
}

/// Traces the line with a finger that wobbles a little, watching the needle's ring to correct its aim.
Routine TraceOutline(Player& player, float pace) {
    const std::vector<Vec2> outline = SeeOutline(player);
    const std::vector<float> sharp = Sharpness(outline);
    const std::size_t n = outline.size();
    const Vec2 marker0 = player.ScreenOf(player.Find("Marker"));
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (Distance(outline[i], marker0) < Distance(outline[start], marker0)) start = i;
    }
    const auto at = [&](float s) {
        const float wrapped = std::fmod(std::max(s, 0.0f), float(n));
        const auto i = std::size_t(wrapped);
        return Lerp(outline[(start + i) % n], outline[(start + i + 1) % n], wrapped - float(i));
    };

    co_await player.Press(Thumb);
    const float phase = player.Luck().Range(0, 6.28f);
    Vec2 aim{0};
    float s = 0, t = 0;
    while (player.Playing() && player.See("Marker") && !player.See("BalanceBar") && s < 2.5f * float(n)) {
        const auto i = std::size_t(s) % n;
        const float step = Distance(outline[(start + i) % n], outline[(start + i + 1) % n]) + 0.01f;
        const float speed = pace / (1 + 2.5f * sharp[(start + i) % n]);
        s += speed * Frame / step;
        t += Frame;
        const Vec2 along = Normalized(at(s + 3) - at(s - 3));
        const float wobble = 4 * std::sin(t * 8.2f + phase) + 2 * std::sin(t * 19.0f);
        const Vec2 want = at(s) + Vec2{-along.y, along.x} * wobble;
        // The needle lags a little behind the finger: compare it with where the line was then.
        const Vec2 seen = player.ScreenOf(player.Find("Marker"));
        aim += (at(s - speed * 0.2f / step) - seen) * 3.0f * Frame;
        co_await player.Steer(Thumb + (want - marker0) + aim);
    }
    co_await player.Release();
}

/// Green is best, then yellow, then orange; red is worst.
float Goodness(Color c) { return c.g - c.r; }

/// Watches the bar swing and taps as its best segment comes over the arrow.
Routine BreakPieces(Player& player) {
    std::optional<float> lastOffset;
    while (player.Playing()) {
        if (!player.See("BalanceBar/Pendulum/Bar")) {
            lastOffset.reset();
            co_await NextFrame();
            continue;
        }
        const SceneObject& bar = player.Find("BalanceBar/Pendulum/Bar");
        if (bar.WorldScale().x < 0.05f) {  // Still growing, or going.
            co_await NextFrame();
            continue;
        }
        const Vec2 arrow = player.ScreenOf(player.Find("BalanceBar/Arrow"));
        const SceneObject* goal = nullptr;
        float goodness = -2;
        for (const SceneObject* segment : player.FindAll("Segment")) {
            const float good = Goodness(segment->GetChild("Face").Get<Model>().material.color);
            if (good > goodness + 0.01f) goodness = good, goal = segment;
        }
        if (!goal) {
            co_await NextFrame();
            continue;
        }
        const float offset = player.ScreenOf(*goal).x - arrow.x;
        const float velocity = lastOffset ? (offset - *lastOffset) / Frame : 0;
        lastOffset = offset;
        const float soon = offset + velocity * 3 * Frame;
        if (std::abs(soon) < 14 && std::abs(player.ScreenOf(*goal).y - arrow.y) < 200) {
            co_await player.Tap(arrow + Vec2{0, 300});
            co_await Seconds(1.4f);
            lastOffset.reset();
        }
        co_await NextFrame();
    }
}

Routine Win(Player& player) {
    co_await Seconds(0.5f);
    if (!player.See("BalanceBar")) co_await TraceOutline(player, 330);
    co_await BreakPieces(player);
}

/// Scratches across the candy outside the shape until it cracks.
Routine Lose(Player& player) {
    co_await Seconds(0.5f);
    co_await player.Press(Thumb);
    co_await player.DragTo(Thumb + Vec2{0, -90}, 400);
    while (player.Playing()) {
        co_await player.DragTo(Thumb + Vec2{-120, -110}, 350);
        co_await player.DragTo(Thumb + Vec2{120, -110}, 350);
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

}  // namespace
}  // namespace CandyChallenge
