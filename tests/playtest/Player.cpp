/*
 * Gives a bot its eyes and hands. The eyes search the shown objects and turn places into screen
 * points. The hands keep each finger that is down in `_fingers`, pass its changes to `Input` and
 * then let a frame go by, except `LiftAll`, which waits for nothing.
 */
#include "playtest/Player.h"

#include "art/Widgets.h"
#include "framework/managers/MiniGameSystemManager.h"

namespace {

using Host = Managers::MiniGameSystemManager;

constexpr int TapFrames = 3;

Vec2 OnScreen(Vec2 point) { return glm::clamp(point, Vec2{0}, Screen::Size); }

}  // namespace

bool Player::Playing() const { return Host::CurrentMiniGameManager() && GameRoot().IsActiveInScene(); }

// Needs a current game. `See` asks `Playing` first, but `FindAll` does not, so its caller must.
SceneObject& Player::GameRoot() const { return Host::CurrentMiniGameManager()->Object(); }

const SceneObject* Player::See(std::string_view path) const {
    // The game comes first, so that an object of the same name elsewhere can't hide the game's
    // own.
    const SceneObject* inGame = Playing() ? GameRoot().FindChild(path, Search::Active) : nullptr;
    return inGame ? inGame : World::Current().Root().FindChild(path, Search::Active);
}

const SceneObject& Player::Find(std::string_view path) const {
    const SceneObject* object = See(path);
    if (!object) throw std::runtime_error(fmt::format("the player can't see {}", path));
    return *object;
}

std::vector<const SceneObject*> Player::FindAll(std::string_view name) const {
    std::vector<const SceneObject*> found;
    GameRoot().Visit([&](const SceneObject& object) {
        if (object.Name() == name) found.push_back(&object);
    });
    return found;
}

Vec2 Player::ScreenOf(const SceneObject& object) const {
    const auto* rect = object.Find<UiRect>();
    const Vec3 point = rect ? rect->WorldCentre() : object.Position();
    // On a canvas that is not in the world, the position is already one on the screen.
    if (rect && !object.FindInParents<WorldCanvas>()) return Vec2{point};

    std::vector<View*> views;
    View::Collect(views);
    // Goes from the last view to the first, and takes a camera that draws to the screen itself and
    // shows the object's layer.
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const auto* camera = dynamic_cast<const Camera*>(*view);
        if (camera && !camera->target && camera->mask.Has(object.GetLayer())) return Vec2{camera->WorldToScreen(point)};
    }
    throw std::runtime_error("no camera shows " + object.Path());
}

Vec2 Player::ScreenOf(Vec3 worldPoint) const {
    return Vec2{Host::CurrentMiniGameManager()->MiniGameCamera().WorldToScreen(worldPoint)};
}

bool Player::InPlayArea(Vec2 point) {
    return point.x >= 0 && point.x <= Screen::Width && point.y >= Art::BannerHeight &&
           point.y <= Screen::Height - Art::HudHeight;
}

Routine Player::Tap(Vec2 point, int finger) {
    co_await Press(point, finger);
    co_await Frames(TapFrames);
    co_await Release(finger);
}

Routine Player::Press(Vec2 point, int finger) {
    if (IsDown(finger)) co_await Release(finger);
    // At 8 taps a second, presses are at least 0.125 s apart. All fingers share the one time, so a
    // second finger waits as well.
    co_await Until([this] { return Time::RealNow() >= _lastPress + 1.0 / TapsASecond; });
    _lastPress = Time::RealNow();
    ++_touches;
    Input::Press(finger, _fingers[finger] = OnScreen(point));
    co_await NextFrame();
}

Wait Player::Steer(Vec2 point, float speed, int finger) {
    // A finger moves once a frame at most. A second call in the same frame only waits, or two
    // calls would double the top speed.
    if (IsDown(finger) && std::exchange(_lastMoved[finger], Time::FrameCount()) != Time::FrameCount()) {
        Vec2& at = _fingers[finger];
        at = Vec2{MoveTowards(Vec3{at, 0}, Vec3{OnScreen(point), 0}, std::min(speed, TopSpeed) * Time::Step)};
        Input::Move(finger, at);
    }
    return NextFrame();
}

// The end is compared with the point as clamped to the screen. A finger never gets beyond the
// edge, so a target outside would otherwise keep the loop going for ever.
Routine Player::DragTo(Vec2 point, float speed, int finger) {
    // A frame at least, with no finger down or none to move, so that a bot's loop of drags can't spin.
    do co_await Steer(point, speed, finger);
    while (IsDown(finger) && FingerAt(finger) != OnScreen(point));
}

Wait Player::Release(int finger) {
    // `extract` forgets the finger and yields its last place in one step.
    if (IsDown(finger)) Input::Release(finger, _fingers.extract(finger).mapped());
    return NextFrame();
}

Routine Player::Swipe(Vec2 from, Vec2 to, float speed) {
    co_await Press(from);
    co_await DragTo(to, speed);
    co_await Release();
}

void Player::LiftAll() {
    // The map is emptied before the first release is sent.
    for (const auto& [finger, point] : std::exchange(_fingers, {})) Input::Release(finger, point);
}
