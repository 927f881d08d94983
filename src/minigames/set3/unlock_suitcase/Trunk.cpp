/*
 * Builds the suitcase out of primitive shapes and hands its moving parts back as a `Trunk`.
 * `BuildTrunk` makes the body, then the two banks, the six wheels, the lid with its card, and the
 * key, with each part placed by the constants of `Layout`. The parts that move on cue get their
 * own animator, which rests in a still state and plays one clip when its trigger is set. The clips
 * find their targets by child name and report their progress as named events. Names given to
 * `AddChild` are therefore part of the wiring, and renaming one means changing the clip or path
 * that looks it up.
 */
#include "minigames/set3/unlock_suitcase/Trunk.h"

#include "art/Effects.h"
#include "art/Rewards.h"
#include "minigames/set3/unlock_suitcase/EnvironmentAnims.h"
#include "minigames/set3/unlock_suitcase/Rules.h"
#include "minigames/set3/unlock_suitcase/Tuning.h"

namespace UnlockSuitcase {
namespace {

using namespace Palette;
using namespace Layout;

constexpr float SymbolSize = 0.17f;  ///< Across a symbol's picture.
constexpr float DrumWidth = 0.28f;
// Later than the latch's last key at 0.55 s, so a bank reports its stage only once the hasp hangs
// still.
constexpr float LatchSeconds = 0.9f;
const Color TrunkPaint = Darker(Plum, 0.05f);
const Color LampOff = Darker(Coral, 0.35f);

/// A symbol's three pictures, one of which it shows: each faces -z, with its face a little in front of the origin.
void AddPictures(SceneObject& symbol, float size, float lift = 0.02f) {
    const Material paint = Material{White}.Gloss(0.5f).NoShadow();
    // Half the height of an equilateral triangle, as a share of its side: 0.866 / 2 = 0.433. At
    // size 0.17 the points lie about 0.074 above and below the middle, which centres the
    // triangle's height on the tile.
    const float h = size * 0.433f;
    Art::Add(symbol, "Square", Art::Box{{size * 0.8f, size * 0.8f, 0.04f}, 0.015f}, paint, {{0, 0, -lift}});
    Art::Add(symbol, "Triangle", Art::Slab{{{0, h}, {-size * 0.5f, -h}, {size * 0.5f, -h}}, 0.04f, 0.012f}, paint,
             {{0, 0, -lift - 0.02f}});
    // A cylinder stands along y, so a quarter turn about x points its round face along z, toward
    // the viewer.
    Art::Add(symbol, "Circle", Art::Cylinder{size * 0.45f, 0.04f, 0.015f}, paint, {{0, 0, -lift}, {90, 0, 0}});
}

// Makes a cream tile with the three pictures on it and a button that is told which shape to show.
// Both the wheels' symbols and the card's slots come from here, so a change of look reaches both.
UnlockSuitcaseButton& AddSymbol(SceneObject& parent, std::string name, const ShapeWrapper& shape, float size,
                                const Pose& pose) {
    SceneObject& symbol = parent.AddChild(std::move(name), pose);
    Art::Add(symbol, Art::Box{{size * 1.15f, size * 1.15f, 0.03f}, 0.02f}, Material{Cream}.NoShadow());
    AddPictures(symbol, size);
    auto& button = symbol.Add<UnlockSuitcaseButton>({._shape = shape});
    // The shape's colour is used as an index into the paints, so its values have to run from 0 to
    // 2 in the order red, blue, green.
    button.Initialize(shape, SymbolPaints()[std::size_t(shape.Color)]);
    return button;
}

// Spreads the pool around a drum that lies along x. `pool` must not be empty, since its size is a
// divisor.
UnlockSuitcaseWheel& BuildWheel(SceneObject& trunk, int i, std::span<const ShapeWrapper> pool, Camera& camera) {
    SceneObject& wheel = trunk.AddChild("Wheel" + std::to_string(i), {{WheelX(i), LockY, Front - 0.1f}});
    SceneObject& drum = wheel.AddChild("Drum");
    Art::Add(drum, Art::Cylinder{DrumRadius, DrumWidth, 0.05f}, Material{Lighter(Wood, 0.55f)}, {{}, {0, 0, 90}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(drum, Art::Cylinder{DrumRadius + 0.02f, 0.03f, 0.012f}, Brass,
                 {{side * DrumWidth / 2, 0, 0}, {0, 0, 90}});
    }
    // Whole degrees, worked out just as `UnlockSuitcaseWheel::Angle` does it; the two must agree
    // or a turn would stop between symbols. Nine symbols give 40 degrees each; seven give 51,
    // which leaves 3 degrees over at the seam.
    const float step = float(360 / int(pool.size()));
    for (std::size_t k = 0; k < pool.size(); ++k) {
        const float angle = step * float(k);
        // Angle 0 is the front, toward -z, and growing angles climb over the top: 90 degrees gives
        // (0, 1, 0). Pitching the symbol by the same angle keeps its face pointing outward from
        // the drum.
        const Vec3 at{0, std::sin(Radians(angle)), -std::cos(Radians(angle))};
        AddSymbol(drum, "Symbol", pool[k], SymbolSize, {at * (DrumRadius + 0.005f), {angle, 0, 0}});
    }
    // Wider than the drum but narrower than the spacing of the wheels: 0.342 against 0.36, so
    // neighbouring colliders never overlap.
    wheel.Add<Collider>({.volume = Volume::Box({WheelGap * 0.95f, DrumRadius * 2.2f, DrumRadius * 1.5f}),
                         .centre = {0, 0, -DrumRadius * 0.3f}});
    // Added after the symbols, because the wheel's `OnCreate` gathers its buttons from under the
    // drum.
    return wheel.Add<UnlockSuitcaseWheel>({._drum = drum, ._camera = camera});
}

/// A bank's plate behind its wheels, the bars that frame them, its latch and its lamp, which `Play` opens and lights.
Animator& BuildBank(SceneObject& trunk, int bank) {
    const float x = bank == 0 ? -BankX : BankX;
    SceneObject& plate = trunk.AddChild("Bank" + std::to_string(bank + 1), {{x, LockY, Front}});
    Art::Add(plate, Art::Box{{1.24f, 0.78f, 0.06f}, 0.04f}, Material{Brass}.Gloss(0.8f), {{0, 0, -0.02f}});
    Art::Add(plate, Art::Box{{1.12f, 0.62f, 0.04f}, 0.02f}, Darker(Ink, 0.1f), {{0, 0, -0.05f}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(plate, Art::Box{{1.2f, 0.08f, 0.26f}, 0.03f}, Material{Brass}.Gloss(0.8f),
                 {{0, side * (DrumRadius + 0.06f), -0.2f}});
    }
    // The hasp hangs below the wheels and swings up and out as the bank opens.
    SceneObject& latch = plate.AddChild("Latch", {{0, -0.4f, -0.08f}});
    Art::Add(latch, Art::Box{{0.3f, 0.26f, 0.05f}, 0.03f}, Material{Brass}.Gloss(0.9f), {{0, -0.11f, -0.02f}});
    Art::Add(latch, Art::Ring{0.05f, 0.018f}, Darker(Brass, 0.3f), {{0, -0.16f, -0.05f}, {90, 0, 0}});
    Model& lamp = Art::Add(plate, "Lamp", Art::Ball{0.07f}, Material{LampOff}.Gloss(0.9f), {{0.5f, 0.3f, -0.08f}});
    Emitter& sparks = Art::AddEffect(plate, Art::Effect::Sparks, {{0, 0.3f, -0.3f}, {}, 0.5f});

    const EnvironmentCue cue = bank == 0 ? EnvironmentCue::Stage1 : EnvironmentCue::Stage2;
    // Opening runs in one clip: the hasp swings past its rest to -115 degrees, rocks back and
    // settles at -105, while the lamp swells and turns from dull coral to glowing mint within 0.1
    // s. The cue at the end carries the bank's own stage, so the two banks can be told apart.
    auto& animator = plate.Add<Animator>();
    animator.StartIn(EnvironmentKey::Shut, Clip{})
        .OnTrigger(EnvironmentKey::Play,
                   Clip{}
                       .On("Latch")
                       .Pitch({{0, 0}, {0.25f, -115}, {0.4f, -95}, {0.55f, -105}})
                       .On("Lamp")
                       .Scale({{0, 1}, {0.15f, 1.6f}, {0.4f, 1}})
                       .Drive({{0, 0}, {0.1f, 1}},
                              [&lamp](float lit) {
                                  lamp.material.color = Mix(LampOff, Mint, lit);
                                  lamp.material.glow = 0.8f * lit;
                              })
                       .At(0.1f, "Sparks")
                       .At(LatchSeconds, NameOf(cue)),
                   {.fade = 0});
    // The clip can only send a name, so this handler turns the name "Sparks" into the burst. The
    // stage cue passes through the same event and is ignored here.
    plate.Add<AnimEventTriggerDetector>().AnimEventOccured.Add(&plate, [&sparks](const std::string& name) {
        if (name == "Sparks") sparks.Play();
    });
    return animator;
}

// The card rides on the lid's front and shows one slot for each place of the code. The slots start
// with a default shape.
UnlockSuitcaseCard& BuildCard(SceneObject& lid) {
    SceneObject& card = lid.AddChild("Card", {{0, 0, Front - 0.03f}});
    Art::Add(card, Art::Box{{2.7f, 0.3f, 0.04f}, 0.05f}, Material{Brass}.Gloss(0.8f));
    std::vector<Ref<UnlockSuitcaseButton>> slots;
    for (int i = 0; i < Tuning::CodeLength; ++i) {
        // Slot `i` takes its x from `WheelX(i)`, which puts it straight above wheel `i`: slot 0 at
        // -1.08 and slot 5 at 1.08.
        slots.push_back(AddSymbol(card, "Slot" + std::to_string(i), {}, SymbolSize * 1.05f, {{WheelX(i), 0, -0.03f}}));
    }
    Art::Add(card, Art::Box{{0.05f, 0.34f, 0.06f}, 0.02f}, Darker(Brass, 0.3f), {{0, 0, -0.03f}});
    return card.Add<UnlockSuitcaseCard>({._buttons = std::move(slots), ._paints = SymbolPaints()});
}

/// The lid hinges at the back of the trunk's top; `End` swings it open.
Animator& BuildLid(SceneObject& trunk) {
    const float hingeY = CounterTop + TrunkSize.y - LidHeight;
    SceneObject& hinge = trunk.AddChild("Lid", {{0, hingeY, TrunkSize.z / 2}});
    // Shifted back by the same half depth the hinge was moved, so the lid's parts can be placed as
    // if from the trunk's middle while still turning about its back edge.
    SceneObject& lid = hinge.AddChild("Shell", {{0, 0, -TrunkSize.z / 2}});
    Art::Add(lid, Art::Box{{TrunkSize.x, LidHeight, TrunkSize.z}, 0.08f}, TrunkPaint, {{0, LidHeight / 2, 0}});
    Art::Add(lid, Art::Box{{TrunkSize.x + 0.04f, 0.06f, TrunkSize.z + 0.04f}, 0.03f}, Art::Timber(Wood),
             {{0, 0.03f, 0}});
    for (const float x : {-0.9f, 0.9f}) {
        Art::Add(lid, Art::Box{{0.16f, LidHeight + 0.04f, TrunkSize.z + 0.04f}, 0.03f}, Art::Timber(Wood),
                 {{x, LidHeight / 2, 0}});
    }
    Art::Add(lid,
             Art::Tube{{{-0.3f, LidHeight, 0},
                        {-0.22f, LidHeight + 0.14f, 0},
                        {0.22f, LidHeight + 0.14f, 0},
                        {0.3f, LidHeight, 0}},
                       0.04f},
             Darker(Coral, 0.4f));
    SceneObject& front = lid.AddChild("Front", {{0, LidHeight / 2, 0}});
    BuildCard(front);
    auto& animator = hinge.Add<Animator>();
    // The lid presses down 4 degrees first, flies to 112 and settles at 105; the cue falls on the
    // last key, when it has come to rest.
    animator.StartIn(EnvironmentKey::Shut, Clip{})
        .OnTrigger(EnvironmentKey::End,
                   Clip{}
                       .Pitch({{0, 0}, {0.15f, -4}, {0.8f, 112}, {0.95f, 100}, {1.1f, 105}})
                       .At(1.1f, NameOf(EnvironmentCue::SuitcaseComplete)),
                   {.fade = 0});
    hinge.Add<AnimEventTriggerDetector>();
    return animator;
}

/// The key lies in the trunk until `End`: it rises, flies to the door's lock and turns there.
Animator& BuildKey(SceneObject& trunk) {
    SceneObject& holder = trunk.AddChild("KeyHolder", {{0, CounterTop + 0.5f, 0}});
    Art::AddKey(holder, "Key", {{}, {}, 0.8f});
    // The door's lock as seen from the holder, since the clip moves the key in the holder's space.
    // Here that is (1.75, -0.15, 3.38). Plain subtraction is enough only while neither the trunk
    // nor the holder is turned or scaled.
    const Vec3 lock = DoorAt + Vec3{-0.55f, 1.25f, -0.12f} - holder.LocalPosition() - trunk.LocalPosition();
    auto& animator = holder.Add<Animator>();
    // Hidden at rest and shown when the flight starts. The yaw ends on two whole turns, so the key
    // reaches the lock facing as it set out, and the roll waits until it has arrived at 1.4 s.
    animator.StartIn(EnvironmentKey::Shut, Clip{}.On("Key").Active(0))
        .OnTrigger(EnvironmentKey::End,
                   Clip{}
                       .On("Key")
                       .Active(1)
                       .Y({{0, 0}, {0.6f, 1.5f}, {1.4f, lock.y}})
                       .X({{0, 0}, {0.6f, 0}, {1.4f, lock.x}})
                       .Z({{0, 0}, {0.6f, -0.4f}, {1.4f, lock.z}})
                       .Yaw({{0, 0}, {0.6f, 360}, {1.4f, 720}})
                       .Roll({{0, 0}, {1.4f, 0}, {1.8f, 90}})
                       .At(1.9f, NameOf(EnvironmentCue::KeyComplete)),
                   {.fade = 0});
    holder.Add<AnimEventTriggerDetector>();
    return animator;
}

}  // namespace

const std::array<Color, 3>& SymbolPaints() {
    // Built at the first call and kept for good, so the returned reference stays valid.
    static const std::array<Color, 3> paints{Red, Blue, Darker(Green, 0.1f)};
    return paints;
}

Trunk BuildTrunk(SceneObject& parent, std::span<const ShapeWrapper> pool, Camera& camera) {
    SceneObject& trunk = parent.AddChild("Trunk");
    const float bodyHeight = TrunkSize.y - LidHeight;
    Art::Add(trunk, "Body", Art::Box{{TrunkSize.x, bodyHeight, TrunkSize.z}, 0.08f}, TrunkPaint,
             {{0, CounterTop + bodyHeight / 2, 0}});
    for (const float x : {-0.9f, 0.9f}) {
        Art::Add(trunk, Art::Box{{0.16f, bodyHeight + 0.02f, TrunkSize.z + 0.04f}, 0.03f}, Art::Timber(Wood),
                 {{x * 1.0f, CounterTop + bodyHeight / 2, 0}});
    }
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {CounterTop + 0.06f, CounterTop + TrunkSize.y - 0.06f}) {
            Art::Add(trunk, Art::Ball{0.1f}, Material{Brass}.Gloss(0.9f),
                     {{x * (TrunkSize.x / 2 - 0.02f), y, Front + 0.02f}});
        }
    }
    // The checked lining lies at the rim of the body, at the height where the lid begins, so the
    // closed lid covers it and opening the lid uncovers it.
    Art::Add(trunk, Art::Box{{TrunkSize.x - 0.2f, 0.02f, TrunkSize.z - 0.2f}, 0},
             Material{Lighter(Coral, 0.5f), Pattern::Checks(Lighter(Coral, 0.3f), 0.15f)}.NoShadow(),
             {{0, CounterTop + bodyHeight + 0.005f, 0}});
    Trunk made;
    made.banks = {BuildBank(trunk, 0), BuildBank(trunk, 1)};
    // Pushed in order, so a wheel's index is also its place in the code and that of its slot on
    // the card. Wheels 0 to 2 stand on the first bank, 3 to 5 on the second.
    for (int i = 0; i < Tuning::CodeLength; ++i) made.wheels.push_back(BuildWheel(trunk, i, pool, camera));
    made.lid = BuildLid(trunk);
    // Looked up by path, so the lid has to be built first and the names along the way must match
    // those in `BuildLid` and `BuildCard`.
    made.card = trunk.GetChild("Lid/Shell/Front/Card").Get<UnlockSuitcaseCard>();
    made.key = BuildKey(trunk);
    // This animator sits on the trunk itself, so body, wheels, lid and key shake together. The
    // swings shrink and end at 0, which leaves the trunk where it stood.
    auto& lock = trunk.Add<Animator>();
    lock.StartIn(LockKey::Still, Clip{})
        .OnTrigger(LockKey::Jammed,
                   Clip{}
                       .Roll({{0, 0}, {0.06f, 2.5f}, {0.12f, -2.5f}, {0.18f, 2}, {0.24f, -2}, {0.3f, 1}, {0.4f, 0}})
                       .X({{0, 0}, {0.06f, 0.04f}, {0.12f, -0.04f}, {0.18f, 0.03f}, {0.3f, 0}}),
                   {.fade = 0});
    made.lock = lock;
    return made;
}

}  // namespace UnlockSuitcase
