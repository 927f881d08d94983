/*
 * Keeps the parts that clips move and writes their poses to the scene. `Bind` maps a clip's tracks
 * to parts, `BeginFade` saves the shown pose, and `Show` rebuilds it from rest, mixes in the saved
 * one and writes it out.
 */
#include "engine/motion/Rig.h"

namespace Engine {

void Rig::Part::Use(Clip::Channel channel) {
    // Each rest value is read when a clip first needs it: until then other code may still place the part.
    if (!UsesAny(Clip::MoveX, 3)) position = object->LocalPosition();
    if (!UsesAny(Clip::TurnX, 3)) rotation = object->LocalRotation();
    if (!UsesAny(Clip::SizeX, 3)) scale = object->LocalScale();
    const auto restAt = [this](Clip::Channel which, float value) {
        if (!UsesAny(which, 1)) rest[which] = shown[which] = faded[which] = value;
    };
    // Until a clip uses one of these channels, its value is read afresh at each call. It also goes
    // into `faded`, so a fade already begun starts from the part's real opacity.
    restAt(Clip::Fade, object->Opacity());
    restAt(Clip::Show, object->IsActive());
    // This comes last, because the tests above ask what was used before this call.
    moved |= 1u << channel;
}

void Rig::Part::Write() const {
    if (!object) return;
    if (UsesAny(Clip::MoveX, 3)) object->SetLocalPosition(position + Triple(Clip::MoveX));
    if (UsesAny(Clip::TurnX, 3)) object->SetLocalRotation(rotation * FromEuler(Triple(Clip::TurnX)));
    if (UsesAny(Clip::SizeX, 3)) object->SetLocalScale(scale * Triple(Clip::SizeX));
    if (UsesAny(Clip::Fade, 1)) object->SetOpacity(shown[Clip::Fade]);
    if (UsesAny(Clip::Show, 1)) object->SetActive(shown[Clip::Show] > 0.5f);
}

Rig::Binding Rig::Bind(SceneObject& root, const Clip& clip) {
    constexpr Channels Unmoved{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    Binding binding;
    for (const auto& track : clip.Read().tracks) {
        SceneObject& object = track.part.empty() ? root : root.GetChild(track.part);
        auto part = std::ranges::find(_parts, Ref<SceneObject>{object}, &Part::object);
        if (part == _parts.end()) {
            part = _parts.insert(part, {.object = object, .rest = Unmoved, .shown = Unmoved, .faded = Unmoved});
        }
        part->Use(track.channel);
        // Bindings hold indexes because `_parts` may grow and move; parts are not removed, so an
        // index stays good.
        binding.push_back(std::size_t(part - _parts.begin()));
    }
    return binding;
}

void Rig::BeginFade() {
    for (Part& part : _parts) {
        // `shown` holds the mixed values, so a fade that interrupts another starts from what is on
        // screen.
        part.faded = part.shown;
        // Whole turns of a spin need no unwinding.
        for (int turn = Clip::TurnX; turn <= Clip::TurnZ; ++turn) {
            if (std::abs(part.faded[turn]) > 270) part.faded[turn] = TurnBetween(0, part.faded[turn]);
        }
    }
}

void Rig::Show(const Clip& clip, const Binding& binding, float time, float weight) {
    // This covers parts that the clip does not name, so what an earlier clip moved goes back to
    // rest.
    for (Part& part : _parts) part.shown = part.rest;
    const auto& tracks = clip.Read().tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        _parts[binding[i]].shown[tracks[i].channel] = tracks[i].curve.At(time);
    }
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        Part& part = _parts[i];
        // The loop stops before `Clip::Show`, which is on or off and switches at once. At weight
        // 0.25, a move from 8 to 0 shows 6.
        for (int channel = 0; weight < 1 && channel < Clip::Show; ++channel) {
            part.shown[channel] = Lerp(part.faded[channel], part.shown[channel], weight);
        }
        part.Write();
    }
}

}  // namespace Engine
