#include "art/Effects.h"

#include "art/Icons.h"

namespace Art {
namespace {

using namespace Palette;

std::vector<Color> PaperColors() { return {Coral, Palette::Sun, Mint, Blue, Palette::Sky, Cream}; }

}  // namespace

Emitter& AddEffect(SceneObject& parent, Effect effect, const Pose& pose) {
    SceneObject& object = parent.AddChild("Effect", pose);
    const Vec3 down = -Axis::Up * object.WorldScale().x;
    switch (effect) {
        case Effect::Confetti:
            return object.Add<Emitter>(ParticleRules{.burst = 70,
                                                     .spread = 35,
                                                     .life = {1.6f, 2.6f},
                                                     .speed = {6, 14},
                                                     .size = {0.14f, 0.24f},
                                                     .spin = {200, 600},
                                                     .gravity = down * 6.0f,
                                                     .drag = 2.4f,
                                                     .colors = PaperColors()},
                                       Box{{1, 0.6f, 0.06f}, 0}, 0.7f);
        case Effect::Puff:
            return object.Add<Emitter>(ParticleRules{.burst = 9,
                                                     .spread = 90,
                                                     .life = {0.35f, 0.6f},
                                                     .speed = {1.5f, 3},
                                                     .size = {0.22f, 0.42f},
                                                     .gravity = down * -1.0f,
                                                     .drag = 5,
                                                     .colors = {Cream, White}},
                                       Ball{}, 0.6f);
        case Effect::Splash:
            return object.Add<Emitter>(ParticleRules{.burst = 60,
                                                     .spread = 28,
                                                     .life = {0.8f, 1.4f},
                                                     .speed = {6, 13},
                                                     .size = {0.25f, 0.55f},
                                                     .gravity = down * 14.0f,
                                                     .drag = 0.6f,
                                                     .colors = {White, Lighter(Palette::Sky, 0.5f), Palette::Sky}},
                                       Ball{}, 0.9f);
        case Effect::Sparks: break;
    }
    return object.Add<Emitter>(ParticleRules{.burst = 14,
                                             .life = {0.4f, 0.75f},
                                             .speed = {3, 6},
                                             .size = {0.2f, 0.36f},
                                             .spin = {150, 400},
                                             .gravity = down * 3.0f,
                                             .drag = 4,
                                             .colors = {Palette::Sun, Lighter(Palette::Sun), White}},
                               Slab{StarOutline(0.55f, 0.26f), 0.18f, 0.05f}, 0.9f);
}

Emitter& PlayEffect(SceneObject& owner, Effect effect, Vec3 worldPoint, float scale) {
    Emitter& emitter = AddEffect(owner, effect, {.scale = scale / std::max(owner.WorldScale().x, 1e-4f)});
    emitter.Object().SetPosition(worldPoint);
    emitter.Object().SetRotation({});
    emitter.Rules().destroysObject = true;
    emitter.Play();
    return emitter;
}

ImageEmitter& AddScreenConfetti(SceneObject& parent, std::string name, const Place& place) {
    const TexturePtr strip = Sketch::Shared("ConfettiStrip", 32, [](Sketch& s) {
        s.Fill(Figure::Box({}, {1.8f, 0.9f}, 0.2f), White);
    });
    const TexturePtr dot =
        Sketch::Shared("ConfettiDot", 32, [](Sketch& s) { s.Fill(Figure::Circle({}, 0.5f), White); });
    const TexturePtr star = Sketch::Shared("ConfettiStar", 48, [](Sketch& s) { s.Fill(StarFigure(), White); });
    return AddRect(parent, std::move(name), place)
        .Add<ImageEmitter>(ParticleRules{.burst = 90,
                                         .playsOnEnable = true,
                                         .realTime = true,
                                         .area = {place.size, 0},
                                         .spread = 60,
                                         .life = {1.3f, 2},
                                         .speed = {900, 3000},
                                         .size = {34, 58},
                                         .spin = {90, 360},
                                         .gravity = {0, -1500, 0},
                                         .drag = 2.8f,
                                         .colors = PaperColors()},
                           std::vector{strip, dot, star});
}

}  // namespace Art

namespace Art {

Emitter& AddEffectOnShow(SceneObject& parent, Effect effect, const Pose& pose) {
    Emitter& emitter = AddEffect(parent, effect, pose);
    emitter.Rules().playsOnEnable = true;
    emitter.Object().SetActive(false);
    return emitter;
}

}  // namespace Art
