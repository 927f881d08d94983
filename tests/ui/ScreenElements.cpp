// The UI manager's rules for panels, popups, overlays and transitions, on a small hierarchy of elements that write
// down each step they take; and the transitions of the game's own screens.

#include <gtest/gtest.h>

#include "framework/GameManager.h"
#include "playtest/Playtest.h"
#include "ui/UIManager.h"
#include "ui/transition/TweenTransitionUI.h"

namespace {

using Managers::UIManager;
using Journal = std::vector<std::string>;

/// An element that writes each of its steps, with the parameters it was opened with.
template <class Base>
class Noting final : public Base {
public:
    template <class Key>
    Noting(Journal& journal, std::string name, Key key) : Base(key), _journal(journal), _name(std::move(name)) {
        // Listens to the public event as well as overriding the protected steps, so the journal
        // shows their order: "closes", then "is closed", then "closed".
        this->Closed.Add(this, [this] { Note("closed"); });
    }

private:
    void OnBeforeOpen(const std::any& parameters) override {
        // Parameters must be empty or hold an int, since any_cast throws on any other type.
        Note(parameters.has_value() ? "opens with " + std::to_string(std::any_cast<int>(parameters)) : "opens");
    }
    // Left silent so that each opening writes a single entry.
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override { Note("closes"); }
    void OnAfterClose() override { Note("is closed"); }
    void Note(const std::string& what) { _journal.push_back(_name + " " + what); }

    Journal& _journal;
    std::string _name;
};

// The order of the members matters, as they are initialised from top to bottom. The journal must
// exist before the elements that refer to it, and the manager comes last so that the popups and
// the overlay are already under the root when it is initialised.
struct Elements {
    Application application;
    Journal journal;
    SceneObject& root = World::Current().Root().AddChild("UI");
    Noting<UI::Popups::PopupUI>& won = Add<UI::Popups::PopupUI>("won", PopupTypes::LevelCompletePopup);
    Noting<UI::Popups::PopupUI>& retry = Add<UI::Popups::PopupUI>("retry", PopupTypes::SecondChanceRetryPopup);
    Noting<UI::Overlays::OverlayUI>& hand = Add<UI::Overlays::OverlayUI>("hand", OverlayTypes::TutorialHandOverlayUI);
    UIManager& ui = Make();

    // Puts each element on a child object of its own, so that one can be made inactive without the
    // others.
    template <class Base, class Key>
    Noting<Base>& Add(std::string name, Key key) {
        return root.AddChild(name).template Add<Noting<Base>>(journal, name, key);
    }
    UIManager& Make() {
        Add<UI::Panels::PanelUI>("panel", PanelTypes::GamePanel);
        auto& manager = root.Add<UIManager>();
        manager.Initialize();
        // Drops whatever initialising wrote, so that a test's journal begins with its own first
        // step.
        journal.clear();
        return manager;
    }
};

// Asking for the popup that is already open is no shortcut: it goes through the whole close and
// opens again with the new parameters.
TEST(Popups, AReplacedPopupClosesWholeBeforeTheNextOpensAndTheSameOneReopensWithNewParameters) {
    Elements screen;
    EXPECT_EQ(UIManager::ActivePanelType(), PanelTypes::GamePanel);
    int calls = 0;
    screen.ui.ChangeToPopup(PopupTypes::LevelCompletePopup, 1, [&] { ++calls; });
    screen.ui.ChangeToPopup(PopupTypes::LevelCompletePopup, 2);
    screen.ui.ChangeToPopup(PopupTypes::SecondChanceRetryPopup, 3);
    EXPECT_EQ(screen.journal,
              (Journal{"won opens with 1", "won closes", "won is closed", "won closed", "won opens with 2",
                       "won closes", "won is closed", "won closed", "retry opens with 3"}));
    // Only the first change was given a callback, and the later changes must not run it again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::SecondChanceRetryPopup);
    EXPECT_FALSE(screen.won.Object().IsActiveInScene());
    EXPECT_TRUE(screen.retry.IsOpen());
}

TEST(Popups, ClosingRunsTheCallbackInsideTheCloseAndAWrongKeyChangesNothing) {
    Elements screen;
    int calls = 0;
    // With nothing open, closing the current popup still calls back, while closing one by its key
    // does not. That leaves the count at 1.
    screen.ui.CloseCurrentPopup([&] { ++calls; });
    screen.ui.ClosePopup(PopupTypes::LevelCompletePopup, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "Only the current-popup close calls back with nothing open";

    screen.ui.ChangeToPopup(PopupTypes::SecondChanceRetryPopup);
    {
        // The expected error covers this block alone, so the same line logged anywhere else still
        // counts as a failure.
        const ExpectedError problem{"THERE IS A POPUP PROBLEM HERE, PLEASE LET ZELT MALBE KNOW!!!"};
        screen.ui.ClosePopup(PopupTypes::LevelCompletePopup, [&] { ++calls; });
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(screen.retry.IsOpen());

    std::optional<PopupTypes> activeDuringCallback;
    // The callback runs while the popup still counts as active, and the active type is cleared
    // only afterwards. Code called from here that asks for the active popup gets the one being
    // closed.
    screen.ui.ClosePopup(PopupTypes::SecondChanceRetryPopup,
                         [&] { activeDuringCallback = UIManager::ActivePopupType(); });
    EXPECT_EQ(activeDuringCallback, PopupTypes::SecondChanceRetryPopup);
    EXPECT_EQ(UIManager::ActivePopupType(), std::nullopt);
    EXPECT_EQ(screen.journal.back(), "retry closed");
}

TEST(Popups, OneOpenedFromTheClosingOnesCallbackStaysTheActiveOne) {
    Elements screen;
    screen.ui.ChangeToPopup(PopupTypes::SecondChanceRetryPopup);
    // The new popup becomes active in the middle of the old one's close. The rest of that close
    // must not clear the active type, or the manager would lose track of a popup that is open.
    screen.ui.CloseCurrentPopup([&] { screen.ui.ChangeToPopup(PopupTypes::LevelCompletePopup); });
    EXPECT_EQ(UIManager::ActivePopupType(), PopupTypes::LevelCompletePopup);
    screen.ui.CloseCurrentPopup();
    EXPECT_FALSE(screen.won.IsOpen());
}

TEST(Overlays, TheManagersListAloneSaysWhetherOneIsOpen) {
    Elements screen;
    int calls = 0;
    const auto count = [&] { ++calls; };
    // Closing an overlay that isn't open and opening one that already is both call back without
    // doing anything else. Hence three calls but a single journal entry.
    screen.ui.CloseOverlay(OverlayTypes::TutorialHandOverlayUI, count);
    screen.ui.OpenOverlay(OverlayTypes::TutorialHandOverlayUI, count);
    screen.ui.OpenOverlay(OverlayTypes::TutorialHandOverlayUI, count);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(screen.journal, Journal{"hand opens"});

    // Closing the element directly does not go through the manager, so its type stays on the list
    // and the next request to open it is ignored.
    screen.hand.Close();
    EXPECT_TRUE(screen.ui.IsOverlayOpen(OverlayTypes::TutorialHandOverlayUI)) << "It closed itself";
    screen.ui.OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    EXPECT_FALSE(screen.hand.IsOpen()) << "Not reopened while it is on the list";

    // The list is returned by value, so clearing the result leaves the manager's own list as it
    // was.
    UIManager::ActiveOverlayTypes().clear();
    EXPECT_EQ(UIManager::ActiveOverlayTypes(), std::vector{OverlayTypes::TutorialHandOverlayUI});
    // Takes the type off the list although the element is closed already, and only then can it be
    // opened again.
    screen.ui.CloseOverlay(OverlayTypes::TutorialHandOverlayUI);
    screen.ui.OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    EXPECT_TRUE(screen.hand.IsOpen());
}

// Adds nothing to the base but its constructors, so what the test sees is the behaviour of the
// base alone.
class Sweep final : public UI::Transition::TransitionAnimationUI {
public:
    using TransitionAnimationUI::TransitionAnimationUI;
};

TEST(Transitions, AnAnimatedOneClosesOnItsFinishCueAndTheBareBaseCannotBeShown) {
    Application application;
    SceneObject& object = World::Current().Root().AddChild("Sweep");
    // The cue comes at 0.2 seconds, between the checks at 0.1 and 0.4. The clip keeps the opacity
    // at 1, so the closing can only come from the cue.
    auto& animator = object.Add<Animator>().OnTrigger(
        "Play", Clip{}.At(0.2f, "AnimFinish").On("").Opacity({{0, 1}, {0.2f, 1}}), {.fade = 0});
    auto& detector = object.Add<Utilities::AnimEventTriggerDetector>();
    auto& sweep = object.Add<Sweep>(UI::Transition::TransitionAnimationSetup{animator, detector},
                                    TransitionParticleTypes::SecondarySetParticles);
    sweep.Open();
    application.RunFor(0.1f);
    EXPECT_TRUE(sweep.IsOpen());
    EXPECT_TRUE(animator.IsIn("Play"));
    application.RunFor(0.3f);
    EXPECT_FALSE(sweep.IsOpen());
    // A cue that arrives after the close must change nothing.
    detector.OnAnimEvent("AnimFinish");
    EXPECT_FALSE(object.IsActiveInScene());

    auto& bare = World::Current().Root().AddChild("Bare").Add<UI::Transition::TransitionUI>(
        TransitionParticleTypes::AlphaTransition);
    EXPECT_THROW(bare.Open(), std::logic_error);
}

// Time stands still for the whole test, so any progress seen here is made in real time.
TEST(Transitions, TheGamesTransitionsPlayInRealTimeAndOnceAtATime) {
    Playtest game{MiniGameTypes::RedLightGreenLight};
    UIManager& ui = GameManager::UIManager();
    auto& confetti = *ui.Transitions().at(TransitionParticleTypes::PrimarySetParticles);
    int shown = 0;
    confetti.Opened.Add(&game, [&] { ++shown; });
    Time::SetScale(0);
    ui.ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    game.RunFor(0.2f);
    // Asked for while the confetti is still showing, so it must not open a second time.
    ui.ShowTransition(TransitionParticleTypes(-1));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(game.RunUntil([&] { return !confetti.IsOpen(); }, 5)) << "It closes itself with time stopped";
    EXPECT_FALSE(confetti.Object().IsActiveInScene());

    // Fetched again from its object by its concrete type, which is where ImageShown is found.
    auto& fade = ui.Transitions()
                     .at(TransitionParticleTypes::AlphaTransition)
                     ->Object()
                     .Get<UI::Transition::AlphaTweenTransitionUI>();
    auto& image = fade.Object().Get<Image>();
    int imageShown = 0;
    fade.ImageShown.Add(&game, [&] { ++imageShown; });
    ui.ShowTransition(TransitionParticleTypes::AlphaTransition);
    // At 0.15 seconds the fade is partway and the event has not fired. By 0.4 seconds the alpha
    // has reached its end value of 230/255, about 0.9, and the event has fired once.
    game.RunFor(0.15f);
    EXPECT_GT(image.color.a, 0.2f);
    EXPECT_LT(image.color.a, 0.7f);
    EXPECT_EQ(imageShown, 0);
    game.RunFor(0.25f);
    EXPECT_FLOAT_EQ(image.color.a, 230.0f / 255);
    EXPECT_EQ(imageShown, 1);
    EXPECT_TRUE(fade.IsOpen()) << "It stays until it is told to go";
    // Closing takes time as well: the image first fades back to 0, so the state is checked only
    // after another wait.
    fade.CloseYourself();
    game.RunFor(0.4f);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    EXPECT_FALSE(fade.IsOpen());
    Time::SetScale(1);
}

}  // namespace
