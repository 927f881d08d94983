/*
 * Queues presses, moves, releases and key changes, and turns them into finger phases, pointer
 * calls and FingerChanged events when Deliver runs. Press, Move, Release and SetKey only record;
 * Deliver drops lifted fingers, carries out a pending cancel, then applies reports from the front
 * of the queue until one must wait for the next call. Begin, Drag and Lift call the receivers on
 * scene objects before they announce the finger. All of it shares one State, made anew for each
 * launch.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <map>

#include "engine/core/Guard.h"
#include "engine/scene/View.h"

namespace Engine {
namespace {

using Handler = void (PointerReceiver::*)(const PointerEvent&);

struct Report {
    TouchPhase phase;
    int finger;
    Vec2 position;
};

struct State {
    std::deque<Report> reports;
    std::vector<Finger> fingers;
    Event<const Finger&> fingerChanged;
    bool multiTouch = true;
    bool cancelling = false;
    bool paused = false;
    // keysReported follows SetKey at once, and keysTapped gathers presses until the next Deliver.
    // A key that goes down and up between two calls thus shows in keysPressed but not in keysDown.
    std::bitset<8> keysReported;
    std::bitset<8> keysTapped;
    std::bitset<8> keysDown;
    std::bitset<8> keysPressed;
};

Static<State> state;

void Send(SceneObject* object, Handler handler, const PointerEvent& event) {
    if (!object) return;
    object->ForEach<Component>([&](Component& component) {
        auto* receiver = dynamic_cast<PointerReceiver*>(&component);
        if (receiver && component.IsRunning()) Guarded(component, [&] { (receiver->*handler)(event); });
    });
}

// Exit and enter follow the receiver, not the object hit: sliding between two plain children of
// one receiver sends neither, though hit and hitPoint still change.
void Hover(PointerEvent& pointer, const ScreenHit& hit) {
    SceneObject* before = ReceiverAbove(pointer.hit.Get());
    SceneObject* now = ReceiverAbove(hit.object);
    pointer.hit = hit.object;
    pointer.hitPoint = hit.point;
    if (before == now) return;
    Send(before, &PointerReceiver::OnPointerExit, pointer);
    Send(now, &PointerReceiver::OnPointerEnter, pointer);
}

void MoveTo(Finger& finger, Vec2 position) {
    finger.pointer.delta = position - finger.pointer.position;
    finger.pointer.position = position;
    Hover(finger.pointer, View::Pick(position, state->paused));
}

// During a pause listeners hear of cancellations only, while receivers on running components still
// get their pointer calls.
void Announce(const Finger& finger) {
    if (!state->paused || finger.phase == TouchPhase::Cancelled) state->fingerChanged(finger);
}

void Begin(const Report& report) {
    if (!state->multiTouch && !state->fingers.empty()) return;
    Finger& finger = state->fingers.emplace_back();
    finger.pointer = {.id = report.finger, .position = report.position, .pressPosition = report.position};
    finger.pressTime = Time::RealNow();
    MoveTo(finger, report.position);
    finger.pointer.hitAtPress = finger.pointer.hit;
    finger.pointer.pressed = ReceiverAbove(finger.pointer.hit.Get());
    Send(finger.pointer.pressed.Get(), &PointerReceiver::OnPointerDown, finger.pointer);
    Announce(finger);
}

void Drag(Finger& finger, Vec2 position) {
    if (position == finger.pointer.position) return;
    finger.phase = TouchPhase::Moved;
    MoveTo(finger, position);
    Send(finger.pointer.pressed.Get(), &PointerReceiver::OnDrag, finger.pointer);
    Announce(finger);
}

void Lift(Finger& finger, TouchPhase phase) {
    finger.phase = phase;
    SceneObject* pressed = finger.pointer.pressed.Get();
    // Decided before OnPointerUp, so what that handler does to the scene can't change the answer.
    const bool click = phase == TouchPhase::Ended &&
                       ReceiverAbove(View::Pick(finger.pointer.position, state->paused).object) == pressed;
    Send(pressed, &PointerReceiver::OnPointerUp, finger.pointer);
    if (click) Send(pressed, &PointerReceiver::OnClick, finger.pointer);
    Send(ReceiverAbove(finger.pointer.hit.Get()), &PointerReceiver::OnPointerExit, finger.pointer);
    Announce(finger);
}

/// False when the report has to wait a frame: each finger shows one phase a frame.
bool Apply(const Report& report) {
    const auto finger = std::ranges::find(state->fingers, report.finger, [](const Finger& f) { return f.pointer.id; });
    if (finger == state->fingers.end()) {
        if (report.phase == TouchPhase::Began) Begin(report);
        return true;
    }
    // A press and release queued together thus show as Began in one Deliver and Ended in the next.
    if (finger->phase == TouchPhase::Began || finger->IsLifted()) return false;
    if (report.phase == TouchPhase::Began) {  // Its release was lost.
        Lift(*finger, TouchPhase::Cancelled);
        return false;
    }
    // A release goes through Drag first, so the click test in Lift picks at the place of release.
    Drag(*finger, report.position);
    if (report.phase == TouchPhase::Ended) Lift(*finger, TouchPhase::Ended);
    return true;
}

}  // namespace

SceneObject* ReceiverAbove(SceneObject* object) {
    for (; object; object = object->Parent()) {
        bool receives = false;
        object->ForEach<Component>([&](Component& component) {
            receives |= component.IsRunning() && dynamic_cast<PointerReceiver*>(&component) != nullptr;
        });
        if (receives) break;
    }
    return object;
}

std::span<const Finger> Input::Fingers() { return state->fingers; }
Event<const Finger&>& Input::FingerChanged() { return state->fingerChanged; }
void Input::SetMultiTouch(bool enabled) { state->multiTouch = enabled; }
bool Input::IsKeyDown(Key key) { return state->keysDown[std::size_t(key)]; }
bool Input::WasKeyPressed(Key key) { return state->keysPressed[std::size_t(key)]; }

void Input::Press(int finger, Vec2 position) { state->reports.push_back({TouchPhase::Began, finger, position}); }
void Input::Release(int finger, Vec2 position) { state->reports.push_back({TouchPhase::Ended, finger, position}); }

void Input::Move(int finger, Vec2 position) {
    // A mouse reports far more often than frames run, and a drag is one movement a frame.
    auto& reports = state->reports;
    // The search stops at a press or release, so a move isn't carried back past one. Moves of
    // fingers 1, 2 and 1 leave two reports, the first with the newest position.
    for (auto report = reports.rbegin(); report != reports.rend() && report->phase == TouchPhase::Moved; ++report) {
        if (report->finger != finger) continue;
        report->position = position;
        return;
    }
    reports.push_back({TouchPhase::Moved, finger, position});
}

void Input::SetKey(Key key, bool down) {
    state->keysReported[std::size_t(key)] = down;
    if (down) state->keysTapped[std::size_t(key)] = true;
}

void Input::Control::Deliver(bool paused) {
    state->paused = paused;
    state->keysDown = state->keysReported;
    state->keysPressed = std::exchange(state->keysTapped, {});

    // Lifted fingers stay in the list until here, so Fingers can show their last phase; once they
    // are gone, a waiting press with the same id can begin.
    std::erase_if(state->fingers, [](const Finger& finger) { return finger.IsLifted(); });
    // Cleared before the lifts, so a CancelFingers call from one of their handlers counts for the
    // next Deliver and also holds back the reports below.
    const bool cancelling = std::exchange(state->cancelling, false);
    for (Finger& finger : state->fingers) {
        finger.phase = TouchPhase::Stationary;
        finger.pointer.delta = {};
        if (cancelling) Lift(finger, TouchPhase::Cancelled);
    }
    while (!state->reports.empty() && !state->cancelling && Apply(state->reports.front())) state->reports.pop_front();
}

void Input::Control::CancelFingers() { state->cancelling = true; }

}  // namespace Engine
