/*
 * Builds the whole scene of the duel and wires its parts together. Canvas, camera, fair and grip
 * come first, then the rival's clock, the touch input and the two hands, and then the score board
 * and the rules that refer to them. The links that run backwards, from the clock to the hands and
 * from the sign to the rules, are made once both ends exist. The face and the sayings are added
 * after the rules whose events they follow.
 */
#include "minigames/common/Stage.h"
#include "minigames/set3/finger_wrestling/Fair.h"
#include "minigames/set3/finger_wrestling/Grip.h"
#include "minigames/set3/finger_wrestling/Looks.h"
#include "minigames/set3/finger_wrestling/Rules.h"
#include "minigames/set3/finger_wrestling/Tuning.h"

namespace FingerWrist {
namespace {

using namespace Palette;
using namespace Tuning;

constexpr float WarningSize = 170;  ///< Canvas pixels across the warning's dial.

/// A thumb coming down on a bar, in a burst: the strike on its way, which reads without its colour.
TexturePtr WarningPicture() {
    return Sketch::Shared("ThumbStrikeWarning", 160, [](Sketch& sketch) {
        const Figure burst = Art::StarFigure();
        // The grown ink star is filled first, so the yellow one laid over it leaves a dark rim
        // 0.07 wide.
        sketch.Fill(burst.Grown(0.07f), Ink, 0.02f);
        sketch.Fill(burst, Palette::Sun, 0.02f);
        // Bar and dot are joined into one figure, so a single fill draws the whole mark.
        sketch.Fill(Figure::Stroke({{0, 0.42f}, {0, -0.08f}}, 0.2f) | Figure::Circle({0, -0.34f}, 0.12f), Ink, 0.02f);
    });
}

Camera& BuildCamera(SceneObject& root) { return AddGameCamera(root, {0, 6.0f, -9.0f}, {0, 1.0f, 2.2f}, 30); }

/// One side's row of hearts beside its name, which leaves at the end of the duel.
std::pair<Ref<HeartRow>, Ref<Animator>> BuildHearts(Canvas& canvas, std::string name, std::string who, Color color,
                                                    const Place& place) {
    SceneObject& group = AddRect(canvas.Object(), name + "Side", place);
    Art::AddPill(group, name + "Name", std::move(who), {Anchor::Left, {90, 0}, {170, 74}}, color);
    // The count is the same WinnerScore that the score board starts from, so each new score is the
    // index of a heart: the first loss takes 3 to 2 and strikes index 2. The name is moved only
    // here, after its last other use.
    HeartRow& row = AddHeartRow(group, std::move(name), {Anchor::Left, {300, 0}, {}},
                                {.count = WinnerScore, .size = 76, .gap = 12, .losesFromTheRight = false});
    auto& animator = group.Add<Animator>();
    // The row swells to 1.1 in the first 0.1 s, then shrinks and is gone at 0.35 s. Exit is final,
    // so the row doesn't come back to Shown.
    animator.StartIn(RowKey::Shown, Clip{})
        .OnTrigger(RowKey::Exit, Clip{}.Scale({{0, 1}, {0.1f, 1.1f}, {0.35f, 0}}).Opacity({{0, 1}, {0.35f, 0}}),
                   {.final = true});
    return {row, animator};
}

/// The rival's warning over the grip: a burst with a mark in a dial that runs out over the time to the strike.
SceneObject& BuildWarning(Canvas& canvas) {
    SceneObject& holder = AddRect(canvas.Object(), "WarningSign", {Anchor::Centre, {250, 60}, Vec2{WarningSize}});
    SceneObject& sign = AddRect(holder, "Warning");
    Art::AddPlate(sign, "Dial", Cream, Place::Fill());
    // The layers are stacked in the order they are added. The ring is 150 pixels across and the
    // face over it 120, so the part of the ring that shows is a band 15 pixels wide.
    auto& ring = AddRect(sign, "Time", {.size = Vec2{WarningSize - 20}})
                     .Add<Panel>({.color = Coral, .radius = WarningSize, .fill = {1, Fill::Way::Clockwise}});
    Art::AddPlate(sign, "Face", Cream, {.size = Vec2{WarningSize - 50}});
    Art::AddImage(sign, "Mark", WarningPicture(), {.size = Vec2{WarningSize - 56}});
    Art::AddPill(sign, "Say", "Here it comes!", {Anchor::Top, {0, 56}, {330, 80}}, Coral);
    // The clip's callback outlives this function, so it captures a Ref and tests it before writing
    // to the panel. The dial empties at AttackReflexTime, the same value that the clock is given
    // for its strike; a separate number here would let the two drift apart.
    Ref<Panel> time{ring};
    // An animator starts afresh each time its object is switched on: the dial runs from full at every warning.
    Art::Animate(holder, Clip{}
                             .On("Warning")
                             .Scale({{0, 0.2f}, {0.1f, 1.2f}, {0.18f, 1}, {AttackReflexTime, 1.06f}})
                             .Roll({{0, -14}, {0.12f, 6}, {0.2f, 0}})
                             .Drive({{0, 1}, {AttackReflexTime, 0}}, [time](float left) {
                                 if (time) time->fill.amount = left;
                             }));
    // Hidden from the start; the clock gets this holder as its warning sign.
    holder.SetActive(false);
    return holder;
}

EnemyIntelligence& BuildClock(SceneObject& root, SceneObject& warning) {
    return root.AddChild("RivalClock")
        .Add<EnemyIntelligence>({._warningSign = warning,
                                 .decisionDelayTime = DecisionDelayTime,
                                 .decisionDrawn = DecisionDrawn,
                                 .attackReflexTime = AttackReflexTime,
                                 .dodgeReflexTime = DodgeReflexTime,
                                 .attackRolls = AttackRolls,
                                 .attackBelow = AttackBelow});
}

ScoreController& BuildScoreBoard(SceneObject& root, Canvas& canvas, Color rivalColor) {
    // The player's row hangs from the bottom edge and the rival's from the top, each offset by the
    // height of the banner or the HUD there. Both animators go to the score board, which sends the
    // rows off together.
    const auto [you, yourRow] = BuildHearts(canvas, "PlayerHearts", "You", Palette::Sun,
                                            {Anchor::BottomLeft, {40, Art::BannerHeight + 200}, {560, 90}, {0, 0.5f}});
    const auto [rival, rivalRow] = BuildHearts(canvas, "RivalHearts", "Rival", rivalColor,
                                               {Anchor::TopLeft, {40, -Art::HudHeight - 70}, {560, 90}, {0, 0.5f}});
    return root.AddChild("ScoreBoard")
        .Add<ScoreController>({._winnerScore = WinnerScore,
                               ._playerScoreNodes = you,
                               ._enemyScoreNodes = rival,
                               ._heartsAnimators = {yourRow, rivalRow},
                               ._readySetGo = AddReadySetGo(canvas, ReadySetGoBeat)});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("FingerWrestling");
    Canvas& canvas = AddGameCanvas(root);
    Camera& camera = BuildCamera(root);
    // A plum coat and a coral party hat, clear of the player's blue cap on the thumbs.
    const Art::PegLook rivalLook = Art::PegLook::Rival(2);
    Art::Peg& rivalPeg = BuildFair(root, rivalLook);
    // One rivalLook dresses the peg across the table, the sleeve and the thumb's hat, and its coat
    // also colours the name by the hearts, so the rival is recognised by a change in one place.
    const Grip grip =
        BuildGrip(root, {{Blue, Palette::Sun}, Art::PegLook::Player()}, {{Cream, rivalLook.coat}, rivalLook});

    SceneObject& warning = BuildWarning(canvas);
    EnemyIntelligence& clock = BuildClock(root, warning);
    auto& input =
        AddTouchSurface(canvas).Add<PlayerInputManager>({._hint = AddHint(canvas, "Tap as their thumb comes down!")});
    // The first braces fill the hand's own setup and the second that of CharBase.
    auto& enemy = root.AddChild("Rival").Add<EnemyBehaviour>({._ai = clock}, {._characterAnimator = grip.rival});
    auto& you = root.AddChild("Player").Add<PlayerBehaviour>({._input = input}, {._characterAnimator = grip.player});
    ScoreController& scoreBoard = BuildScoreBoard(root, canvas, rivalLook.coat);
    auto& gameplay = root.Add<FingerWrestGameplay>({._scoreBoard = scoreBoard, ._player = you, ._enemy = enemy},
                                                   {._winSeconds = WinSeconds, ._lossSeconds = LossSeconds});
    // The rival's hand needs the clock when it is built, so the clock can get the hands only
    // afterwards.
    clock.SetHands(enemy, you);
    // Closes the loop of rounds: GetReady plays the sign, and its Go calls NewRoundGo, which
    // unlocks both hands and raises RoundStarted.
    scoreBoard.ReadySetGoSign().Go.Add(&gameplay, &FingerWrestGameplay::NewRoundGo);
    // The grip is looked up by name, so this has to follow BuildGrip and the name has to match the
    // child made there.
    root.Add<RivalFace>({._rival = rivalPeg,
                         ._gameplay = gameplay,
                         ._ai = clock,
                         ._grip = root.GetChild("Grip"),
                         ._confetti = Art::AddEffect(root, Art::Effect::Confetti, {{0, 0.3f, 1.5f}, {}, 1.4f})});
    root.Add<Sayings>({._gameplay = gameplay,
                       ._playerHand = grip.player.Object(),
                       ._callout = AddCallout(canvas.Object(), "Say", {Anchor::Centre, {0, 600}, {900, 110}})});

    return root.Add<FingerWrest_Minigame>(
        {._rules = gameplay},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 24, .fogFrom = 30, .fogTo = 80}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace FingerWrist

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::FingerWrestling>() {
    return {.LevelCount = 1, .Build = FingerWrist::BuildGame};
}
