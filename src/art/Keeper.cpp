/*
 * Builds a doll whose gown, arms, head and key all hang under "Body", and runs her moods.
 * AddKeeper puts the parts together and hands the face model and the key object to the component.
 * From then on SetMood repaints the face and stores the mood, and OnFrame reads that mood to
 * choose how fast the key turns.
 */
#include "art/Keeper.h"

namespace Art {
namespace {

using namespace Palette;

constexpr float CalmKeySpeed = 40;  // Degrees a second.
constexpr float CrossKeySpeed = 700;

TexturePtr Apron() {
    return Sketch::Shared("Apron", 256, [](Sketch& apron) {
        apron.Fill(Figure::Oval({}, {0.92f, 0.97f}), Brass).Fill(Figure::Oval({}, {0.85f, 0.9f}), Cream);
        apron.Fill(Figure::Oval({}, {0.24f, 0.1f}).Turned(35).Moved({0.27f, -0.58f}).Mirrored(), Darker(Mint, 0.1f));
        for (int petal = 0; petal < 6; ++petal) {
            // Turned about the origin first and moved up afterwards, so the six petals circle the
            // flower's middle at y = 0.1. In the other order they would circle the apron's middle.
            const Figure shape = Figure::Oval({0, 0.33f}, {0.15f, 0.23f}).Turned(60.0f * float(petal)).Moved({0, 0.1f});
            apron.Shade(shape, Lighter(Coral, 0.15f), Coral);
        }
        apron.Fill(Figure::Circle({0, 0.1f}, 0.16f), Palette::Sun);
    });
}

void BuildGown(SceneObject& body) {
    // Points are radius and height. The profile starts and ends at radius 0, which closes the gown
    // below and above.
    const Lathe gown{
        {{0, 0}, {0.66f, 0}, {0.66f, 0}, {0.9f, 0.4f}, {0.93f, 0.85f}, {0.76f, 1.45f}, {0.52f, 1.85f}, {0, 1.95f}},
        true};
    Add(body, gown, {Plum, Pattern::Picture(Apron(), Vec2{1.1f}, Pattern::Side::Front, 0.8f)});
    AddPair(body, Ball{0.12f}, Coral, {{0.19f, 1.6f, 0.69f}, {0, 12, -10}, {1.6f, 0.85f, 0.6f}});
    Add(body, Ball{0.085f}, Brass, {{0, 1.62f, 0.73f}});
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& arm =
            body.AddChild(side < 0 ? "ArmL" : "ArmR", {{side * 0.68f, 1.5f, 0.05f}, {-10, 0, side * 24}});
        // The parts hang below the arm's origin at the shoulder, so a clip that turns the arm
        // swings it from there.
        Add(arm, Capsule{0.16f, 0.8f}, {Plum, Pattern::Band(Cream, -0.4f, -0.24f)}, {{0, -0.28f, 0}});
        Add(arm, Ball{0.13f}, Skin, {{0, -0.7f, 0}});
    }
}

Model& BuildHead(SceneObject& body) {
    SceneObject& head = body.AddChild("Head", {{0, 2.26f, 0}});
    Add(head, Ball{0.64f}, {Plum, Pattern::Dots(Cream, 0.3f, 0.035f)});
    Add(head, Ball{0.09f}, Brass, {{0, 0.69f, 0}});
    Add(head, Ring{0.455f, 0.04f}, Brass, {{0, -0.03f, 0.45f}, {92, 0, 0}});
    head.AddChild("Eyes", {{0, 0, 0.7f}});
    // This first picture must match the mood that Keeper starts with, as nothing calls SetMood
    // while she is built.
    const Material face{Lighter(Skin, 0.35f), Pattern::Picture(Face(Mood::Smile), Vec2{0.98f})};
    return Add(head, "Face", Ball{0.5f}, face.Gloss(0.3f), {{0, -0.02f, 0.22f}});
}

SceneObject& BuildKey(SceneObject& body) {
    // The socket holds the tilt and the key itself starts unturned, so a turn about y spins it
    // round its own shaft.
    SceneObject& key = body.AddChild("KeySocket", {{-0.5f, 1.55f, -0.35f}, {-18, 0, 66}}).AddChild("Key");
    Add(key, Capsule{0.06f, 0.9f}, Brass, {{0, 0.4f, 0}});
    AddPair(key, Ring{0.19f, 0.06f}, Brass, {{0.22f, 0.92f, 0}, {90, 0, 0}});
    return key;
}

}  // namespace

void Keeper::SetMood(Mood mood) {
    _mood = mood;
    _face->material.pattern.picture = Face(mood);
    // Set for every mood, so that the glow goes out again when she calms down.
    _face->material.glow = mood == Mood::Cross ? 0.8f : 0;
}

// Scaled by the frame's time, so the speed does not depend on the frame rate: at 60 frames a
// second a cross key turns about 11.7 degrees a frame.
void Keeper::OnFrame() { _key->Turn({0, (_mood == Mood::Cross ? CrossKeySpeed : CalmKeySpeed) * Time::Delta(), 0}); }

Keeper& AddKeeper(SceneObject& parent, std::string name, const Pose& pose) {
    SceneObject& root = parent.AddChild(std::move(name), pose);
    SceneObject& body = root.AddChild("Body");
    BuildGown(body);
    return root.Add<Keeper>({._face = BuildHead(body), ._key = BuildKey(body)});
}

}  // namespace Art
