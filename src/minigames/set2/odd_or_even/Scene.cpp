/*
 * Assembles the game as a tree of objects under one root and returns its manager. BuildGame makes
 * the camera and canvas, the picnic, the hands and pouches of both sides and the screen, and then
 * the rules, which need references to them. The clips built here also carry the timing of play:
 * cues at set moments tell a side to pick up or drop a marble, or that a hand has been shown.
 * Child names serve as addresses for clips, GetChild and WireButtons, so renaming an object means
 * changing those paths as well.
 */
#include "art/Hand.h"
#include "minigames/common/Stage.h"
#include "minigames/set2/odd_or_even/Picnic.h"
#include "minigames/set2/odd_or_even/Rules.h"
#include "minigames/set2/odd_or_even/Tuning.h"

namespace OddOrEven {
namespace {

using namespace Palette;
using Art::HandShape;

constexpr int MostMarbles = Tuning::InitialMarbleCount;  ///< In a sack.
constexpr float MarbleSize = 0.085f;                     ///< Radius, in metres.
constexpr float GloveSize = 0.42f;
// About 2.38; multiplied by the glove's 0.42 it gives 1 again.
constexpr float Unscaled = 1 / GloveSize;  ///< For what a glove holds, so that marbles keep their size.

// The player sits at the low z end of the table, near the camera, and the buddy at the high z end.
const Vec3 PlayerPouch{0.78f, TableTop, -0.05f};
const Vec3 BuddyPouch{-0.8f, TableTop, 1.45f};
const Vec3 LeftPalm{-0.3f, TableTop + 0.03f, -0.15f};
// The right hand's resting point, 0.6 above the table. Its flight paths are worked out relative to
// this, so moving it does not shift where the hand picks and drops.
const Vec3 RightRest{0.5f, TableTop + 0.6f, -0.4f};
const Vec3 BuddyPalm{0.25f, TableTop + 0.03f, 1.2f};

const Vec3 View{0, 4.3f, -2.9f};
const Vec3 Aim{0, 0.55f, 1.0f};

/// Where a glove lying palm up keeps the marbles on its palm, in its own space.
constexpr Vec2 PalmSlots[] = {{-0.1f, 0.24f}, {0.1f, 0.24f}, {0, 0.38f}, {-0.11f, 0.5f}, {0.11f, 0.5f}};
// Gives every marble in a hand a place of its own. With a higher limit, BuildSlots would wrap
// round and reuse a place, and two marbles would sit in each other.
static_assert(Tuning::MaxMarbleHold <= std::size(PalmSlots) && Tuning::BuddyMostInHand <= std::size(PalmSlots));

const HandShape Closed = HandShape::Fist();
const HandShape Open = HandShape::Spread();
const HandShape Cupped = HandShape::Cupped();

Material MarbleLook(Color color, Color swirl) {
    return Material{color, Pattern::Swirl(swirl, 0.12f, 2)}.Gloss(1).NoShadow();
}

// Makes a full set at the sack's origin. Initialize later keeps as many from the front of the list
// as the game starts with and deactivates the others.
std::vector<Ref<SceneObject>> BuildMarbles(SceneObject& sack, Color color, Color swirl) {
    std::vector<Ref<SceneObject>> marbles;
    for (int i = 0; i < MostMarbles; ++i) {
        SceneObject& marble = sack.AddChild("Marble");
        Art::Add(marble, Art::Ball{MarbleSize}, MarbleLook(color, swirl));
        marbles.emplace_back(marble);
    }
    return marbles;
}

std::vector<Ref<SceneObject>> BuildSlots(SceneObject& hand, std::size_t count) {
    std::vector<Ref<SceneObject>> slots;
    for (std::size_t i = 0; i < count; ++i) {
        // The modulo keeps the index inside the table for a larger count, which would start again
        // at the first place.
        const Vec2 at = PalmSlots[i % std::size(PalmSlots)];
        // The offset is in the glove's scaled space: 0.085 * 2.38 is about 0.202 there, which is
        // one marble radius, 0.085, once the glove shrinks it. The marble thus rests against the
        // palm instead of sinking into it.
        slots.emplace_back(hand.AddChild("Slot", {{at.x, at.y, -0.12f - MarbleSize * Unscaled}, {}, Unscaled}));
    }
    return slots;
}

/// A glove lying palm up on the table, whose animator closes it on the marbles in its palm and opens it to show them.
SceneObject& BuildLyingGlove(SceneObject& root, std::string name, const Art::HandLook& look, Vec3 place, float yaw) {
    // The outer object carries the place and yaw and the glove inside it the 90-degree pitch, so a
    // side can turn its hand without disturbing the palm-up pose.
    SceneObject& turn = root.AddChild(name, {place, {0, yaw, 0}});
    return Art::AddHand(turn, "Glove", look, {{}, {90, 0, 0}, GloveSize});
}

Animator& AnimateLeftHand(SceneObject& glove) {
    auto& animator = glove.Add<Animator>();
    // The clips form a ring, each starting in the shape where the one before it ends: cupped,
    // closed on Accept, open on LeftHandOpen, and cupped again on Idle. ShowCompleted comes at 0.6
    // s, after the fingers have finished opening at 0.45 s, and is what gets the turn judged.
    animator.StartIn(HandKey::Idle, Art::HandClip(Cupped, true))
        .OnTrigger(HandKey::Idle, Art::HandClip(Open, Cupped, 0.4f, true))
        .OnTrigger(HandKey::Accept,
                   Art::HandClip(Cupped, Closed, 0.35f, true).On("Hand").Y({{0, 0}, {0.2f, 0.08f}, {0.4f, 0}}))
        .OnTrigger(HandKey::LeftHandOpen, Art::HandClip(Closed, Open, 0.45f, true)
                                              .On("Hand")
                                              .Y({{0, 0}, {0.15f, 0.1f}, {0.45f, 0}})
                                              .At(0.6f, NameOf(ShowCue::ShowCompleted)));
    return animator;
}

// Builds the player's pouch, the lying left hand that hides marbles and the hovering right hand
// that carries them, then joins them in one behaviour. The right hand's clips decide when a marble
// changes hands.
PlayerTurnBehaviour& BuildPlayerSide(SceneObject& root) {
    SceneObject& sack = AddPouch(root, "PlayerPouch", Blue, PlayerPouch);
    auto marbles = BuildMarbles(sack, Palette::Sky, Blue);

    SceneObject& left =
        BuildLyingGlove(root, "LeftHand", {.cuff = Blue, .sleeve = Palette::Sun, .left = true}, LeftPalm, 12);
    // The slots hang under the animated hand, so the marbles in them move along with it.
    auto slots = BuildSlots(left.GetChild("Hand"), std::size(PalmSlots));
    Animator& leftAnimator = AnimateLeftHand(left);

    // The right hand hangs fingers down over the table and carries one marble at a time.
    SceneObject& arm = root.AddChild("RightHand", {RightRest});
    // Fingers forward and down, palm down, the sleeve running back toward the player.
    SceneObject& reach = arm.AddChild("Glove", {{}, {118, -12, 0}});
    SceneObject& right =
        Art::AddHand(reach, "Hand", {.cuff = Blue, .sleeve = Palette::Sun}, {{}, {0, 180, 0}, GloveSize});
    Art::Animate(right, Art::HandClip(HandShape::PinchClosed()));
    // The point between the fingertips where a carried marble hangs. It undoes the glove's scale
    // just as the slots do, so a marble does not change size when it passes from one to the other.
    SceneObject& carried = right.GetChild("Hand").AddChild("Pinch", {{0.02f, 0.86f, -0.16f}, {}, Unscaled});
    // The clip moves the glove inside the arm, so both targets have RightRest taken off. The pouch
    // target comes to (0.28, 0.25, 0.35) and the palm target to (-0.8, 0.13, 0.3).
    const Vec3 pouch = PlayerPouch + Vec3{0, 0.85f, 0} - RightRest;
    const Vec3 palm = LeftPalm + Vec3{0, 0.7f, 0.05f} - RightRest;
    // One trip of the hand: over the first place by 0.25 s, a dip at 0.35, across to the second by
    // 0.75, a dip at 0.85, and home at 1.2. Add and Remove use the same trip with the ends
    // swapped.
    const auto path = [](Vec3 first, Vec3 second) {
        return Clip{}
            .On("Glove")
            .X({{0, 0}, {0.25f, first.x}, {0.45f, first.x}, {0.75f, second.x}, {0.95f, second.x}, {1.2f, 0}})
            .Y({{0, 0},
                {0.25f, first.y},
                {0.35f, first.y - 0.12f},
                {0.45f, first.y},
                {0.75f, second.y},
                {0.85f, second.y - 0.1f},
                {0.95f, second.y},
                {1.2f, 0}})
            .Z({{0, 0}, {0.25f, first.z}, {0.45f, first.z}, {0.75f, second.z}, {0.95f, second.z}, {1.2f, 0}});
    };
    auto& rightAnimator = arm.Add<Animator>();
    // The pick and drop cues sit at 0.35 and 0.85 s, the lowest points of the two dips, so a
    // marble changes parent while the fingers are down at it. Retiming the path means moving the
    // cues too. Both trips name Rest as the next state, which brings back the idle sway.
    rightAnimator
        .StartIn(RightHandKey::Rest,
                 Clip{}.On("Glove").Y(Curve::Swing(0, 0.05f, 1.8f)).Roll(Curve::Swing(-3, 3, 2.6f)).Loop())
        .OnTrigger(RightHandKey::Add,
                   path(pouch, palm).At(0.35f, NameOf(RightHandCue::AddPick)).At(0.85f, NameOf(RightHandCue::AddDrop)),
                   {.next = NameOf(RightHandKey::Rest)})
        .OnTrigger(
            RightHandKey::Remove,
            path(palm, pouch).At(0.35f, NameOf(RightHandCue::RemovePick)).At(0.85f, NameOf(RightHandCue::RemoveDrop)),
            {.next = NameOf(RightHandKey::Rest)});

    return root.Add<PlayerTurnBehaviour>({._sackParent = sack,
                                          ._rightHandParent = carried,
                                          ._rightHandAnimator = rightAnimator,
                                          ._leftHandAnimator = leftAnimator,
                                          ._marblesInSack = std::move(marbles),
                                          ._marbleTransformsInHand = std::move(slots)});
}

// Builds the buddy's pouch and his single hand. Unlike the player's side it has no carrying hand:
// PickMarbles puts his marbles straight into the slots while his hand closes.
EnemyTurnBehaviour& BuildBuddySide(SceneObject& root) {
    SceneObject& sack = AddPouch(root, "BuddyPouch", Coral, BuddyPouch);
    auto marbles = BuildMarbles(sack, Lighter(Palette::Sun, 0.2f), Coral);
    // The yaw of 190 degrees turns the hand to face the player, a little askew.
    SceneObject& glove = BuildLyingGlove(root, "BuddyHand", {.cuff = Coral, .sleeve = Mint}, BuddyPalm, 180 + 10);
    // A closed hand hides what it holds until it opens.
    SceneObject& held = glove.GetChild("Hand").AddChild("Held");
    // With the slots under Held, one switch on that object hides or shows the whole handful.
    auto slots = BuildSlots(held, Tuning::BuddyMostInHand);
    auto& animator = glove.Add<Animator>();
    // Held is on in Idle and goes off 0.1 s into SetHand, before the fist is complete at 0.2 s.
    // ShowHand keeps it off until 0.13 s, when the fingers have begun to part, and sends
    // ShowCompleted at 0.6 s. Moving these switches later or earlier changes how much of the
    // hidden count the player can glimpse.
    animator.StartIn(HandKey::Idle, Art::HandClip(Cupped).On("Hand/Held").Active(1))
        .OnTrigger(HandKey::Idle, Art::HandClip(Open, Cupped, 0.4f).On("Hand/Held").Active(1))
        .OnTrigger(HandKey::SetHand, Art::HandClip(Cupped, Closed, 0.2f)
                                         .On("Hand/Held")
                                         .Active({{0, 1}, {0.1f, 0}})
                                         .On("Hand")
                                         .Roll({{0, 0}, {0.1f, 8}, {0.2f, -6}, {0.3f, 0}}))
        .OnTrigger(HandKey::ShowHand, Art::HandClip(Closed, Open, 0.45f)
                                          .On("Hand/Held")
                                          .Active({{0, 0}, {0.12f, 0}, {0.13f, 1}})
                                          .On("Hand")
                                          .Y({{0, 0}, {0.15f, 0.12f}, {0.45f, 0}})
                                          .At(0.6f, NameOf(ShowCue::ShowCompleted)));
    return root.Add<EnemyTurnBehaviour>({._enemyAnimator = animator,
                                         ._marblesInSack = std::move(marbles),
                                         ._marbleTransformsInHand = std::move(slots),
                                         ._sackParent = sack});
}

// At z = 2.4 he sits beyond the table's far edge, which is at 1.9, over the far bench and turned
// to face the camera.
Art::Peg& BuildBuddy(SceneObject& root) {
    // A little one, seated low behind the table, so that its face keeps clear of the scores even as it jumps for joy.
    return Art::AddPeg(root, "Buddy", Art::PegLook::Rival(2), {{0.1f, -0.12f, 2.4f}, {0, 180, 0}, 0.85f});
}

/// A button that grows in, shrinks away and bounces when clicked; it starts hidden.
PanelButton BuildButton(SceneObject& panel, std::string name, const Art::ButtonLook& look, Vec2 at, Vec2 size) {
    Button& button = Art::AddButton(panel, std::move(name), look, {Anchor::Bottom, at, size});
    // Shared by Enter and Clicked, which each extend a copy, so that both hold the button's parts
    // switched on while they scale it.
    const Clip shown = Clip{}.On("Face").Active(1).On("Reach").Active(1);
    auto& animator = button.Object().Add<Animator>();
    // Exit switches Reach off at once but Face only at 0.2 s, when the scale has come down to
    // zero, so the button stays visible while it shrinks.
    animator.StartIn(ButtonKey::Hidden, Clip{}.Scale(0).On("Face").Active(0).On("Reach").Active(0))
        .OnTrigger(ButtonKey::Enter, Clip{shown}.Scale({{0, 0}, {0.18f, 1.12f}, {0.3f, 1}}), {.fade = 0})
        .OnTrigger(ButtonKey::Exit,
                   Clip{}.Scale({{0, 1}, {0.2f, 0}}).On("Face").Active({{0, 1}, {0.2f, 0}}).On("Reach").Active(0),
                   {.fade = 0})
        .OnTrigger(ButtonKey::Clicked, Clip{shown}.Scale({{0, 1}, {0.08f, 0.86f}, {0.25f, 1}}), {.fade = 0});
    // Hidden covers the looks alone; disabling the button as well keeps it from taking clicks
    // until it is enabled.
    button.SetEnabled(false);
    return {.animator = animator, .button = button};
}

// The common base of both panels: a line of instruction above the space for the buttons. It is
// returned inactive, so neither panel shows before its turn to be used.
SceneObject& BuildPanel(Canvas& canvas, std::string name, std::string line) {
    SceneObject& panel = AddRect(canvas.Object(), std::move(name));
    Art::AddPill(panel, "Line", std::move(line), {Anchor::Bottom, {0, Art::BannerHeight + 300}, {640, 96}});
    panel.SetActive(false);
    return panel;
}

// Builds the panel for hiding marbles. The names of the panel and its buttons are the paths that
// WireButtons looks up.
PlayerUIBehaviour& BuildHandPanel(Canvas& canvas) {
    SceneObject& panel = BuildPanel(canvas, "HandPanel", "Hide marbles in your hand");
    const float y = Art::BannerHeight + 130;
    PanelButton remove = BuildButton(panel, "RemoveButton", {.text = "-1", .color = Coral}, {-330, y}, {260, 150});
    PanelButton add = BuildButton(panel, "AddButton", {.text = "+1", .color = Mint}, {0, y}, {260, 150});
    PanelButton accept =
        BuildButton(panel, "AcceptButton", {.text = "Hide", .icon = Art::Icons::Tick(), .color = Palette::Sun},
                    {330, y}, {300, 150});
    // The starting text agrees with the empty hand at the start of a turn. BuildScreen finds this
    // label as InHand/Text and hands it to the screen behaviour.
    Art::AddPill(panel, "InHand", "In your hand: 0", {Anchor::Bottom, {0, Art::BannerHeight + 410}, {460, 90}},
                 Lighter(Palette::Sky, 0.4f));
    return panel.Add<PlayerUIBehaviour>({._addButton = add, ._removeButton = remove, ._acceptButton = accept},
                                        {._content = panel});
}

// Builds the panel for the player's own guess, with two buttons set evenly about the centre at x =
// -240 and 240.
EnemyUIBehaviour& BuildGuessPanel(Canvas& canvas) {
    SceneObject& panel = BuildPanel(canvas, "GuessPanel", "Odd or even in the buddy's hand?");
    const float y = Art::BannerHeight + 130;
    PanelButton odd = BuildButton(panel, "OddButton", {.text = "ODD", .color = Plum}, {-240, y}, {400, 160});
    PanelButton even = BuildButton(panel, "EvenButton", {.text = "EVEN", .color = Blue}, {240, y}, {400, 160});
    return panel.Add<EnemyUIBehaviour>({._evenButton = even, ._oddButton = odd}, {._content = panel});
}

// Returns the balloon's animator and passes the label for its words out through speech, which the
// caller must not use before this call.
Animator& BuildBalloon(Canvas& canvas, Label*& speech) {
    SceneObject& balloon = AddRect(canvas.Object(), "Balloon", {Anchor::Top, {250, -520}, {300, 150}});
    // The clips scale this inner object, so the tail and the words grow and shrink as one.
    SceneObject& bubble = AddRect(balloon, "Bubble");
    // A square turned by 45 degrees, whose lower corner sticks out under the bubble as its tail.
    Art::AddPlate(bubble, "Tail", Cream, {Anchor::Bottom, {-70, -6}, {56, 56}}, 12).Object().SetLocalEuler({0, 0, 45});
    speech = &Art::AddPill(bubble, "Speech", "", {Anchor::Centre, {}, {300, 150}}, Cream);
    auto& animator = balloon.Add<Animator>();
    animator.StartIn(BalloonKey::Closed, Clip{}.On("Bubble").Scale(0))
        .OnTrigger(BalloonKey::Enter, Clip{}.On("Bubble").Scale({{0, 0}, {0.2f, 1.15f}, {0.32f, 1}}), {.fade = 0})
        .OnTrigger(BalloonKey::Exit, Clip{}.On("Bubble").Scale({{0, 1}, {0.2f, 0}}), {.fade = 0});
    balloon.SetActive(false);
    return animator;
}

// Plain pointers to parts that belong to the scene. BuildScoreBoard fills in every one, so
// BuildScreen can dereference them without a test.
struct Board {
    Animator* animator;
    Label* player;
    Label* buddy;
    Label* playerChange;
    Label* buddyChange;
};

Board BuildScoreBoard(Canvas& canvas) {
    // Each side's count out at its own edge, with the buddy's hat between them, clear even as it jumps.
    SceneObject& board = AddRect(canvas.Object(), "ScoreBoard", {Anchor::Top, {0, -Art::HudHeight - 70}, {1000, 120}});
    // Makes one side's plate and returns its count and its change label. The name matters, since
    // the clips below look for "Player/Count" and "PlayerChange" and for the buddy's counterparts.
    const auto side = [&](std::string name, std::string title, float x, Color color) {
        SceneObject& plate = Art::AddPlate(board, name, color, {Anchor::Centre, {x, 0}, {320, 108}}, 28).Object();
        Art::AddTitle(plate, "Title", std::move(title), 44, {Anchor::Left, {100, 0}, {170, 90}});
        Label& count = Art::AddText(plate, "Count", "", 64, {Anchor::Right, {-62, 0}, {100, 90}});
        // Added after the count but moved ahead of it among the plate's children, so that the disc
        // lies behind the digits.
        Art::AddPlate(plate, "Disc", Cream, {Anchor::Right, {-62, 0}, {104, 90}}).Object().SetSiblingIndex(1);
        // Belongs to the board, not the plate, and hangs below it: for the player at x = -330 +
        // 103 = -227.
        Label& change = Art::AddTitle(board, name + "Change", "", 50, {Anchor::Centre, {x + 103, -66}, {120, 60}});
        return std::pair{&count, &change};
    };
    auto [player, playerChange] = side("Player", "YOU", -330, Blue);
    auto [buddy, buddyChange] = side("Buddy", "BUDDY", 330, Coral);
    auto& animator = board.Add<Animator>();
    // Show first pops the two changes in, which settle at 0.4 s, then swells the counts.
    // SetTextNow falls at 0.45 s, the peak of that swell, so an update made on the cue is covered
    // by the movement.
    animator.StartIn(ScoreBoardKey::Waiting, Clip{}.On("PlayerChange").Scale(0).On("BuddyChange").Scale(0))
        .OnTrigger(ScoreBoardKey::Show,
                   Clip{}
                       .On("PlayerChange")
                       .Scale({{0, 0}, {0.25f, 1.25f}, {0.4f, 1}})
                       .On("BuddyChange")
                       .Scale({{0, 0}, {0.25f, 1.25f}, {0.4f, 1}})
                       .On("Player/Count")
                       .Scale({{0, 1}, {0.35f, 1}, {0.45f, 1.3f}, {0.6f, 1}})
                       .On("Buddy/Count")
                       .Scale({{0, 1}, {0.35f, 1}, {0.45f, 1.3f}, {0.6f, 1}})
                       .At(0.45f, NameOf(ScoreBoardCue::SetTextNow)),
                   {.fade = 0});
    // The values go in by position, and four of them have the same type, so a swapped pair would
    // compile and show one side's figures on the other.
    return {&animator, player, buddy, playerChange, buddyChange};
}

// Builds the widgets and hands them to one behaviour that the rules talk to.
UIBehaviour& BuildScreen(SceneObject& root, Canvas& canvas) {
    // Null until BuildBalloon sets it, which has to happen before it is dereferenced below.
    Label* speech = nullptr;
    Animator& balloon = BuildBalloon(canvas, speech);
    const Board board = BuildScoreBoard(canvas);
    // Built ahead of the call because two of the arguments need it: the panel behaviour and the
    // label found beneath it.
    PlayerUIBehaviour& hand = BuildHandPanel(canvas);
    return root.Add<UIBehaviour>(
        {._enemyUI = BuildGuessPanel(canvas),
         ._playerUI = hand,
         ._enemyBalloon = balloon,
         ._enemySpeaks = *speech,
         .playerMarbleText = *board.player,
         .enemyMarbleText = *board.buddy,
         ._playerAddText = *board.playerChange,
         ._enemyAddText = *board.buddyChange,
         ._scoreBoardAnimator = *board.animator,
         ._inHand = hand.Object().GetChild("InHand/Text").Get<Label>(),
         ._reckoning = AddCallout(canvas.Object(), "Reckoning", {Anchor::Centre, {0, -120}, {940, 190}})});
}

/// The buttons' clicks go to the screen's gate, which passes them on to the rules.
void WireButtons(Canvas& canvas, UIBehaviour& ui) {
    // Finds a button by its path under the canvas, so the panels must already be built. The
    // handler is a member of the screen behaviour, called on ui.
    const auto wire = [&](std::string_view path, void (UIBehaviour::*click)()) {
        canvas.Object().GetChild(path).Get<Button>().Clicked.Add(&ui, click);
    };
    wire("HandPanel/AddButton", &UIBehaviour::Player_Add);
    wire("HandPanel/RemoveButton", &UIBehaviour::Player_Remove);
    wire("HandPanel/AcceptButton", &UIBehaviour::Player_Accept);
    wire("GuessPanel/OddButton", &UIBehaviour::Enemy_Odd);
    wire("GuessPanel/EvenButton", &UIBehaviour::Enemy_Even);
}

// Builds one game under the given parent. The order follows the references: the screen before its
// wiring, both sides and the screen before the rules, and the rules before the manager that plays
// them.
MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("OddOrEven");
    Camera& camera = AddGameCamera(root, View, Aim, 50);
    Canvas& canvas = AddGameCanvas(root);
    AddPicnicGround(root);
    Art::Peg& buddy = BuildBuddy(root);
    PlayerTurnBehaviour& player = BuildPlayerSide(root);
    EnemyTurnBehaviour& enemy = BuildBuddySide(root);
    UIBehaviour& ui = BuildScreen(root, canvas);
    WireButtons(canvas, ui);
    // Placed over the table and handed to the rules, which play it when the player wins.
    Emitter& confetti = Art::AddEffect(root, Art::Effect::Confetti, {{0, TableTop, 0.6f}, {}, 0.8f});
    // The first set of braces fills the game's own setup and the second that of the shared level
    // rules, with the pauses after a win or a loss.
    auto& rules =
        root.Add<OddOrEven_Gameplay>({._maxMarbleHold = Tuning::MaxMarbleHold,
                                      .initialMarbleCount = Tuning::InitialMarbleCount,
                                      ._firstTurn = Turn::Player,
                                      ._playerSetter = player,
                                      ._enemySetter = enemy,
                                      ._ui = ui,
                                      ._buddy = buddy.GetAnimator(),
                                      ._confetti = confetti},
                                     {._winSeconds = Tuning::WinSeconds, ._lossSeconds = Tuning::LossSeconds});
    return root.Add<OddOrEvenMiniGameManager>(
        {._rules = rules},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.45f, .shadowReach = 14, .fogFrom = 25, .fogTo = 80}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace OddOrEven

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::OddOrEven>() {
    // Registers the builder for this game type, with a single level.
    return {.LevelCount = 1, .Build = OddOrEven::BuildGame};
}
