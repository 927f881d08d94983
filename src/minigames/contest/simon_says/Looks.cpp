#include "minigames/contest/simon_says/Looks.h"

#include "art/Effects.h"
#include "minigames/contest/simon_says/Floor.h"

namespace SimonSays {

void FallAway::OnFrame() {
    if (_open || Object().LocalPosition().y >= _below) return;
    _open = true;
    _doors->SetTrigger(Trapdoor::Open);
}

void Splashes::OnFrame() {
    // Each faller splashes once: it leaves the list as it does.
    std::erase_if(_fallers, [this](const Ref<SceneObject>& faller) {
        if (!faller) return true;
        const Vec3 at = faller->Position();
        if (at.y >= _below) return false;
        Art::PlayEffect(Object(), Art::Effect::Splash, {at.x, _surface, at.z}, _size);
        if (SceneObject* peg = faller->FindChild("Peg")) _floaters.push_back({*peg});
        return true;
    });
    // Down to float, quickly, and then a slow bob.
    const float ease = 1 - std::exp(-6 * Time::Delta());
    for (Floater& floater : _floaters) {
        if (!floater.peg) continue;
        floater.seconds += Time::Delta();
        const float bob = 0.08f * std::sin(floater.seconds * 3.2f);
        Vec3 at = floater.peg->Position();
        at.y += (_surface - _afloat + bob - at.y) * ease;
        floater.peg->SetPosition(at);
    }
}

}  // namespace SimonSays
