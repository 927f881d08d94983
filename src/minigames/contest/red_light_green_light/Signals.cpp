/*
 * Builds the signals of the race: a lamp post in the world, a sign on the canvas, and a red glow
 * at the screen's edge. The post and the sign both come back as a TrafficLight, but each fills a
 * different half of its setup. The post hands over two lamp objects to switch, the sign an
 * animator whose states show one of its two plates.
 */
#include "minigames/contest/red_light_green_light/Signals.h"

namespace RedLightGreenLight {
namespace {

// Returns the lit ball alone, so switching the lamp off uncovers the darker ball, which stays. The
// lit one is slightly larger (1.45 against 1.35, and 0.55 deep against 0.5) and so hides the dark
// one while it is on.
SceneObject& BuildLamp(SceneObject& post, float height, Color color, TexturePtr mark) {
    const Vec3 place{0, height, -0.7f};
    Art::Add(post, Art::Ball{1.35f}, Palette::Darker(color, 0.72f), {place, {}, {1, 1, 0.5f}});
    const Material lit =
        Material{color, Pattern::Picture(std::move(mark), Vec2{1.8f}, Pattern::Side::Back)}.Glow().NoShadow();
    return Art::Add(post, Art::Ball{1.45f}, lit, {place, {}, {1, 1, 0.55f}}).Object();
}

void BuildSign(SceneObject& signal, std::string name, std::string word, Color color, TexturePtr mark) {
    SceneObject& sign = Art::AddPlate(signal, std::move(name), color, Place::Fill()).Object();
    Art::AddImage(sign, "Mark", std::move(mark), {Anchor::Left, {78, 5}, Vec2{76}});
    Art::AddTitle(sign, "Word", std::move(word), 72, {.position = {42, 6}});
    // Both signs start hidden; the clip of an animator state switches its own sign on.
    sign.SetActive(false);
}

}  // namespace

TrafficLight& BuildLampPost(SceneObject& parent, Vec3 position) {
    SceneObject& post = parent.AddChild("LampPost", {position});
    Art::AddPole(post, 2.5f, Palette::Blue, {.scale = 3.4f});
    Art::Add(post, Art::Box{{3.8f, 7, 1.6f}, 0.8f}, Palette::Cream, {{0, 11, 0}});
    // The lamps sit 1.6 above and below the box's height of 11, red on top.
    return post.Add<TrafficLight>({._red = BuildLamp(post, 12.6f, Palette::Red, Art::Icons::Halt()),
                                   ._green = BuildLamp(post, 9.4f, Palette::Green, Art::Icons::Play())});
}

TrafficLight& BuildScreenSignal(Canvas& canvas) {
    SceneObject& signal = AddRect(canvas.Object(), "Signal", {Anchor::Bottom, {0, Art::BannerHeight + 85}, {390, 124}});
    BuildSign(signal, "Go", "GO!", Palette::Green, Art::Icons::Play());
    BuildSign(signal, "Stop", "STOP!", Palette::Red, Art::Icons::Halt());

    auto& animator = signal.Add<Animator>();
    // These strings are a contract: "Green" is the trigger and gives "Light_Green_Opening" and
    // "Light_Green_Idle", which must match the LightKey names that TrafficLight tests. "Go" and
    // "Stop" must match the names of the signs built above.
    for (const auto& [color, sign] : {std::pair<std::string, const char*>{"Green", "Go"}, {"Red", "Stop"}}) {
        const std::string opening = "Light_" + color + "_Opening";
        const std::string idle = "Light_" + color + "_Idle";
        animator
            .AddState(opening, Clip{}.Scale({{0, 0.6f}, {0.12f, 1.25f}, {0.3f, 1}}).On(sign).Active(1),
                      {.next = idle, .fade = 0})
            .AddState(idle, Clip{}.On(sign).Active(1))
            .Route(color, opening);
    }
    // The trigger set here shows GO! from the start, before any call to LightGreen.
    animator.OnTrigger("Close", {}, {.final = true}).SetTrigger("Green");
    return signal.Add<TrafficLight>({._animator = animator});
}

SceneObject& BuildWarning(Canvas& canvas) {
    const TexturePtr glow = Sketch::Shared("EdgeGlow", 128, [](Sketch& sketch) {
        sketch.Fill(Figure::Box({}, Vec2{4}) - Figure::Box({}, {1.86f, 1.92f}, 0.3f), Palette::White, 0.4f);
    });
    SceneObject& warning =
        Art::AddImage(canvas.Object(), "Warning", glow, Place::Fill(), Palette::Red.Faded(0.6f)).Object();
    warning.SetActive(false);
    return warning;
}

}  // namespace RedLightGreenLight
