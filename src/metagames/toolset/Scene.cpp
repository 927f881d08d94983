/*
 * Builds a bar of three tool buttons at the bottom of the canvas and the handler that works it.
 * The slot number decides how a tool is come by: slot 0 is open from the start, slot 1 shows a
 * price and slot 2 a video icon. The loop fills a ToolSetUiSetup slot by slot; it is then moved
 * into the ToolSetUi on the frame, so every field must be set before that. The handler goes on the
 * owner instead, since the frame is left switched off.
 */
#include "metagames/toolset/Scene.h"

#include "art/Widgets.h"

namespace GameMechBehaviours::MetaGames::Toolset {
namespace {

// Distance from one button's centre to the next. Buttons are 20 smaller, so 170 wide with a gap of
// 20, and the frame comes to 3 * 190 + 60 = 630.
constexpr float Slot = 190;
constexpr float BarY = 330;

}  // namespace

// The order of tools matters: entry i belongs to slot i, so the one to be bought must come second
// and the one for a video third.
ToolSetHandler& BuildToolSet(SceneObject& owner, SceneObject& canvas, std::array<RewardedObject, 3> tools, int price) {
    SceneObject& frame = AddRect(canvas, "ToolSet", {Anchor::Bottom, {0, BarY}, {3 * Slot + 60, Slot + 40}});
    Art::AddPlate(frame, "Back", Palette::Ink.Faded(0.45f), Place::Fill(), 50);
    ToolSetUiSetup ui;
    for (int i = 0; i < 3; ++i) {
        const auto at = std::size_t(i);
        // Slots 0, 1 and 2 sit at x = -190, 0 and 190. The clips below find the buttons by these
        // names.
        Button& button = Art::AddButton(frame, "Tool" + std::to_string(i), {.color = Palette::Cream},
                                        {Anchor::Centre, {Slot * float(i - 1), 0}, Vec2{Slot - 20}});
        SceneObject& face = button.Object().GetChild("Face");
        ui._selectedFrameRenderers[at] = face.Get<Panel>();
        ui._iconImages[at] = Art::AddImage(face, "Icon", {}, {.size = Vec2{Slot - 70}});
        ui._selectionButtons[at] = button;
        // The first slot's entries in _locks and _tags stay as they were default-made, so code
        // that walks those arrays must expect an empty one.
        if (i == 0) continue;
        SceneObject& lock = AddRect(face, "Lock");
        lock.Add<Panel>({.color = Palette::Ink.Faded(0.45f), .radius = 40});
        ui._locks[at] = lock;
        if (i == 1) {
            SceneObject& tag = AddRect(face, "Price", {Anchor::Bottom, {0, -6}, {150, 56}});
            // Both pills fill the same tag and so lie on top of each other; the setup passes them
            // on separately so that they can be shown in turn.
            SceneObject& available = Art::AddPill(tag, "Available", "", Place::Fill(), Palette::Sun).Object();
            SceneObject& locked = Art::AddPill(tag, "Locked", "", Place::Fill(), Palette::Wood).Object();
            ui._coinItemPriceAvailable = available.Get<Label>();
            ui._coinItemPriceLocked = locked.Get<Label>();
            // AddPill hands back the label, and the pill around it is the label's parent: the
            // label takes the text, the parent is what gets shown or hidden.
            ui._priceTagAvailable = *available.Parent();
            ui._priceTagLocked = *locked.Parent();
            ui._tags[at] = tag;
        } else {
            ui._tags[at] =
                Art::AddImage(face, "Video", Art::Icons::Video(), {Anchor::Bottom, {0, 10}, Vec2{64}}).Object();
        }
    }
    Clip bought;
    bought.On("Tool1").Scale({{0, 1}, {0.15f, 1.25f}, {0.4f, 1}});
    Clip watched;
    watched.On("Tool2").Scale({{0, 1}, {0.15f, 1.25f}, {0.4f, 1}});
    auto& buttons = frame.Add<Animator>({.realTime = true});
    buttons.OnTrigger("BuyPaid", bought, {.fade = 0}).OnTrigger("GetRewarded", watched, {.fade = 0});
    ui._buttonAnimators = buttons;
    // Sways the video tool from its own animator. It uses roll while "GetRewarded" uses scale, so
    // both can run on Tool2 at once.
    ui._rewardedAnimator =
        Art::Animate(frame.GetChild("Tool2"), Clip{}.Roll(Curve::Swing(-5, 5, 0.8f)).Loop(), 0, true);
    ui._mainFrame = frame;
    frame.SetActive(false);
    auto& bar = frame.Add<ToolSetUi>(std::move(ui));
    return owner.Add<ToolSetHandler>(
        {._toolSetUi = bar, ._rewardedObjects = std::move(tools), ._coinObjectPrice = price});
}

}  // namespace GameMechBehaviours::MetaGames::Toolset
