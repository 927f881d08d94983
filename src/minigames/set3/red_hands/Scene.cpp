/*
 * Assembles the whole game under one root object and gives it to the manager. The builders for the
 * canvas signs each return the animator or component that others will drive, and BuildGame wires
 * these together with the hands, the kitchen and the rival's clock. Parts are passed by reference,
 * so whatever is referred to has to be built first: views and clock, then the rival, then the
 * player, then the gameplay, and last what listens to it. Animators and those who trigger them
 * agree through the key enums.
 */
#include "minigames/common/Stage.h"
#include "minigames/set3/red_hands/Gameplay.h"
#include "minigames/set3/red_hands/Hands.h"
#include "minigames/set3/red_hands/Kitchen.h"
#include "minigames/set3/red_hands/Looks.h"

namespace RedHands {
namespace {

using namespace Palette;
using namespace Tuning;

constexpr float WarningSize = 190;        ///< Canvas pixels across the warning's dial.
constexpr float TutorialGloveSize = 210;  ///< Canvas pixels across the tutorial's glove and its disc.

/// A warning triangle with an exclamation mark: it reads without its colour.
TexturePtr WarningPicture() {
    return Sketch::Shared("RedHandsWarning", 160, [](Sketch& sketch) {
        const Figure triangle = Figure::Polygon({{0, 0.78f}, {0.82f, -0.62f}, {-0.82f, -0.62f}});
        // Layers are painted from back to front: the grown ink triangle shows as a rim 0.08 wide
        // round the yellow one, and the mark goes on top.
        sketch.Fill(triangle.Grown(0.08f), Ink, 0.02f);
        sketch.Fill(triangle, Palette::Sun, 0.02f);
        // The bar and the dot are joined into one figure first, so a single fill draws the
        // exclamation mark.
        sketch.Fill(Figure::Stroke({{0, 0.36f}, {0, -0.12f}}, 0.17f) | Figure::Circle({0, -0.38f}, 0.1f), Ink, 0.02f);
    });
}

// The camera stands behind and above the player's hands and looks across the table, so +z leads
// away from the viewer and the rival faces it.
Camera& BuildCamera(SceneObject& root) { return AddGameCamera(root, {0, 7.6f, -8.2f}, {0, 0.1f, 1.9f}, 52); }

HeartRow& BuildHearts(Canvas& canvas, std::string name, std::string who, Color color, const Place& place) {
    SceneObject& group = AddRect(canvas.Object(), name + "Side", place);
    // The name is still needed here, so it is moved from only in the last call below.
    Art::AddPill(group, name + "Name", std::move(who), {Anchor::Left, {90, 0}, {170, 74}}, color);
    // Struck from the last index down: the heart at the row's far end goes first.
    return AddHeartRow(group, std::move(name), {Anchor::Left, {300, 0}, {}},
                       {.count = MaxHeart, .size = 76, .gap = 12, .losesFromTheRight = false});
}

/// The rival's warning: a triangle in a dial that runs out over the time left to pull away, and what to do.
Animator& BuildWarning(Canvas& canvas) {
    // The animator sits on this holder while the clips switch off the child. If it sat on the sign
    // itself, hiding the sign would switch off the animator too.
    SceneObject& holder = AddRect(canvas.Object(), "WarningSign", {Anchor::Centre, {130, -90}, Vec2{WarningSize}});
    SceneObject& sign = AddRect(holder, "Warning");
    Art::AddPlate(sign, "Dial", Cream, Place::Fill());
    // Each layer covers the middle of the one beneath: the dial is 190 across, the ring 168 and
    // the face 134. What shows of the ring is a band 17 pixels wide inside a rim of 11.
    auto& ring = AddRect(sign, "Time", {.size = Vec2{WarningSize - 22}})
                     .Add<Panel>({.color = Coral, .radius = WarningSize, .fill = {1, Fill::Way::Clockwise}});
    Art::AddPlate(sign, "Face", Cream, {.size = Vec2{WarningSize - 56}});
    Art::AddImage(sign, "Mark", WarningPicture(), {.position = {0, 6}, .size = Vec2{WarningSize - 70}});
    Art::AddPill(sign, "Say", "Pull away!", {Anchor::Bottom, {0, -52}, {300, 84}}, Coral);
    Clip hidden = Clip{}.On("Warning").Active(0);
    // The clip's callback keeps a Ref and tests it at each call, so it does nothing once the panel
    // is gone, which a plain reference couldn't tell.
    Ref<Panel> time{ring};
    // The ring runs from full to empty over AttackAfterWarningGap, the same constant that the
    // rival's clock waits between warning and strike. Triggered at the warning, the ring is empty
    // just as the slap comes; a different length here would mislead the player.
    Clip show = Clip{}
                    .On("Warning")
                    .Active(1)
                    .Scale({{0, 0.2f}, {0.1f, 1.2f}, {0.18f, 1}, {AttackAfterWarningGap, 1.08f}})
                    .Roll({{0, -14}, {0.12f, 6}, {0.2f, 0}})
                    .Drive({{0, 1}, {AttackAfterWarningGap, 0}}, [time](float left) {
                        if (time) time->fill.amount = left;
                    });
    // The sign shrinks to nothing in 0.12 seconds and is switched off at the end of that, after
    // which the animator goes back to Hidden, ready for the next warning.
    Clip exit = Clip{}.On("Warning").Scale({{0, 1}, {0.12f, 0}}).Active({{0, 1}, {0.12f, 0}});
    auto& animator = holder.Add<Animator>();
    animator.StartIn(WarningKey::Hidden, hidden)
        .OnTrigger(WarningKey::Show, show, {.fade = 0})
        .OnTrigger(WarningKey::Exit, exit, {.next = NameOf(WarningKey::Hidden), .fade = 0});
    return animator;
}

/// A glove that shows the swipe: up to slap, down to pull away.
Animator& BuildTutorial(Canvas& canvas) {
    // To the left of the warning's dial, which stands right of the middle, so that what to do and what comes are
    // read apart.
    SceneObject& tutorial = AddRect(canvas.Object(), "Tutorial", {Anchor::Centre, {-240, -60}, {400, 400}});
    // The glove on a sun disc with an ink rim, so that it stands out from the white and red cloth.
    SceneObject& glove = AddRect(tutorial, "Glove", {.size = Vec2{TutorialGloveSize}});
    Art::AddPlate(glove, "Rim", Ink, Place::Fill());
    // The disc is 16 pixels smaller than the rim, which leaves 8 pixels of ink showing all round.
    Art::AddPlate(glove, "Disc", Palette::Sun, {.size = Vec2{TutorialGloveSize - 16}});
    Art::AddImage(glove, "Picture", Art::Icons::Glove(), {.size = Vec2{TutorialGloveSize - 40}});
    // Both tips share one place above the glove, so each swipe clip has to switch the other tip
    // off as it switches its own on.
    Art::AddPill(tutorial, "SlapTip", "Swipe to slap!", {Anchor::Top, {0, 40}, {400, 90}}, Palette::Sun);
    Art::AddPill(tutorial, "DodgeTip", "Swipe to pull away!", {Anchor::Top, {0, 40}, {480, 90}}, Palette::Sky);
    Clip waiting = Clip{}.On("Glove").Active(0).On("SlapTip").Active(0).On("DodgeTip").Active(0);
    // The glove travels for 0.55 seconds, rests, and fades out by 0.9. Only then, by 0.95, does it
    // go back to its start, so the return isn't seen before the loop begins again at 1.1. For the
    // slap it moves from -170 up to 60, and for the dodge the same way down. Keep the fade's end
    // ahead of the return when changing these times.
    const auto swipe = [](std::string tip, float from, float to) {
        return Clip{}
            .On(tip)
            .Active(1)
            .On(tip == "SlapTip" ? "DodgeTip" : "SlapTip")
            .Active(0)
            .On("Glove")
            .Active(1)
            .Y({{0, from}, {0.55f, to}, {0.9f, to}, {0.95f, from}})
            .Opacity({{0, 0}, {0.1f, 1}, {0.7f, 1}, {0.9f, 0}})
            .Lasting(1.1f)
            .Loop();
    };
    auto& animator = tutorial.Add<Animator>();
    animator.StartIn(TutorKey::Waiting, waiting)
        .OnTrigger(TutorKey::Attack, swipe("SlapTip", -170, 60))
        .OnTrigger(TutorKey::Dodge, swipe("DodgeTip", 60, -170));
    // Left switched off once built, so no tip shows until this object is made active.
    tutorial.SetActive(false);
    return animator;
}

TurnSign& BuildTurnSign(Canvas& canvas, RedHands_Gameplay& gameplay) {
    // One place serves both signs, as TurnSign shows one at a time. It lies 120 pixels above the
    // player's hearts, whose group is 90 tall, so the two don't overlap.
    const Place place{Anchor::Bottom, {0, Art::BannerHeight + 190}, {420, 92}};
    // The object taken is the parent of the one that AddPill's result sits on, so the whole pill
    // is switched on and off and not just a part of it.
    SceneObject& slap = *Art::AddPill(canvas.Object(), "YourSlap", "Your slap!", place, Palette::Sun).Object().Parent();
    SceneObject& guard =
        *Art::AddPill(canvas.Object(), "TheirSlap", "Watch their hand!", place, Palette::Sky).Object().Parent();
    return canvas.Object().Add<TurnSign>({._gameplay = gameplay, ._slapSign = slap, ._guardSign = guard});
}

// The clock gets its own object and takes its times from the tuning constants, so the duel's
// difficulty is set there and not in the clock.
RedHands_EnemyTimer& BuildClock(SceneObject& root) {
    return root.AddChild("RivalClock")
        .Add<RedHands_EnemyTimer>({._timerSpeedMultipler = TimerSpeed,
                                   ._dodgeAreaStartPercentage = DodgeAreaStart,
                                   ._dodgeAreaLongPercentage = DodgeAreaLength,
                                   ._attackAtTime = AttackAtTime,
                                   ._attackAfterWarningGap = AttackAfterWarningGap,
                                   ._attackRandomLow = AttackRandomLow,
                                   ._attackRandomHigh = AttackRandomHigh});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("RedHands");
    Canvas& canvas = AddGameCanvas(root);
    Camera& camera = BuildCamera(root);
    Art::Peg& rivalPeg = BuildKitchen(root);

    // This has to be the same look as the peg's in the kitchen: its coat colours the rival's
    // sleeves, which pass for the peg's arms, and the name beside its hearts.
    const Art::PegLook rivalLook = Art::PegLook::Rival(2);
    const HandPair player = BuildPlayerHands(root, {Blue, Palette::Sun});
    const HandPair rival = BuildRivalHands(root, {Cream, rivalLook.coat});

    auto& playerHearts = root.AddChild("PlayerScore")
                             .Add<RedHands_CharacterUIBehaviour>(
                                 {._hearts = BuildHearts(canvas, "PlayerHearts", "You", Palette::Sun,
                                                         {Anchor::Bottom, {0, Art::BannerHeight + 70}, {560, 90}})});
    auto& rivalHearts =
        root.AddChild("RivalScore")
            .Add<RedHands_CharacterUIBehaviour>(
                {._hearts = BuildHearts(canvas, "RivalHearts", "Rival", rivalLook.coat,
                                        {Anchor::TopLeft, {40, -Art::HudHeight - 70}, {560, 90}, {0, 0.5f}})});

    RedHands_EnemyTimer& enemyClock = BuildClock(root);
    auto& input = AddTouchSurface(canvas).Add<RedHands_InputManager>();
    // The rival's behaviour gets the clock and the tutorial, and the player's gets the rival and
    // the touch input, which is why the rival is built before the player.
    auto& enemy = root.AddChild("Rival").Add<RedHands_EnemyBehaviour>(
        {._timer = enemyClock, ._tutorial = BuildTutorial(canvas)}, {.character = RedHandsChar::Enemy,
                                                                     ._animator = rival.body,
                                                                     .score = rivalHearts,
                                                                     ._leftHand = rival.left,
                                                                     ._rightHand = rival.right});
    auto& you = root.AddChild("Player").Add<RedHands_PlayerBehaviour>({._enemy = enemy, ._input = input},
                                                                      {.character = RedHandsChar::Player,
                                                                       ._animator = player.body,
                                                                       .score = playerHearts,
                                                                       ._leftHand = player.left,
                                                                       ._rightHand = player.right});
    // The gameplay counts from the same MaxHeart that sets the length of both heart rows. With 3,
    // the losses leave 2, 1 and 0, which are just the indexes of the hearts to strike; two
    // separate numbers could leave hearts unstruck.
    auto& gameplay = root.Add<RedHands_Gameplay>(
        {._enemy = enemy, ._player = you, ._maxHeart = MaxHeart, ._warningIndicator = BuildWarning(canvas)},
        {._winSeconds = WinSeconds, ._lossSeconds = LossSeconds});
    BuildTurnSign(canvas, gameplay);
    // The face listens to the gameplay for stages and the result, and straight to the clock for
    // the warning. The confetti is built here but is played only when the player wins.
    root.Add<RivalFace>({._rival = rivalPeg,
                         ._gameplay = gameplay,
                         ._clock = enemyClock,
                         ._confetti = Art::AddEffect(root, Art::Effect::Confetti, {{0, 0.3f, 0.5f}, {}, 1.4f})});

    // The manager knows the gameplay as its rules, so the result that the gameplay finishes with
    // is what ends the level.
    return root.Add<RedHands_MinigameManager>(
        {._rules = gameplay},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 28, .fogFrom = 30, .fogTo = 90}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace RedHands

// Ties the game's type to its one level and its build function. It stands outside RedHands because
// a template can be specialised only from a namespace that encloses its own, and BuildGame,
// private to this file, can still be named here.
template <>
MiniGamePrefab PrefabOf<MiniGameTypes::RedHands>() {
    return {.LevelCount = 1, .Build = RedHands::BuildGame};
}
