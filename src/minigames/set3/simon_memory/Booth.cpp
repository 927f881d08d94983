/*
 * Builds the booth of the game out of simple shapes: the floor and walls, the console, the prize
 * and the doors, and the buttons that stand on the console. `BuildBooth` returns the two door
 * hinges for others to turn, while the buttons come from functions of their own. They find the
 * console only through the shared `Layout` numbers, so their parent and the booth's need the same
 * origin. `PaintOf` and `MarkOf` decide how a colour looks wherever it is shown.
 */
#include "minigames/set3/simon_memory/Booth.h"

#include "art/Icons.h"
#include "art/Props.h"
#include "art/Rewards.h"
#include "art/Sounds.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {
namespace {

using namespace Palette;
using namespace Layout;

constexpr float NoteSeconds = 0.3f;

float NoteOf(MemoryColor color) {
    switch (color) {
        case MemoryColor::Blue: return 330;
        case MemoryColor::Green: return 440;
        case MemoryColor::Yellow: return 554;
    }
    // Reached only by a value outside the enum. With no `default` in the switch, a compiler can
    // still warn when a new colour has no case.
    return 440;
}

ColorButton& BuildColorButton(SceneObject& parent, MemoryColor color, float x) {
    // The sizes of the button are multiples of this radius, so it scales as a whole. The base is
    // 0.3 r high, and the cap starts right on top of it.
    const float r = ButtonRadius;
    SceneObject& button = parent.AddChild(NameOf(color), {{x, DeskTop, ButtonsZ}});
    Art::Add(button, Art::Cylinder{r * 1.3f, r * 0.3f, r * 0.08f}, Material{Cream}, {{0, r * 0.15f, 0}});
    Art::Add(button, Art::Ring{r * 1.3f, r * 0.06f}, Material{Brass}.Gloss(0.9f), {{0, r * 0.3f, 0}});
    // A child of the button and not of the cap, so the halo stays on the base while the cap
    // travels down.
    SceneObject& glow = button.AddChild("Glow", {{0, r * 0.32f, 0}});
    Art::Add(glow, Art::Ring{r * 1.15f, r * 0.14f}, Material{Lighter(PaintOf(color), 0.35f)}.Glow(1).NoShadow());
    Art::Add(glow, Art::Cylinder{r * 1.28f, 0.02f, 0}, Material{Lighter(PaintOf(color), 0.5f)}.Glow(1).NoShadow(),
             {{0, -0.01f, 0}});
    Art::Animate(glow, Clip{}.Scale(Curve::Swing(1, 1.08f, 0.3f)));
    SceneObject& cap = button.AddChild("Cap", {{0, r * 0.3f, 0}});
    Art::Add(cap, Art::Cylinder{r, r * 0.45f, r * 0.2f}, Material{PaintOf(color)}.Gloss(0.8f), {{0, r * 0.225f, 0}});
    // A model of its own, so that lighting the button changes this material and leaves the rest of
    // the cap as it is. Flattened to a quarter, the dome rises 0.23 r above its foot at 0.4 r,
    // which puts its top at 0.63 r, just under the mark at 0.66 r.
    Model& lamp = Art::Add(cap, Art::Dome{r * 0.92f}, Material{Lighter(PaintOf(color), 0.15f)},
                           {{0, r * 0.4f, 0}, {}, Vec3{1, 0.25f, 1}});
    Art::AddSprite(cap, "Mark", MarkOf(color), Vec2{r * 1.05f}, {{0, r * 0.66f, 0}, {90, 0, 0}}).color = White;
    // The same pitch at both ends makes the swoop a steady note.
    auto& voice = button.Add<AudioSource>(
        {.clip = Art::Sounds::Swoop(NoteOf(color), NoteOf(color), NoteSeconds), .volume = 0.5f});
    // Fixed to the button, so the touch area does not sink with the cap. Its radius is 0.585, and
    // two neighbours take up 1.17 of the 1.18 between their middles: a larger radius or a smaller
    // `ButtonGap` would make them overlap.
    button.Add<Collider>({.volume = Volume::Cylinder(r * 1.3f, r * 1.2f), .centre = {0, r * 0.5f, 0}});
    return button.Add<ColorButton>({._memoryColor = color,
                                    ._cap = cap,
                                    ._pressDepth = r * 0.2f,
                                    ._glow = glow,
                                    ._lamp = lamp,
                                    ._emissionColor = Lighter(PaintOf(color), 0.45f),
                                    ._voice = voice});
}

void BuildConsole(SceneObject& booth) {
    SceneObject& console = booth.AddChild("Console");
    Art::Add(console, Art::Box{{4.6f, DeskTop, 2.8f}, 0.1f},
             Material{Plum, Pattern::Band(Darker(Plum, 0.2f), 0.05f, 0.25f)}, {{0, DeskTop / 2, -0.2f}});
    // The cream top reaches 0.03 above `DeskTop` and the brass edge below only 0.01, so the brass
    // shows as a rim round the cream and does not cover it.
    Art::Add(console, Art::Box{{4.4f, 0.06f, 2.6f}, 0.05f},
             Material{Cream, Pattern::Stripes(Lighter(Palette::Sun, 0.5f), 0.25f)}, {{0, DeskTop, -0.2f}});
    // The console's front is at z -1.6, so the bulbs sit just proud of it.
    Art::AddBulbs(console, {-2.2f, DeskTop - 0.15f, -1.62f}, {2.2f, DeskTop - 0.15f, -1.62f}, 12, 0.06f);
    Art::Add(console, Art::Box{{4.7f, 0.1f, 2.9f}, 0.05f}, Material{Brass}.Gloss(0.8f), {{0, DeskTop - 0.04f, -0.2f}});
}

void BuildFloorAndWalls(SceneObject& booth) {
    // Centred half its thickness down, which puts the floor's upper face at height 0, where the
    // walls and doors stand.
    Art::Add(booth, Art::Box{{16, 0.2f, 16}, 0},
             Material{Lighter(Plum, 0.55f), Pattern::Checks(Lighter(Plum, 0.35f), 0.8f)}.NoShadow(), {{0, -0.1f, 2}});
    const Material wall{Darker(Plum, 0.1f), Pattern::Stripes(Plum, 0.5f)};
    // The back wall, in three parts about the doorway.
    const float side = (16 - 2 * DoorWidth) / 2;
    for (const float sign : {-1.0f, 1.0f}) {
        Art::Add(booth, Art::Box{{side, 8, 0.3f}, 0}, wall.NoShadow(),
                 {{sign * (DoorWidth + side / 2), 4, WallZ + 0.15f}});
    }
    // The part over the doorway fills what is left of the wall's height: 8 - 3.4 = 4.6, centred at
    // 5.7.
    Art::Add(booth, Art::Box{{2 * DoorWidth, 8 - DoorHeight, 0.3f}, 0}, wall.NoShadow(),
             {{0, DoorHeight + (8 - DoorHeight) / 2, WallZ + 0.15f}});
    // A marquee of bulbs round the doorway.
    Art::AddBulbs(booth, {-DoorWidth - 0.2f, 0.2f, WallZ - 0.05f},
                  {-DoorWidth - 0.2f, DoorHeight + 0.2f, WallZ - 0.05f}, 9);
    Art::AddBulbs(booth, {DoorWidth + 0.2f, 0.2f, WallZ - 0.05f}, {DoorWidth + 0.2f, DoorHeight + 0.2f, WallZ - 0.05f},
                  9);
    Art::AddBulbs(booth, {-DoorWidth - 0.2f, DoorHeight + 0.3f, WallZ - 0.05f},
                  {DoorWidth + 0.2f, DoorHeight + 0.3f, WallZ - 0.05f}, 9);
    Art::AddBunting(booth, {-6, 6.2f, WallZ - 0.3f}, {6, 6.2f, WallZ - 0.3f}, 0.6f, 0.5f);
    // Curtains at the sides.
    for (const float sign : {-1.0f, 1.0f}) {
        Art::Add(booth, Art::Box{{1.4f, 7, 0.3f}, 0.15f},
                 Material{Coral, Pattern::Stripes(Darker(Coral, 0.15f), 0.18f)}, {{sign * 4.2f, 3.5f, WallZ - 0.6f}});
    }
}

/// What waits behind the doors: a glowing room with a chest of prizes and balloons.
void BuildPrize(SceneObject& booth) {
    SceneObject& prize = booth.AddChild("Prize", {{0, 0, WallZ + 1.2f}});
    // Wider and higher than the doorway by 0.6, so that its edges stay behind the wall when the
    // room is seen from the front. It glows and casts no shadow.
    Art::Add(prize, Art::Box{{2 * DoorWidth + 0.6f, DoorHeight + 0.6f, 0.2f}, 0},
             Material{Lighter(Palette::Sun, 0.35f), Pattern::Gradient(Lighter(Coral, 0.4f), 0, DoorHeight)}
                 .Glow(0.8f)
                 .NoShadow(),
             {{0, DoorHeight / 2, 1.2f}});
    Art::Add(prize, Art::Box{{2 * DoorWidth + 0.6f, 0.1f, 2.6f}, 0}, Material{Lighter(Palette::Sun, 0.2f)}.NoShadow(),
             {{0, 0.02f, 0}});
    Art::AddChest(prize, "Chest", Wood, Brass, {{0, 0, 0.2f}, {0, 180, 0}, 1.1f});
    Art::AddBalloons(prize, {Coral, Palette::Sky, Mint}, {{-1.1f, 0, 0.5f}});
    Art::AddBalloons(prize, {Palette::Sun, Plum, Coral}, {{1.1f, 0, 0.5f}});
}

// `side` is -1 for the left door and 1 for the right. It serves as a factor as well as a sign, so
// other values would misplace the parts. The returned object stands at the outer edge of the
// doorway, and turning it about its upright axis swings the door.
SceneObject& BuildDoor(SceneObject& booth, float side) {
    SceneObject& hinge = booth.AddChild(side < 0 ? "LeftDoor" : "RightDoor", {{side * DoorWidth, 0, WallZ - 0.05f}});
    const Color paint = side < 0 ? Blue : Coral;
    // Set off from the hinge towards the middle: the left door hangs at -1.6 and its panel is
    // centred 0.8 to the right, at -0.8. The 0.04 taken off the width leaves a narrow gap between
    // the closed doors.
    Art::Add(hinge, Art::Box{{DoorWidth - 0.04f, DoorHeight - 0.04f, 0.14f}, 0.05f},
             Material{paint, Pattern::Stripes(Darker(paint, 0.15f), 0.22f, Axis::Up)},
             {{-side * DoorWidth / 2, DoorHeight / 2, 0}});
    Art::Add(hinge, Art::Box{{DoorWidth - 0.3f, 0.16f, 0.04f}, 0.03f}, Material{Brass}.Gloss(0.8f),
             {{-side * DoorWidth / 2, DoorHeight * 0.55f, -0.09f}});
    // Close to the free edge, 0.22 from the middle of the doorway when the door is shut.
    Art::Add(hinge, Art::Ball{0.1f}, Material{Brass}.Gloss(0.9f),
             {{-side * (DoorWidth - 0.22f), DoorHeight * 0.45f, -0.1f}});
    SceneObject& star = hinge.AddChild("Star", {{-side * DoorWidth / 2, DoorHeight * 0.78f, -0.09f}});
    Art::AddSprite(star, "Picture", Art::Icons::Star(), Vec2{0.7f}, {{}, {0, 180, 0}}).color = Palette::Sun;
    return hinge;
}

}  // namespace

// The figures are drawn in white, which leaves the colour to whoever shows them. A value outside
// the enum gives an empty texture.
TexturePtr MarkOf(MemoryColor color) {
    switch (color) {
        case MemoryColor::Blue:
            return Sketch::Shared("SimonMemoryStar", 128,
                                  [](Sketch& sketch) { sketch.Fill(Art::StarFigure(), White); });
        case MemoryColor::Green:
            return Sketch::Shared("SimonMemoryTriangle", 128, [](Sketch& sketch) {
                sketch.Fill(Figure::Polygon({{0, 0.82f}, {-0.8f, -0.6f}, {0.8f, -0.6f}}), White, 0.04f);
            });
        case MemoryColor::Yellow:
            return Sketch::Shared("SimonMemoryRing", 128, [](Sketch& sketch) {
                sketch.Fill(Figure::Arc({}, 0.6f, 0, 360, 0.32f), White, 0.04f);
            });
    }
    return {};
}

Color PaintOf(MemoryColor color) {
    switch (color) {
        case MemoryColor::Blue: return Blue;
        case MemoryColor::Green: return Darker(Green, 0.05f);
        case MemoryColor::Yellow: return Palette::Sun;
    }
    return White;
}

std::vector<Ref<ColorButton>> BuildColorButtons(SceneObject& parent) {
    return {BuildColorButton(parent, MemoryColor::Blue, -ButtonGap), BuildColorButton(parent, MemoryColor::Green, 0),
            BuildColorButton(parent, MemoryColor::Yellow, ButtonGap)};
}

StartButton& BuildStartButton(SceneObject& parent) {
    constexpr float r = 0.34f;
    SceneObject& button = parent.AddChild("Start", {{0, DeskTop, StartZ}});
    Art::Add(button, Art::Cylinder{r * 1.35f, r * 0.3f, r * 0.08f}, Material{Ink}, {{0, r * 0.15f, 0}});
    SceneObject& cap = button.AddChild("Cap", {{0, r * 0.3f, 0}});
    // Kept apart from the dome and the base because the button gets this model to recolour,
    // between `_up` and `_down`.
    Model& paint = Art::Add(cap, Art::Cylinder{r, r * 0.5f, r * 0.2f}, Material{Red}.Gloss(0.8f), {{0, r * 0.25f, 0}});
    Art::Add(cap, Art::Dome{r * 0.92f}, Material{Lighter(Red, 0.15f)}, {{0, r * 0.45f, 0}, {}, Vec3{1, 0.25f, 1}});
    Image& sign = Art::AddSprite(cap, "Sign", Art::Icons::Play(), Vec2{r * 1.1f}, {{0, r * 0.72f, 0}, {90, 0, 0}});
    sign.color = White;
    button.Add<Collider>({.volume = Volume::Cylinder(r * 1.4f, r * 1.3f), .centre = {0, r * 0.5f, 0}});
    // The sign is passed as an object, and it is a child of the cap, so it travels down with it.
    return button.Add<StartButton>({._cap = cap,
                                    ._pressDepth = r * 0.25f,
                                    ._meshRenderer = paint,
                                    ._up = Red,
                                    ._down = Darker(Red, 0.6f),
                                    ._text = sign.Object()});
}

Doors BuildBooth(SceneObject& parent) {
    SceneObject& booth = parent.AddChild("Booth");
    BuildFloorAndWalls(booth);
    BuildConsole(booth);
    BuildPrize(booth);
    // The order has to match `Doors`, left and then right, since nothing else tells the two apart
    // here.
    return {BuildDoor(booth, -1), BuildDoor(booth, 1)};
}

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
