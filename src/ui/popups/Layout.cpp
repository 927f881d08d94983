/*
 * Sets up the popups in two stages. BuildPopups adds one bare host for each popup and hands it a
 * builder function, which the host runs at each opening to make a fresh variant below itself. A
 * variant starts from a common sheet, gets a portrait and its own content, and is driven by an
 * animator that goes from an opening to "Shown" and leaves on "Close". Cues placed in these clips
 * tell the variant when to wake its buttons, close itself or report that it has closed.
 */
#include "ui/popups/Layout.h"

#include "art/PegMoves.h"
#include "art/Widgets.h"
#include "framework/managers/GameDataManager.h"
#include "framework/managers/LevelManager.h"
#include "ui/popups/LevelEndPopupUI.h"
#include "ui/popups/RewardedOptionPopupUI.h"

namespace UI::Popups {
namespace {

using Managers::LevelResult;

// The card settles at this time, after an overshoot at 0.25, so it has to stay above 0.25 for the
// keys to keep their order.
constexpr float OpeningSeconds = 0.4f;
constexpr float OpeningDelaySeconds = 1;  // Before it, when the configuration asks for a delay.
// How long "Shown" lasts before a level-end popup closes itself. Without the delay, a won popup
// takes about 0.4 + 1.7 + 0.22 = 2.32 seconds in all, and a lost one 1.72.
constexpr float WonSeconds = 1.7f;
constexpr float LostSeconds = 1.1f;
constexpr float CountdownSeconds = 6;

/// The pieces that every popup has.
struct Sheet {
    SceneObject& root;
    SceneObject& card;
    Label& title;
};

Sheet BuildSheet(SceneObject& popup, std::string title, Color ribbon, float height) {
    // The tests look for buttons by paths that begin with the popup's name and "Variant", so
    // renaming this object breaks them.
    SceneObject& root = AddRect(popup, "Variant");
    Art::AddVeil(root);
    // The opening and closing clips address the card by this name, from the animator on the root.
    SceneObject& card =
        Art::AddPlate(root, "Card", Palette::Cream, {.position = {0, -20}, .size = {800, height}}, 64).Object();
    return {root, card, Art::AddRibbon(card, "Title", std::move(title), ribbon, {Anchor::Top, {0, -10}, {860, 160}})};
}

void BuildPortrait(const Sheet& sheet, const Art::PegMove& move, Color rays) {
    const Place place{Anchor::Top, {0, -350}, Vec2{520}};
    SceneObject& burst =
        Art::AddImage(sheet.card, "Rays", Art::Icons::Sunburst(), {place.anchor, place.position, Vec2{760}}, rays)
            .Object();
    // The ribbon is already a child of the card by now. Moving the rays to the front of the order
    // keeps them from coming after it.
    burst.SetSiblingIndex(0);
    // One full turn in 24 seconds. It ends at the angle it began with, so a repeat shows no jump.
    Art::Animate(burst, Clip{}.Roll(Curve::Linear({{0, 0}, {24, -360}})), 0, true);
    AddRect(sheet.card, "Shadow", {Anchor::Top, {0, -582}, {280, 60}})
        .Add<Panel>({.color = Palette::Wood.Faded(0.5f), .radius = 30, .blur = 24});

    auto& peg = Art::AddPeg(Art::AddPortrait(sheet.card, sheet.root, place, 3), "Player", Art::PegLook::Player(),
                            {{0, 0.18f, 0}, {0, 192, 0}});
    // The pose is triggered as soon as the figure exists, without waiting for the opening. Like
    // the sheet's animator it runs in real time, so both keep going whatever the game's time does.
    peg.OnTrigger("Pose", move).GetAnimator().SetTrigger("Pose");
    peg.GetAnimator().SetRealTime(true);
}

/// Opens, goes on to the state "Shown", and closes on "Close".
PopupAnimation Animate(const Sheet& sheet, Clip shown) {
    // The delay shifts every key. With a delay of 1 the veil is full at 1.25, when the card
    // overshoots to 1.07, and the card settles at 1.4.
    const auto opening = [](float delay) {
        Clip clip;
        clip.On("Veil").Opacity({{delay, 0}, {delay + 0.25f, 1}});
        return clip.On("Card").Scale({{delay, 0}, {delay + 0.25f, 1.07f}, {delay + OpeningSeconds, 1}});
    };
    // The cue falls at the moment the card reaches scale 0. The variants finish only on this cue,
    // so an earlier one would cut the animation short, and without it a closing popup would stay
    // open.
    Clip closing = Clip{}.At(0.22f, "OnDisableFinished");
    closing.On("Card").Scale({{0, 1}, {0.06f, 1.05f}, {0.22f, 0}});

    auto& animator = sheet.root.Add<Animator>({.realTime = true});
    // PopupAnimation::PlayOpening picks one of these two triggers by name. Both lead to "Shown",
    // so the cues in that clip count from the end of the opening, with or without the delay.
    animator.OnTrigger("WithoutDelay", opening(0), {.next = "Shown"})
        .OnTrigger("WithDelay", opening(OpeningDelaySeconds), {.next = "Shown"})
        .AddState("Shown", std::move(shown), {.fade = 0})
        .OnTrigger("Close", closing, {.fade = 0, .final = true});
    return {animator, sheet.root.Add<Utilities::AnimEventTriggerDetector>()};
}

void BuildStars(SceneObject& card) {
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        // The middle star is larger, 300 against 230, and has its own height. The outer two are
        // tilted by 16 degrees in opposite directions.
        const Place place{Anchor::Top, {side * 235, side == 0 ? 225 : 175}, Vec2{side == 0 ? 300.0f : 230.0f}};
        SceneObject& star = Art::AddImage(card, "Star", Art::Icons::Star(), place).Object();
        star.SetPose({star.LocalPosition(), {0, 0, side * -16}, 0});
        // The stars start at scale 0 and pop up from left to right after 0.3, 0.45 and 0.6
        // seconds. The last one is done at 0.95, counted from when it is built.
        Tween::Scale(star, 1, 0.35f).Ease(Ease::OutBack).Delay(0.45f + 0.15f * side).RealTime();
    }
}

void BuildEarnings(SceneObject& card, std::int64_t money) {
    SceneObject& pill = AddRect(card, "Earnings", {Anchor::Bottom, {0, 135}, {440, 140}});
    pill.Add<Panel>({.color = Palette::Wood.Faded(0.28f), .radius = 70});
    Art::AddImage(pill, "Coin", Art::Icons::Coin(), {Anchor::Left, {85, 0}, Vec2{112}});
    Art::AddTitle(pill, "Amount", fmt::format("+{}", money), 100, {.position = {55, 2}, .size = {250, 0}}).color =
        Palette::Sun;
}

LevelEndPopupVariantUI& BuildLevelComplete(SceneObject& popup, const LevelResult& result) {
    const bool won = result.isSuccessful;
    // The title stays empty here; LevelCompletePopupUIVariant::Initialize writes the level number
    // into it once the popup has opened.
    const Sheet sheet = BuildSheet(popup, "", won ? Palette::Coral : Palette::Plum, 860);
    BuildPortrait(sheet, won ? Art::PegMoves::Cheer() : Art::PegMoves::Sulk(), won ? Palette::Sun : Palette::Sky);
    if (won) {
        BuildStars(sheet.card);
        // The popup opens before the level's money is booked.
        BuildEarnings(sheet.card,
                      std::int64_t{Managers::LevelManager::Session().Score} - Managers::GameDataManager::Score());
    } else {
        Art::AddText(sheet.card, "Comfort", "Better luck next time!", 62, {Anchor::Bottom, {0, 135}, {720, 0}});
    }
    return sheet.root.Add<LevelCompletePopupUIVariant>(
        {._levelText = sheet.title}, Animate(sheet, Clip{}.At(won ? WonSeconds : LostSeconds, "OnEnableFinished")));
}

Button& BuildAccept(SceneObject& card, std::string text) {
    // The tests wait for "Watch" to know that an offer is on screen, so the name stays the same
    // whatever text the button bears.
    return Art::AddButton(card, "Watch", {std::move(text), Art::Icons::Video()},
                          {Anchor::Bottom, {0, 290}, {640, 170}});
}

Button& BuildDecline(SceneObject& card, std::string text) {
    return Art::AddButton(card, "NoThanks", {.text = std::move(text), .color = Palette::Wood},
                          {Anchor::Bottom, {0, 115}, {440, 115}});
}

// The result is not used, but the parameter is needed to fit the signature of
// LevelEndPopupSetup::Prefab.
LevelEndPopupVariantUI& BuildClaimX3(SceneObject& popup, const LevelResult&) {
    const Sheet sheet = BuildSheet(popup, "Triple it!", Palette::Coral, 1040);
    BuildPortrait(sheet, Art::PegMoves::Cheer(), Palette::Sun);
    auto& variant =
        sheet.root.Add<x3CollectPopupUIVariant>(Animate(sheet, Clip{}.At(CountdownSeconds, "OnEnableFinished")));
    // This variant has no setup that holds buttons, so its handlers are connected here, after the
    // variant has been created.
    BuildAccept(sheet.card, "Claim x3").Clicked.Add(&variant, &x3CollectPopupUIVariant::OnX3ButtonClicked);
    BuildDecline(sheet.card, "No thanks").Clicked.Add(&variant, &x3CollectPopupUIVariant::OnNoThanksButtonClicked);
    return variant;
}

/// A dial that runs down, and the clip that drives it.
Clip BuildCountdown(SceneObject& card) {
    SceneObject& dial =
        Art::AddPlate(card, "Countdown", Palette::White, {Anchor::TopRight, {-130, -200}, Vec2{150}}).Object();
    // A radius of 58 is half the side of 116, which makes the panel a disc.
    auto& sweep = AddRect(dial, "Sweep", {.position = {0, 4}, .size = Vec2{116}})
                      .Add<Panel>({.color = Palette::Coral, .radius = 58, .fill = {1, Fill::Way::Anticlockwise}});
    Label& seconds = Art::AddTitle(sweep.Object(), "Seconds", fmt::format("{}", CountdownSeconds), 72);
    // The cue at 0 wakes the buttons as soon as the opening is over. The one at the end makes the
    // variant act as if the offer had been declined.
    return Clip{}
        .At(0, "OnEnableFinished")
        .At(CountdownSeconds, "CountdownEnded")
        .Drive(Curve::Linear({{0, CountdownSeconds}, {CountdownSeconds, 0}}), [&sweep, &seconds](float left) {
            // With 4.2 seconds left the disc is 0.7 full and the label reads 5. Rounding up keeps
            // the 0 for the very end. The references stay valid because both pieces live under the
            // root that carries the animator.
            sweep.fill.amount = left / CountdownSeconds;
            seconds.text = std::to_string(int(std::ceil(left)));
        });
}

template <class Variant>
Variant& BuildSecondChance(SceneObject& popup, std::string title, std::string accept, std::string decline) {
    const Sheet sheet = BuildSheet(popup, std::move(title), Palette::Blue, 1040);
    BuildPortrait(sheet, Art::PegMoves::Sulk(), Palette::Sky);
    // Both second-chance variants take the same setup, so only the class and the texts differ.
    return sheet.root.Add<Variant>({._animation = Animate(sheet, BuildCountdown(sheet.card)),
                                    ._retryButton = BuildAccept(sheet.card, std::move(accept)),
                                    ._noThanksButton = BuildDecline(sheet.card, std::move(decline))});
}

RewardedOptionPopupVariantUI& BuildRetry(SceneObject& popup) {
    return BuildSecondChance<RewardedOptionRetryUI>(popup, "Second chance?", "Try again", "No thanks");
}

// The member names follow the other popup. Here _retryButton holds "Skip level", while the button
// that says "Retry" is the one that declines.
RewardedOptionPopupVariantUI& BuildSkip(SceneObject& popup) {
    return BuildSecondChance<RewardedOptionSkipUI>(popup, "Skip this one?", "Skip level", "Retry");
}

template <class Host>
void BuildHost(SceneObject& canvas, PopupTypes type, const typename Host::Setup& setup) {
    // The type gives the object its name and also goes to the host, so the two cannot drift apart.
    AddRect(canvas, NameOf(type)).Add<Host>(setup, type);
}

}  // namespace

void BuildPopups(SceneObject& canvas) {
    // Hosts of the same class differ only in their type and in the builder they are given.
    BuildHost<LevelEndPopupUI>(canvas, PopupTypes::LevelCompletePopup, {BuildLevelComplete});
    BuildHost<LevelEndPopupUI>(canvas, PopupTypes::ClaimX3Popup, {BuildClaimX3});
    BuildHost<RewardedOptionPopupUI>(canvas, PopupTypes::SecondChanceRetryPopup, {BuildRetry});
    BuildHost<RewardedOptionPopupUI>(canvas, PopupTypes::SecondChanceSkipPopup, {BuildSkip});
}

}  // namespace UI::Popups
