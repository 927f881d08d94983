/*
 * Builds the placeholder banner and the full-screen ads as scene objects under one shared layer.
 * AdLayer finds or makes that layer, and each builder hangs its ad on a canvas there that is
 * reused by name. The two full-screen builders share a poster and a close button, and return a
 * FullScreenAd whose references point into the scene, so it may be used only while those objects
 * exist. ShowProgress works through it to move a rewarded video on.
 */
#include "platform/local/LocalAdScreens.h"

#include "art/Peg.h"
#include "art/PegMoves.h"
#include "art/Widgets.h"

namespace Platform::Ads::Local {
namespace {

using Palette::Blue, Palette::Coral, Palette::Cream, Palette::Ink, Palette::Mint, Palette::Plum;

constexpr float CardWidth = 900;
constexpr float CardHeight = 1200;
constexpr float BarWidth = 640;
constexpr float BarHeight = 44;
const Place CloseCorner{Anchor::TopRight, {-110, -150}, Vec2{150}};

// A canvas that is found is returned as it stands, and `order` counts only for a new one.
// Interstitial and rewarded ads name the same canvas and so share it.
SceneObject& AddScreenCanvas(SceneObject& layer, std::string name, int order) {
    if (SceneObject* found = layer.FindChild(name)) return *found;
    return AddCanvas(layer, std::move(name), order).Object();
}

/// A striped backdrop that no one could take for part of the game, with its placeholder sign.
SceneObject& BuildPoster(SceneObject& root, const std::string& title, const std::string& line, Color color,
                         const Art::PegLook& look, const Art::PegMove& move) {
    // The backdrop is touchable itself, so that touches beside the close button stop here.
    root.Add<Panel>({.color = Mix(Plum, Ink, 0.55f)}).touchable = true;
    SceneObject& card =
        Art::AddPlate(root, "Card", Cream, {.position = {0, 40}, .size = {CardWidth, CardHeight}}, 64).Object();
    Art::AddRibbon(card, "Sign", "PLACEHOLDER AD", Coral, {Anchor::Top, {0, -10}, {860, 150}});
    const Place picture{Anchor::Centre, {0, 200}, Vec2{540}};
    SceneObject& rays =
        Art::AddImage(card, "Picture", Art::Icons::Sunburst(), picture, Mix(color, Cream, 0.4f)).Object();
    // One full turn in 24 seconds, 15 degrees in each, ends at the angle where it began, so a
    // repeat shows no jump.
    Art::Animate(rays, Clip{}.Roll(Curve::Linear({{0, 0}, {24, -360}})), 0, true);
    // A toy that hopes to sell something, as an advertisement would.
    const Place stage{picture.anchor, picture.position + Vec2{0, -20}, Vec2{440}};
    auto& peg = Art::AddPeg(Art::AddPortrait(card, root, stage, 3), "Salesman", look, {{0, 0.18f, 0}, {0, 192, 0}});
    // The move is bound to the trigger first and fired next; both names must match.
    peg.OnTrigger("Pose", move).GetAnimator().SetTrigger("Pose");
    // Real time keeps the figure moving while the application is paused.
    peg.GetAnimator().SetRealTime(true);
    Art::AddText(card, "Title", title, 84, {Anchor::Centre, {0, -110}, {780, 100}});
    Art::AddText(card, "Line", line, 46, {Anchor::Centre, {0, -225}, {760, 120}}).wraps = true;
    Art::AddText(card, "Note", "A stand-in for a real advertisement", 38, {Anchor::Bottom, {0, 60}, {760, 60}}).color =
        Mix(Ink, Cream, 0.35f);
    return card;
}

// Hands the label back through `text`, since the button is the return value. The label starts
// blank: an interstitial leaves it so, and ShowProgress writes it for a rewarded video.
Button& AddClose(SceneObject& root, Label*& text) {
    Button& close = Art::AddButton(root, "Close", {.icon = Art::Icons::Cross(), .color = Coral}, CloseCorner);
    text = &Art::AddTitle(root, "CloseText", "", 48, {Anchor::TopRight, {-110, -260}, {260, 70}});
    return close;
}

}  // namespace

SceneObject& AdLayer() {
    SceneObject& root = World::Current().Root();
    // The parent is compared too, so an object of the same name deeper in the scene isn't taken
    // for the layer.
    if (SceneObject* found = root.FindChild("LocalAds", Search::All); found && found->Parent() == &root) return *found;
    SceneObject& layer = root.AddChild("LocalAds");
    World::Current().KeepAcrossLoads(layer);
    layer.SetRunsWhilePaused(true);
    return layer;
}

SceneObject& BuildBanner(SceneObject& layer, const std::string& adUnitId) {
    SceneObject& canvas = AddScreenCanvas(layer, "BannerCanvas", ViewOrder::Banner);
    // Raised by half its height, the banner rests its lower edge on the bottom of the screen.
    SceneObject& banner =
        AddRect(canvas, "Banner", {Anchor::Bottom, {0, Art::BannerHeight / 2}, {0, Art::BannerHeight}});
    // Anchored from the left edge to the right, the banner spans the canvas, and its width of 0
    // adds nothing to that.
    banner.Get<UiRect>().SetAnchor({{0, 0}, {1, 0}});
    banner.Add<Panel>({.color = Mix(Plum, Ink, 0.35f)}).touchable = true;
    Art::AddPill(banner, "Sign", "PLACEHOLDER AD", {Anchor::Left, {190, 0}, {320, 96}}, Palette::Sun);
    Art::AddTitle(banner, "Text", "Your banner could be here", 52, {Anchor::Centre, {150, 0}, {620, 90}});
    banner.SetTag(adUnitId);
    return banner;
}

FullScreenAd BuildInterstitial(SceneObject& layer) {
    SceneObject& root = AddRect(AddScreenCanvas(layer, "FullScreenCanvas", ViewOrder::FullScreenAd), "Interstitial");
    BuildPoster(root, "Toy Parade", "Imagine a real advertisement here. Close it when you like.", Blue,
                Art::PegLook::Player(), Art::PegMoves::Wave());
    Label* text = nullptr;
    Button& close = AddClose(root, text);
    return {root, close, *text};
}

FullScreenAd BuildRewarded(SceneObject& layer, float seconds) {
    SceneObject& root = AddRect(AddScreenCanvas(layer, "FullScreenCanvas", ViewOrder::FullScreenAd), "Rewarded");
    SceneObject& card =
        BuildPoster(root, "Reward Video", "Watch to the end for the reward. Skip it, and there is none.", Mint,
                    Art::PegLook::Rival(3), Art::PegMoves::Cheer());
    SceneObject& track =
        Art::AddPlate(card, "Track", Mix(Ink, Cream, 0.7f), {Anchor::Centre, {0, -400}, {BarWidth, BarHeight}})
            .Object();
    // The pivot at the middle of the left edge makes the bar grow to the right from a width of 0.
    Panel& bar = AddRect(track, "Bar", {Anchor::Left, {0, 0}, {0, BarHeight}, {0, 0.5f}})
                     .Add<Panel>({.color = Mint, .radius = BarHeight / 2, .outline = Ink, .outlineWidth = 4});
    Label& countdown = Art::AddText(card, "Countdown", "", 50, {Anchor::Centre, {0, -330}, {600, 70}});
    Label* text = nullptr;
    Button& close = AddClose(root, text);
    // Only a rewarded ad sets the last two pointers; they stay null for an interstitial.
    FullScreenAd ad{root, close, *text, &bar.GetRect(), &countdown};
    // Fills the blank texts before the ad is first seen: a video of 3 seconds opens with "Reward
    // in 3" and "Skip".
    ShowProgress(ad, 0, seconds);
    return ad;
}

void ShowProgress(const FullScreenAd& ad, float played, float secondsLeft) {
    ad.progress->SetSize({BarWidth * std::clamp(played, 0.0f, 1.0f), BarHeight});
    ad.countdown->text = played >= 1 ? "Reward earned!" : fmt::format("Reward in {}", int(std::ceil(secondsLeft)));
    ad.closeText.text = played >= 1 ? "Collect" : "Skip";
}

}  // namespace Platform::Ads::Local
