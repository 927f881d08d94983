/*
 * Builds a toy figure as a tree of named parts and ties its moves to its face. AddPeg makes the
 * root, then "Body", "Torso" and "Head" below it, hangs hat, coat and limbs on these, and puts
 * animator and peg on the root. When the animator reports a state it has entered, the peg looks up
 * that state's mood and swaps the face picture. The clips in PegMoves find the parts by name, so
 * both sides must agree on the names.
 */
#include "art/Peg.h"

#include "art/PegMoves.h"

namespace Art {
namespace {

using namespace Palette;

constexpr float HipHeight = 0.46f;
constexpr float NeckHeight = 1.2f;
constexpr float HeadHeight = 1.62f;
constexpr float HeadRadius = 0.5f;

void BuildHat(SceneObject& head, Hat hat, Color color) {
    SceneObject& crown = head.AddChild("Hat", {.position = {0, HeadHeight - NeckHeight, 0}, .rotation = {-14, 0, 0}});
    switch (hat) {
        case Hat::Cap:
            Add(crown, Dome{0.51f}, color, {{0, 0.15f, 0}, {}, {1, 0.85f, 1}});
            Add(crown, Ball{0.36f}, color, {{0, 0.2f, 0.4f}, {4, 0, 0}, {1.05f, 0.14f, 1}});
            Add(crown, Ball{0.07f}, Palette::Sun, {{0, 0.6f, 0}});
            break;
        case Hat::Beanie:
            Add(crown, Dome{0.48f}, color, {{0, 0.2f, 0}, {}, {1, 0.85f, 1}});
            Add(crown, Ring{0.45f, 0.07f}, Cream, {{0, 0.22f, 0}});
            Add(crown, Ball{0.11f}, Cream, {{0, 0.66f, 0}});
            break;
        case Hat::Cone:
            Add(crown, Cone{0.3f, 0.62f}, {color, Pattern::Helix(Cream, 0.24f)}, {{0, 0.38f, 0}});
            Add(crown, Ball{0.08f}, color, {{0, 1, 0}});
            break;
        case Hat::TopHat:
        case Hat::Boater: {
            const float height = hat == Hat::TopHat ? 0.46f : 0.26f;
            Add(crown, Cylinder{0.56f, 0.06f}, color, {{0, 0.34f, 0}});
            // The cylinder's foot is at -height / 2 in its own space, and the band ends 0.12 above
            // it: at -0.11 for the top hat, at -0.01 for the boater.
            Add(crown, Cylinder{0.36f, height, 0.05f}, {color, Pattern::Band(Cream, -height, 0.12f - height / 2)},
                {{0, 0.34f + height / 2, 0}});
            break;
        }
        case Hat::Bun:
            Add(crown, Dome{0.52f}, color, {{0, 0.08f, -0.03f}, {-24, 0, 0}, {1, 0.94f, 1}});
            Add(crown, Ball{0.18f}, color, {{0, 0.62f, -0.12f}});
            break;
        case Hat::None: break;
    }
}

void BuildCoat(SceneObject& torso, const PegLook& look) {
    const Lathe bell{{{0, 0.36f}, {0.4f, 0.37f}, {0.45f, 0.46f}, {0.38f, 0.85f}, {0.27f, 1.16f}, {0, 1.26f}}, true};
    // Lowering the coat by HipHeight puts its zero back at the feet, so the profile, band, collar
    // and buttons are all given as heights above the floor.
    SceneObject& coat =
        Add(torso, "Coat", bell, {look.coat, Pattern::Band(Cream, 0.5f, 0.57f)}, {{0, -HipHeight, 0}}).Object();
    Add(coat, Ring{0.25f, 0.065f}, Material{look.hat == Hat::Cap ? look.hatColor : Cream}.NoShadow(), {{0, 1.17f, 0}});
    for (const Vec3 place : {Vec3{0, 0.96f, 0.335f}, Vec3{0, 0.76f, 0.39f}})
        Add(coat, Ball{0.05f}, Material{Cream}.NoShadow(), {place});
}

void BuildLimbs(SceneObject& body, SceneObject& torso, const PegLook& look, float side) {
    const std::string suffix = side < 0 ? "L" : "R";
    // Arms hang from the torso and legs from the body, so a leaning torso takes the arms along but
    // not the feet. Each limb's origin is its shoulder or hip, the point it swings about.
    SceneObject& arm = torso.AddChild("Arm" + suffix, {{side * 0.3f, 1.04f - HipHeight, 0}});
    Add(arm, Capsule{0.105f, 0.54f}, look.coat, {{side * 0.04f, -0.18f, 0}});
    Add(arm, "Hand" + suffix, Ball{0.13f}, Skin, {{side * 0.04f, -0.47f, 0}});

    SceneObject& leg = body.AddChild("Leg" + suffix, {{side * 0.18f, HipHeight, 0}});
    Add(leg, Capsule{0.1f, 0.46f}, Material{Skin}.NoShadow(), {{0, -0.18f, 0}});
    // The shoe's centre is 0.46 - 0.355 = 0.105 above the floor and its half height is 0.15 * 0.7
    // = 0.105, so the sole just touches the ground.
    Add(leg, Ball{0.15f}, look.hat == Hat::Cap ? look.hatColor : Darker(look.coat, 0.4f),
        {{0, -0.355f, 0.05f}, {}, {1, 0.7f, 1.4f}});
}

}  // namespace

// The same number walks lists of 7, 5 and 6 entries, so a pair of coat and hat comes back only
// after 35 numbers. Rival(8) gets coat 8 % 7 = 1, Mint, and hat 8 % 5 = 3, a bun, which takes dark
// wood instead of a listed colour.
PegLook PegLook::Rival(int number) {
    constexpr Color Coats[] = {Coral, Mint, Plum, Palette::Sky, Blue, Color::Hex(0xFF9EC4), Color::Hex(0xFF9248)};
    constexpr Hat Hats[] = {Hat::Beanie, Hat::Boater, Hat::Cone, Hat::Bun, Hat::TopHat};
    constexpr Color HatColors[] = {Mint, Coral, Coral, Plum, Palette::Sky, Plum};
    const auto n = std::size_t(number);
    const Hat hat = Hats[n % std::size(Hats)];
    return {Coats[n % std::size(Coats)], hat,
            hat == Hat::Bun ? Darker(Wood, 0.5f) : HatColors[n % std::size(HatColors)]};
}

// Listening to the animator instead of the trigger changes the face also for a state reached
// through `next`, as Land is after Hop.
Peg::Peg(PegSetup setup) : ComponentWith(setup) { _animator->StateEntered.Add(this, &Peg::WearMoodOf); }

Peg& Peg::OnTrigger(const std::string& name, const PegMove& move, StateOptions options) {
    _moods[name] = move.mood;
    _animator->OnTrigger(name, move.clip, std::move(options));
    return *this;
}

void Peg::SetMood(Mood mood) { _head->material.pattern.picture = Face(mood); }

void Peg::WearMoodOf(const std::string& state) {
    // A state that has no mood stored leaves the face as it is.
    if (const auto mood = _moods.find(state); mood != _moods.end()) SetMood(mood->second);
}

Peg& AddPeg(SceneObject& parent, std::string name, const PegLook& look, const Pose& pose) {
    SceneObject& root = parent.AddChild(std::move(name), pose);
    SceneObject& body = root.AddChild("Body");
    SceneObject& torso = body.AddChild("Torso", {{0, HipHeight, 0}});
    SceneObject& head = torso.AddChild("Head", {{0, NeckHeight - HipHeight, 0}});
    const Material skin = Material{Skin, Pattern::Picture(Face(Mood::Smile), Vec2{2 * HeadRadius})}.Gloss(0.35f);
    Model& face = Add(head, "Face", Ball{HeadRadius}, skin, {{0, HeadHeight - NeckHeight, 0}});
    BuildHat(head, look.hat, look.hatColor);
    BuildCoat(torso, look);
    for (const float side : {-1.0f, 1.0f}) BuildLimbs(body, torso, look, side);

    // The animator has to come before the peg, which subscribes to it in its constructor. Idle
    // starts with an empty clip and gets its real one from the first OnTrigger below.
    auto& animator = root.Add<Animator>().StartIn(PegKey::Idle, {});
    return root.Add<Peg>({._animator = animator, ._head = face})
        .OnTrigger(PegKey::Idle, PegMoves::Idle(), {.fade = 0.2f})
        .OnTrigger(PegKey::Run, PegMoves::Run(), {.fade = 0.12f})
        .OnTrigger(PegKey::Fall, PegMoves::Flail(), {.fade = 0.1f, .final = true})
        .OnTrigger(PegKey::Fail, PegMoves::Topple(0.1f), {.final = true})
        .OnTrigger(PegKey::Victory, PegMoves::Cheer(), {.fade = 0.25f, .final = true})
        .OnTrigger(PegKey::Wave, PegMoves::Wave())
        .OnTrigger(PegKey::Sulk, PegMoves::Sulk(), {.fade = 0.2f, .final = true})
        .OnTrigger(PegKey::Cheer, PegMoves::Cheer(), {.fade = 0.2f})
        .OnTrigger(PegKey::Walk, PegMoves::Walk(), {.fade = 0.15f})
        .OnTrigger(PegKey::WalkLeaningLeft, PegMoves::LeanWalk(-1), {.fade = 0.2f})
        .OnTrigger(PegKey::WalkLeaningRight, PegMoves::LeanWalk(1), {.fade = 0.2f})
        .OnTrigger(PegKey::TumbleLeft, PegMoves::Tumble(-1), {.fade = 0.1f, .final = true})
        .OnTrigger(PegKey::TumbleRight, PegMoves::Tumble(1), {.fade = 0.1f, .final = true})
        .OnTrigger(PegKey::Hop, PegMoves::Hop(), {.next = NameOf(PegKey::Land), .fade = 0.05f})
        .OnTrigger(PegKey::Land, PegMoves::Land(), {.next = NameOf(PegKey::Idle), .fade = 0.05f})
        .OnTrigger(PegKey::FallThrough, PegMoves::FallThrough(), {.fade = 0.05f, .final = true})
        .OnTrigger(PegKey::Jump, PegMoves::Jump(), {.fade = 0.05f})
        .OnTrigger(PegKey::JumpDown, PegMoves::JumpDown(), {.fade = 0.05f});
}

SceneObject& MarkAsPlayer(Peg& peg) {
    // The mark hangs on the root, beside the body, so it stays put when a clip hops or topples the
    // body.
    SceneObject& mark = peg.Object().AddChild("PlayerMark");
    Add(mark, Ring{0.8f, 0.055f}, Material{Blue}.Glow(0.7f).NoShadow(), {{0, 0.04f, 0}, {}, {1, 0.5f, 1}});
    const TexturePtr pointer = Sketch::Shared("PlayerArrow", 96, [](Sketch& sketch) {
        const Figure arrow = Figure::Polygon({{-0.6f, 0.5f}, {0.6f, 0.5f}, {0, -0.55f}}).Grown(0.1f);
        // The wider ink shape goes first and leaves a rim of 0.18 round the arrow; the other way
        // round it would cover it.
        sketch.Fill(arrow.Grown(0.18f), Ink).Shade(arrow, Lighter(Palette::Sun), Brass);
    });
    SceneObject& arrow = AddSprite(mark, "Arrow", pointer, Vec2{0.6f}, {{0, 2.7f, 0}}).Object();
    arrow.Get<WorldCanvas>().facesCamera = true;
    Animate(arrow, Clip{}.Y(Curve::Swing(0, 0.18f, 0.9f)));
    return mark;
}

SceneObject& AddHat(SceneObject& parent, Hat hat, Color color, const Pose& pose) {
    SceneObject& loose = parent.AddChild("LooseHat", pose);
    BuildHat(loose, hat, color);
    // BuildHat raises and tilts the hat to fit a head; both are cleared here to centre it on the
    // pose. The new object has the hat as its child 0, even for Hat::None, which adds an empty
    // one.
    loose.Child(0).SetLocalPosition({});
    loose.Child(0).SetLocalEuler({});
    return loose;
}

}  // namespace Art
