/*
 * Builds one clip for a whole shuffle by walking a running `time` through the delay, then a reach
 * and an arc for each swap, and a last reach home. Every cup and hand has a track of keys, and
 * `arrangement` maps places to cups, so it must be brought up to date after each swap for the next
 * one to pick the right tracks.
 */
#include "minigames/common/Shuffle.h"

namespace {

constexpr int ArcSamples = 6;  ///< Keys along each cup's arc.

/// The keys of one part's three position channels, as offsets from where it was built.
struct Track {
    Vec3 home;
    std::array<std::vector<Curve::Key>, 3> keys;

    /// A second key at the same time takes the first one's place.
    void At(float time, Vec3 position) {
        for (int axis = 0; axis < 3; ++axis) {
            auto& channel = keys[std::size_t(axis)];
            // Phases share their boundary times, so without this a channel would hold two keys at
            // one time. Times must not run backwards, since only the last key is looked at.
            if (!channel.empty() && channel.back().time >= time) channel.pop_back();
            channel.push_back({time, position[axis] - home[axis]});
        }
    }
    Clip& AddTo(Clip& clip, const std::string& part) const {
        return clip.On(part).X(Curve{keys[0]}).Y(Curve{keys[1]}).Z(Curve{keys[2]});
    }
};

}  // namespace

Clip ShuffleClip(std::span<const Vec3> places, std::vector<int>& arrangement, std::span<const CupSwap> swaps,
                 Vec3 leftRest, Vec3 rightRest, const ShuffleLook& look, const std::string& cue) {
    std::vector<Track> cups(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) cups[i].home = places[i];
    Track left{leftRest, {}}, right{rightRest, {}};
    const Vec3 grip{0, look.grip, 0};
    float time = 0;
    // Every cup gets a key at each boundary, moving or not, so one that waits has equal keys at
    // both ends of the wait.
    const auto holdAll = [&] {
        for (std::size_t place = 0; place < places.size(); ++place) {
            cups[std::size_t(arrangement[place])].At(time, places[place]);
        }
    };
    holdAll();
    left.At(0, leftRest);
    right.At(0, rightRest);
    time = look.delay;
    holdAll();
    left.At(time, leftRest);
    right.At(time, rightRest);
    for (const CupSwap& swap : swaps) {
        // The left hand takes the cup further left.
        const int a = std::min(swap.first, swap.second), b = std::max(swap.first, swap.second);
        const Vec3 from = places[std::size_t(a)], to = places[std::size_t(b)];
        time += look.reachSeconds;
        holdAll();
        left.At(time, from + grip);
        right.At(time, to + grip);
        // Both tracks are looked up before the arrangement changes below, so they stay with the
        // same cups through the arc.
        Track& moving = cups[std::size_t(arrangement[std::size_t(a)])];
        Track& other = cups[std::size_t(arrangement[std::size_t(b)])];
        const float start = time;
        for (int k = 1; k <= ArcSamples; ++k) {
            const float s = float(k) / ArcSamples;
            // At k = 3, s is 0.5 and the sine 1, so with an arc of 0.7 one cup is 0.7 behind the
            // midpoint on z and the other 0.7 past it the opposite way.
            const float bulge = std::sin(Pi * s) * look.arc;
            const Vec3 there = glm::mix(from, to, s) + Vec3{0, 0, -bulge};
            const Vec3 back = glm::mix(to, from, s) + Vec3{0, 0, bulge};
            const float at = start + look.swapSeconds * s;
            moving.At(at, there);
            other.At(at, back);
            left.At(at, there + grip);
            right.At(at, back + grip);
        }
        time = start + look.swapSeconds;
        std::swap(arrangement[std::size_t(a)], arrangement[std::size_t(b)]);
        // This replaces the last arc keys with the exact places, as the sine at the arc's end is
        // only nearly nought.
        holdAll();
    }
    time += look.reachSeconds;
    left.At(time, leftRest);
    right.At(time, rightRest);
    holdAll();
    Clip clip;
    for (std::size_t i = 0; i < cups.size(); ++i) cups[i].AddTo(clip, look.cup + std::to_string(i));
    left.AddTo(clip, look.leftHand);
    right.AddTo(clip, look.rightHand);
    return clip.At(time, cue);
}
