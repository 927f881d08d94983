/*
 * Builds the whole rock-paper-scissors scene in code: the canvas, the camera, the parlour, and a
 * table with hands, buttons, hearts and a rival for each match. `BuildGame` makes what the matches
 * share and passes it down in a `Stage`; `BuildLevel` then makes one match and wires its parts
 * into `RPSLevelManager`. Play runs through named triggers and cues: the hands' clips answer
 * triggers built from a move and a result, and the cues set into them mark the moments of impact.
 * Clip lengths and rule delays both come from `Tuning`, so they must be changed together.
 */
#include "art/Hand.h"
#include "minigames/common/CameraFollower.h"
#include "minigames/common/Stage.h"
#include "minigames/set3/rps/Levels.h"
#include "minigames/set3/rps/Marks.h"
#include "minigames/set3/rps/Parlour.h"
#include "minigames/set3/rps/Rules.h"
#include "minigames/set3/rps/Tuning.h"

namespace RockPaperScissors {
namespace {

using namespace Palette;
using namespace Tuning;

const Vec3 TableView{0, 8.6f, -7.6f};
const Vec3 TableAim{0, 0, 1.0f};
// An offset, not a place: added to `TableView` it starts the camera at (0, 11, -10.8), from where
// it comes down and forward to (0, 8.6, -7.6).
const Vec3 IntroFrom{0, 2.4f, -3.2f};  ///< Of the camera's way in, from where it ends.
constexpr float IntroPitch = -14;

constexpr float HandScale = 1.35f;
constexpr float HandHeight = 0.9f;  ///< Of the wrists over the table.
/// The player's arm comes in from the near right corner, clear of the buttons; the rival's from across the table.
const Pose PlayerHandRest{{1.15f, HandHeight, -0.7f}, {-90, 160, 0}, HandScale};
const Pose RivalHandRest{{-0.35f, HandHeight, 2.5f}, {-90, -10, 0}, HandScale};
constexpr bool LeftHands = true;  ///< Both are seen palm down, with the thumb toward the player's left.

constexpr float ButtonRadius = 0.46f;
constexpr float ButtonsZ = -2.6f;
constexpr float ButtonsX = -0.6f;  ///< Of the middle button: the row keeps left of the player's arm.
constexpr float ButtonGap = 1.13f;

// Three shakes of 0.36 s take 1.08 s. `ResultLearnDelay` is 1.75 s, which leaves about 0.67 s for
// the thrown shapes to be read before the result; more or slower shakes eat into that time.
const Art::HandShake Shake{.shakes = Shakes, .beat = ShakeBeat};

Art::HandShape ShapeOf(MoveType move) {
    switch (move) {
        case MoveType::Rock: return Art::HandShape::Fist();
        case MoveType::Paper: return Art::HandShape::Spread();
        case MoveType::Scissors: return Art::HandShape::Scissors();
    }
    // Reached only by a value outside the three moves, since each case returns.
    return Art::HandShape::Fist();
}

// The still pose under the win, lose and draw clips, so a hand keeps the shape it threw while the
// result moves it.
Clip Held(MoveType move) { return Art::HandClip(ShapeOf(move), LeftHands); }

// Shakes the fist, then shows the move. With `buzzes`, a `LightImpact` cue is set at the fall of
// each shake, three in all; `BuildHand` asks for them on the player's hand alone, so the two hands
// shaking together don't cue twice.
Clip Select(MoveType move, bool buzzes) {
    Clip clip = Art::HandShakeClip(ShapeOf(move), Shake, LeftHands);
    if (buzzes) {
        for (int i = 0; i < Shake.shakes; ++i) clip.At(Shake.FallsAt(i), NameOf(HandCue::LightImpact));
    }
    return clip;
}

/// The winner rears up and comes down on the loser's hand.
Clip Win(MoveType move) {
    // The cue sits at `ImpactSeconds`, the same moment at which `Lose` starts its knock. The two
    // clips run on different hands and meet only because they share that constant and start
    // together. The fixed key at 0.55 s has to stay between `ImpactSeconds` and `ResultSeconds`.
    return Held(move)
        .On("Hand")
        .Pitch({{0, 0}, {ImpactSeconds * 0.5f, 30}, {ImpactSeconds, -12}, {0.55f, 6}, {ResultSeconds, 0}})
        .Y({{0, 0}, {ImpactSeconds, 0.3f}, {ResultSeconds, 0}})
        .At(ImpactSeconds, NameOf(HandCue::WinImpact))
        .Lasting(ResultSeconds);
}

/// The loser is knocked back and shakes itself.
Clip Lose(MoveType move) {
    // Nothing moves until 0.32 s; by 0.42 s the hand is thrown back and down. The roll's keys fall
    // at 0.52 and 0.67 s, so `ResultSeconds` must stay above 0.67 for the keys to keep their
    // order. The clip ends still tilted and lowered, and the fade into `Ready` brings the hand
    // home.
    return Held(move)
        .On("Hand")
        .Pitch({{0, 0}, {ImpactSeconds, 0}, {ImpactSeconds + 0.1f, -28}, {ResultSeconds, -8}})
        .Y({{0, 0}, {ImpactSeconds, 0}, {ImpactSeconds + 0.1f, -0.45f}, {ResultSeconds, -0.2f}})
        .Roll({{ImpactSeconds, 0}, {ImpactSeconds + 0.2f, 14}, {ImpactSeconds + 0.35f, -10}, {ResultSeconds, 0}})
        .At(ImpactSeconds, NameOf(HandCue::LoseImpact))
        .Lasting(ResultSeconds);
}

/// Neither: a wobble.
Clip Draw(MoveType move) {
    // Carries no impact cue, as no heart goes on a draw. It is also shorter than the other
    // results, 0.5 s against 0.9.
    return Held(move).On("Hand").Roll({{0, 0}, {0.12f, 12}, {0.26f, -12}, {0.4f, 0}}).Lasting(0.5f);
}

/// The rival's hand at the end: a fist pumped over the table, or a glove knocked flat that slides away.
void AnimateRivalEnd(Animator& animator) {
    // Both clips are final and name no next state, unlike the results of a throw, which lead back
    // to `Ready`. The pump loops for as long as the scene stands; the flop plays through once,
    // bouncing at 0.7 s and sliding on until 1.2 s.
    animator
        .OnTrigger(HandEndKey::Pump,
                   Art::HandClip(Art::HandShape::Fist(), LeftHands)
                       .On("Hand")
                       .Y(Curve::Swing(0.25f, 0.8f, 0.5f))
                       .Pitch(Curve::Swing(12, -18, 0.5f))
                       .Loop(),
                   {.fade = 0.2f, .final = true})
        .OnTrigger(HandEndKey::Flop,
                   Art::HandClip(Art::HandShape::Fist(), Art::HandShape::Spread(), 0.3f, LeftHands)
                       .On("Hand")
                       .Y({{0, 0}, {0.2f, 0.35f}, {0.55f, -0.45f}, {0.7f, -0.38f}, {0.85f, -0.45f}})
                       .Z({{0, 0}, {0.55f, 0.3f}, {1.2f, 0.6f}})
                       .Pitch({{0, 0}, {0.2f, 20}, {0.55f, -8}, {0.7f, -2}, {0.85f, -8}})
                       .Roll({{0, 0}, {0.55f, 28}, {1.2f, 34}}),
                   {.fade = 0.1f, .final = true});
}

// Makes either side's hand by the same steps; `isAI` changes only the buzz cues and what the
// behaviour is told. The animator, the cue detector and the row of hearts have to exist first,
// because the behaviour added last takes references to them.
RPSHandBehaviour& BuildHand(SceneObject& level, std::string name, const Art::HandLook& look, const Pose& rest,
                            bool isAI, HeartRow& hearts) {
    SceneObject& hand = Art::AddHand(level, std::move(name), look, rest);
    const std::string ready = NameOf(HandKey::Ready);
    auto& animator = hand.Add<Animator>();
    animator.StartIn(
        HandKey::Ready,
        Art::HandClip(Art::HandShape::Fist(), LeftHands).On("Hand").Pitch(Curve::Swing(0, 6, 1.4f)).Loop());
    // Each move gets one trigger for the throw and three for its results, twelve in all, so
    // whatever pair the rules ask for has a clip. A throw names no next state, so it isn't sent
    // back to `Ready` before its result arrives; a result returns there by itself.
    for (const MoveType move : {MoveType::Rock, MoveType::Paper, MoveType::Scissors}) {
        animator.OnTrigger(SelectKey(move), Select(move, !isAI), {.fade = 0.08f})
            .OnTrigger(ResultKey(move, Result::Win), Win(move), {.next = ready, .fade = 0.05f})
            .OnTrigger(ResultKey(move, Result::Lose), Lose(move), {.next = ready, .fade = 0.05f})
            .OnTrigger(ResultKey(move, Result::Draw), Draw(move), {.next = ready, .fade = 0.05f});
    }
    auto& cues = hand.Add<AnimEventTriggerDetector>();
    Emitter& puff = Art::AddEffect(hand, Art::Effect::Puff, {{0, 0.6f, 0}, {}, 0.9f});
    // Both hands listen to their own cues, but only the loser's clip holds `LoseImpact`, so the
    // puff rises from the beaten hand. The other cues pass through here without effect.
    cues.AnimEventOccured.Add(&hand, [&puff](const std::string& cue) {
        if (ParseEnum<HandCue>(cue) == HandCue::LoseImpact) puff.Play();
    });
    return hand.Add<RPSHandBehaviour>({.IsAI = isAI, ._animator = animator, ._cues = cues, ._heartAnimators = hearts});
}

// The button's name and its mark both derive from `move`, so they can't disagree with the move it
// throws. `x` is measured from the middle of the row.
RPSButtonBehaviour& BuildButton(SceneObject& buttons, MoveType move, Color color, float x, SceneObject& hint) {
    PushButton& button =
        AddPushButton(buttons, NameOf(move),
                      {.color = color, .radius = ButtonRadius, .mark = MarkOf(move), .hint = hint}, {{x, 0, 0}});
    return button.Object().Add<RPSButtonBehaviour>({._moveType = move, ._button = button});
}

// The vector holds references; the buttons themselves belong to the "Buttons" object under the
// level. All three are given the same hint.
std::vector<Ref<RPSButtonBehaviour>> BuildButtons(SceneObject& level, SceneObject& hint) {
    SceneObject& buttons = level.AddChild("Buttons", {{ButtonsX, 0, ButtonsZ}});
    return {BuildButton(buttons, MoveType::Rock, Coral, -ButtonGap, hint),
            BuildButton(buttons, MoveType::Paper, Palette::Sky, 0, hint),
            BuildButton(buttons, MoveType::Scissors, Mint, ButtonGap, hint)};
}

Art::Peg& BuildRival(SceneObject& level, const Art::PegLook& look) {
    Art::Peg& rival = Art::AddPeg(level, "Rival", look, {{0, -2.2f, 5.4f}, {0, 180, 0}, 1.9f});
    // `Cheer` and `Won` play the same move but end differently: a cheer after a throw falls back
    // to `Idle`, while the one that ends the match is final. `Groan` names no next state, so the
    // rival sulks until another trigger comes.
    rival.OnTrigger(NameOf(RivalKey::Idle), Art::PegMoves::Idle(), {.fade = 0.3f})
        .OnTrigger(NameOf(RivalKey::Think), Art::PegMoves::Wave(), {.fade = 0.2f})
        .OnTrigger(NameOf(RivalKey::Cheer), Art::PegMoves::Cheer(), {.next = NameOf(RivalKey::Idle), .fade = 0.2f})
        .OnTrigger(NameOf(RivalKey::Groan), Art::PegMoves::Sulk(), {.fade = 0.2f})
        .OnTrigger(NameOf(RivalKey::Won), Art::PegMoves::Cheer(), {.fade = 0.2f, .final = true})
        .OnTrigger(NameOf(RivalKey::Beaten), Art::PegMoves::Topple(0.2f), {.fade = 0.1f, .final = true});
    // Set after the triggers are registered, since `Idle` is itself one of them.
    rival.GetAnimator().SetTrigger(NameOf(RivalKey::Idle));
    return rival;
}

constexpr float HeartsX = 345;  ///< Canvas pixels from the middle to each row of hearts.

/// A side's hearts under the goal, with whose they are above them: the player's on the left, the rival's on the right,
/// both out at the sides, clear of the rival's head as it sways, cheers or sulks.
HeartRow& BuildHearts(Canvas& canvas, std::string name, std::string owner, int count, float x) {
    constexpr float Top = -Art::HudHeight - 280;
    Art::AddPill(canvas.Object(), name + "Owner", std::move(owner), {Anchor::Top, {x, Top + 66}, {190, 60}},
                 x < 0 ? Blue : Coral);
    // The sign of `x` tells whose row this is: the player's, at -345, is the one that loses from
    // the right, the end nearer the middle of the screen.
    return AddHeartRow(canvas.Object(), std::move(name), {Anchor::Top, {x, Top}, {}},
                       {.count = count, .size = 56, .gap = 6, .losesFromTheRight = x < 0});
}

SceneObject& BuildTurnSign(Canvas& canvas) {
    // The sign is the parent of the object the pill call gives back, so that the pulse and the
    // hiding take in everything under it.
    SceneObject& sign = *Art::AddPill(canvas.Object(), "YourThrow", "Your throw!",
                                      {Anchor::Bottom, {-190, Art::BannerHeight + 540}, {360, 96}}, Palette::Sun)
                             .Object()
                             .Parent();
    Art::Animate(sign, Clip{}.Scale(Curve::Swing(1, 1.06f, 1)));
    // Starts hidden; the rules show it when the player may throw.
    sign.SetActive(false);
    return sign;
}

// What the matches share. It holds references only, so copies of it are cheap and point at the
// same canvas, camera, hint and callout.
struct Stage {
    Canvas& canvas;
    Camera& camera;
    SceneObject& hint;
    Callout& say;
};

// Builds one match. The table, rival, hands, buttons and confetti go under the "Match" object,
// while the hearts, the count-in and the turn sign go on the shared canvas. The hearts come before
// the hands because each hand is handed its own side's row.
RPSLevelManager& BuildLevel(SceneObject& parent, const Match& match, const Stage& stage) {
    SceneObject& level = parent.AddChild("Match");
    BuildTable(level, match.felt);
    Art::Peg& rival = BuildRival(level, match.rival);
    HeartRow& playerHearts = BuildHearts(stage.canvas, "PlayerHearts", "You", match.playerHearts, -HeartsX);
    HeartRow& rivalHearts = BuildHearts(stage.canvas, "RivalHearts", "Rival", match.rivalHearts, HeartsX);
    RPSHandBehaviour& player = BuildHand(level, "PlayerHand", {.cuff = Blue, .sleeve = Palette::Sun, .left = LeftHands},
                                         PlayerHandRest, false, playerHearts);
    RPSHandBehaviour& opponent =
        BuildHand(level, "RivalHand", {.cuff = Cream, .sleeve = match.rival.coat, .left = LeftHands}, RivalHandRest,
                  true, rivalHearts);
    auto buttons = BuildButtons(level, stage.hint);
    Emitter& confetti = Art::AddEffect(level, Art::Effect::Confetti, {{0, 0.2f, 1.5f}, {}, 1.4f});
    // Only the rival's glove learns the end clips, and it must learn them before `Decided` can set
    // their triggers below.
    Animator& rivalGlove = opponent.Object().Get<Animator>();
    AnimateRivalEnd(rivalGlove);
    // The animator and the cue detector are looked up on the camera, so `BuildCamera` must have
    // put them there before any match is built.
    auto& rules = level.Add<RPSLevelManager>({.PlayerHand = player,
                                              .AIHand = opponent,
                                              ._buttons = std::move(buttons),
                                              ._resultLearnDelay = ResultLearnDelay,
                                              ._cameraAnimator = stage.camera.Object().Get<Animator>(),
                                              ._cameraCues = stage.camera.Object().Get<AnimEventTriggerDetector>(),
                                              ._opening = AddReadySetGo(stage.canvas, CountBeat),
                                              ._turnSign = BuildTurnSign(stage.canvas),
                                              ._rival = rival,
                                              ._confetti = confetti,
                                              ._say = stage.say},
                                             LevelRulesSetup{._winSeconds = WinDelay, ._lossSeconds = LossDelay});
    // The rival's hand goes with the rival: it pumps as the rival cheers, and flops as the rival topples.
    rules.Decided.Add(&level,
                      [&rivalGlove](bool won) { rivalGlove.SetTrigger(won ? HandEndKey::Flop : HandEndKey::Pump); });
    return rules;
}

Camera& BuildCamera(SceneObject& root) {
    Camera& camera = AddGameCamera(root, TableView, TableAim, 52);
    AddIntroGlide(
        camera, {.from = IntroFrom, .pitch = IntroPitch, .seconds = GlideSeconds, .cue = NameOf(CameraCue::CameraSet)});
    // Passes on the `CameraSet` cue that the glide ends with; `BuildLevel` fetches this detector
    // for the rules.
    camera.Object().Add<AnimEventTriggerDetector>();
    return camera;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("RockPaperScissors");
    Canvas& canvas = AddGameCanvas(root);
    Art::AddRibbon(canvas.Object(), "Goal", "Win the hand game", Plum,
                   {Anchor::Top, {0, -Art::HudHeight - 70}, {760, 120}});
    SceneObject& hint = AddHint(canvas, "Tap rock, paper or scissors");
    Camera& camera = BuildCamera(root);
    BuildParlour(root);
    // The callout is made here, once, so that the matches speak through the same one.
    const Stage stage{canvas, camera, hint,
                      AddCallout(canvas.Object(), "Say", {Anchor::Bottom, {0, Art::BannerHeight + 690}, {900, 110}})};
    // The callback takes `stage` by value because the local is gone once this function returns;
    // the objects its references name live on in the scene.
    return root.Add<RPSMinigameManager>(
        {._levels = LevelsFor(Matches,
                              [stage](SceneObject& level, const Match& match) -> RPSLevelManager& {
                                  return BuildLevel(level, match, stage);
                              })},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 30, .fogFrom = 40, .fogTo = 90}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace RockPaperScissors

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::RPSMinigame>() {
    // The count and the levels that `BuildGame` makes both come from `Matches`, so adding a match
    // there is enough to keep them in step.
    return {.LevelCount = std::size(RockPaperScissors::Matches), .Build = RockPaperScissors::BuildGame};
}
