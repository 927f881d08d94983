#pragma once

#include <deque>
#include <map>

#include "engine/Engine.h"

NAMED_ENUM(Bot, win, lose, idle, monkey, none)

/// A person's eyes and hands. A bot may read what a player could see or remember, and acts through these calls only.
class Player final : public Tracked {
public:
    static constexpr float ReactionSeconds = 0.2f;
    static constexpr float TopSpeed = 4000;  ///< Pixels a second.
    static constexpr int TapsASecond = 8;

    explicit Player(std::uint64_t seed) : _luck(seed) {}

    Bot Kind() const { return _kind; }
    void SetKind(Bot kind) { _kind = kind; }
    /// The bot's own dice.
    Dice& Luck() { return _luck; }

    // Eyes

    /// A game is on the screen.
    bool Playing() const;
    /// The first shown object of that name or path, in the game or else anywhere; null when there is none.
    const SceneObject* See(std::string_view path) const;
    /// As `See`, but throws when there is none.
    const SceneObject& Find(std::string_view path) const;
    /// The game's shown objects of that name.
    std::vector<const SceneObject*> FindAll(std::string_view name) const;
    /// The game's components of that type, for reading what they show.
    template <class T>
    std::vector<Ref<const T>> Look() const {
        const auto found = GameRoot().FindAllInChildren<T>();
        return {found.begin(), found.end()};
    }
    /// Where an object in space, or the middle of one on a canvas, is on the screen.
    Vec2 ScreenOf(const SceneObject& object) const;
    /// Through the game's camera.
    Vec2 ScreenOf(Vec3 worldPoint) const;
    /// Whether a point of the screen is in the part that the game has to itself: above the banner and below the
    /// heads-up line with the level's name and the money.
    static bool InPlayArea(Vec2 point);

    // Hands

    /// The time it takes to answer something unforeseen.
    Wait React() { return RealSeconds(ReactionSeconds + _luck.Range(0, 0.1f)); }
    Routine Tap(Vec2 point, int finger = 0);
    Routine Tap(const SceneObject& object) { return Tap(ScreenOf(object)); }
    /// Waits until the hand is ready for another tap.
    Routine Press(Vec2 point, int finger = 0);
    /// Each of the hands' calls takes a frame at least, even when it has nothing to do.
    Routine DragTo(Vec2 point, float speed = 1500, int finger = 0);
    /// One frame's movement of a finger that is down, as far toward the point as the speed allows.
    Wait Steer(Vec2 point, float speed = TopSpeed, int finger = 0);
    Wait Release(int finger = 0);
    Routine Swipe(Vec2 from, Vec2 to, float speed = 3000);
    void LiftAll();

    bool IsDown(int finger = 0) const { return _fingers.contains(finger); }
    Vec2 FingerAt(int finger = 0) const { return _fingers.at(finger); }
    int Touches() const { return _touches; }

private:
    SceneObject& GameRoot() const;

    Bot _kind = Bot::none;
    Dice _luck;
    std::map<int, Vec2> _fingers;
    std::map<int, std::int64_t> _lastMoved;
    double _lastPress = -1;
    int _touches = 0;
};

/// A changing value as a player knows it: a reaction time late. Call it once a frame with the present value.
template <class T>
class Delayed {
public:
    T operator()(const T& now) {
        _seen.emplace_back(Time::RealNow(), now);
        while (_seen.size() > 1 && _seen[1].first <= Time::RealNow() - Player::ReactionSeconds) _seen.pop_front();
        return _seen.front().second;
    }

private:
    std::deque<std::pair<double, T>> _seen;
};
