/*
 * Builds the game out of objects and components. BuildGame makes the camera, the canvas and the
 * parts that the courts share; BuildLevel, reached through the level list with one Court's
 * numbers, adds a player, a thrower and a gym. The order inside a court matters: the player's
 * chest must exist before the thrower who aims at it, and both before the rules that join them. A
 * court runs along z, with the player at 0 and the thrower at ThrowDistance, 7.5 m.
 */
#include "art/Keeper.h"
#include "art/Ragdoll.h"
#include "minigames/common/Stage.h"
#include "minigames/set1/dodge_ball/CourtLooks.h"
#include "minigames/set1/dodge_ball/Levels.h"
#include "minigames/set1/dodge_ball/Rules.h"
#include "minigames/set1/dodge_ball/Tuning.h"

namespace DodgeBall {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using namespace Tuning;

constexpr float ChestHeight = 1.05f;
constexpr float ThrowHeight = 1.75f;  ///< Of the thrower's hand, where each ball leaves it.
const Color Rubber = Lighter(Coral, 0.05f);

/// The player's peg, facing the thrower, with a ragdoll whose parts the balls hit, and the mark the balls are
/// thrown at, on its chest so that it leans with it.
DodgeBallCharacterController& BuildPlayer(SceneObject& court, SceneObject*& chest) {
    Art::Peg& peg = Art::AddPeg(court, "Player", Art::PegLook::Player());
    Art::MarkAsPlayer(peg);
    std::vector<Ref<Body>> parts = Art::AddRagdoll(peg);
    for (const auto& part : parts) part->Object().SetTag("Player");
    // A child of the peg, so it leans along. The thrower reads its position at each launch and so
    // aims at where the chest is then.
    chest = &peg.Object().AddChild("Target", {{0, ChestHeight, 0}});
    return peg.Object().Add<DodgeBallCharacterController>({._transform = peg.Object(),
                                                           ._leanBody = parts.front(),
                                                           ._pegAnimator = peg.GetAnimator(),
                                                           ._xRotLimiter = XRotLimiter,
                                                           ._zRotLimiter = ZRotLimiter,
                                                           ._dodgeSpeed = DodgeSpeed,
                                                           ._camXRotLimit = CamXRotLimit,
                                                           ._cameraSway = CameraSway,
                                                           ._fallForce = FallForce});
}

/// A ball of the stock, waiting in the thrower's hand.
Ref<DodgeBallTurretBallBehaviour> BuildBall(SceneObject& hand, const Court& level, int number) {
    SceneObject& ball = hand.AddChild("Ball");
    SceneObject& look = ball.AddChild("Look");
    Art::Add(look, Ball{BallRadius}, Material{Rubber, Pattern::Band(Cream, -0.03f, 0.03f)}.Gloss(0.7f),
             {{}, {0, 0, 30 * float(number)}});
    ball.Add<Collider>({.volume = Volume::Sphere(BallRadius), .bounce = 0.4f});
    // Kinematic and without gravity, so physics doesn't pull it out of the hand while it waits
    // there.
    ball.Add<Body>({.kinematic = true, .mass = 0.4f, .gravity = false});
    auto& animator = ball.Add<Animator>();
    // The burst swells the look to 1.5 times in 0.08 s and shrinks it to nothing by 0.18 s. It
    // plays on the Look child, so the collider on the ball itself isn't scaled.
    animator.StartIn(BallKey::Ready, {})
        .OnTrigger(
            BallKey::Explode,
            Clip{}.On("Look").Scale({{0, 1}, {0.08f, 1.5f}, {0.18f, 0}}).Active({{0, 1}, {0.17f, 1}, {0.18f, 0}}),
            {.fade = 0, .final = true});
    return ball.Add<DodgeBallTurretBallBehaviour>({._speed = level.speed, ._missAfter = MissAfter});
}

/// The thrower: the Keeper on a low stand at the far end of the court, a ball in her hand and her stock on a rack.
DodgeBallTurretBehaviour& BuildThrower(SceneObject& court, const Court& level, SceneObject& target,
                                       Ref<Art::Keeper>& keeperOut) {
    // Turned half round to face the player, which reverses x and z for what is placed on the
    // stand: the rack's x of -1.8 and z of 0.4 come out in the court at x 1.8 and z 7.5 - 0.4 =
    // 7.1.
    SceneObject& stand = court.AddChild("Thrower", {{0, 0, ThrowDistance}, {0, 180, 0}});
    Art::AddPodium(stand, 1.1f, 0.35f, {});
    Art::Keeper& keeper = Art::AddKeeper(stand, "Keeper", {{0, 0.35f, 0}});
    keeperOut = keeper;
    SceneObject& body = keeper.Object().GetChild("Body");
    // The stand's 0.35 m is taken off the height, since the Keeper already stands on top of it. As
    // a child of the body that wobbles, the hand carries the waiting balls along.
    SceneObject& hand = body.AddChild("Hand", {{0.7f, ThrowHeight - 0.35f, 0.55f}});
    std::vector<Ref<DodgeBallTurretBallBehaviour>> balls;
    for (int i = 0; i < level.balls; ++i) balls.push_back(BuildBall(hand, level, i));

    // The rack beside her, a ball in each cradle, the next to be thrown nearest her.
    SceneObject& rack = stand.AddChild("Rack", {{-1.8f, 0, 0.4f}});
    // Half a metre a ball and 0.2 m over: 5 balls need 2.7 m, 9 need 4.7 m.
    const float length = 0.5f * float(level.balls) + 0.2f;
    Art::Add(rack, Box{{0.6f, 0.1f, length}, 0.03f}, Art::Timber(Darker(Wood, 0.1f)), {{0, 0.9f, 0}});
    for (const float z : {-length / 2, length / 2}) Art::AddRod(rack, {0, 0, z}, {0, 0.9f, z}, 0.05f, Material{Brass});
    std::vector<Ref<SceneObject>> shown;
    for (int i = 0; i < level.balls; ++i) {
        // Ball i here stands for ball i of the throwing order, as Launch shrinks the one with the
        // thrown ball's index. On the rack for five, the first lies at z 1.35 - 0.35 = 1.0 and the
        // last at -1.0, evenly about the middle.
        shown.emplace_back(Art::Add(rack, Ball{BallRadius}, Material{Rubber, Pattern::Band(Cream, -0.03f, 0.03f)},
                                    {{0, 0.9f + BallRadius, length / 2 - 0.35f - 0.5f * float(i)}})
                               .Object());
    }
    // The side axis gets 0.6 of the swing about the front: a wobble of 8 allows 4.8 degrees either
    // way on the side axis and 8 on the front one.
    const float wobble = level.wobble;
    return stand.Add<DodgeBallTurretBehaviour>({._target = target,
                                                ._upperBodyToRotate = body,
                                                ._ballBehaviours = std::move(balls),
                                                ._visualBallsOnInventory = std::move(shown),
                                                ._xRotMin = -wobble * 0.6f,
                                                ._xRotMax = wobble * 0.6f,
                                                ._zRotMin = -wobble,
                                                ._zRotMax = wobble,
                                                ._shootDelayMin = level.shootDelayMin,
                                                ._shootDelayMax = level.shootDelayMax});
}

/// The gym: a wooden court with its lines, padded walls with windows and a hoop, and the catcher behind the player
/// that takes every ball that misses, the floor included.
void BuildGym(SceneObject& court) {
    SceneObject& floor = court.AddChild("Floor");
    floor.SetTag("Respawn");
    Art::Add(floor, Box{{16, 0.2f, 34}, 0.02f}, Art::Timber(Lighter(Wood, 0.12f), 0.15f, 0.6f), {{0, -0.1f, 6}});
    // The same box as the visible boards, so the two must change together. At 0.2 thick and
    // centred 0.1 down, its top is at height 0; it runs from z -11 to 23, beyond both the net and
    // the back wall.
    floor.Add<Collider>({.volume = Volume::Box({16, 0.2f, 34}), .centre = {0, -0.1f, 6}});
    for (const float z : {ThrowDistance / 2, ThrowDistance + 3}) {
        Art::Add(court, Box{{11, 0.01f, 0.08f}, 0}, Material{Cream}.Matte().NoShadow(), {{0, 0.005f, z}});
    }
    Art::Add(court, Ring{1.5f, 0.04f}, Material{Cream}.Matte().NoShadow(),
             {{0, 0.005f, ThrowDistance / 2}, {}, {1, 0.05f, 1}});
    for (const float x : {-5.5f, 5.5f}) {
        Art::Add(court, Box{{0.01f, 0.01f, 30}, 0}, Material{Coral}.Matte().NoShadow(), {{x, 0.005f, 6}});
    }
    // Padded walls, blue below and cream above, with high windows.
    Art::Add(court, Box{{16, 2, 0.4f}, 0.1f}, Material{Blue, Pattern::Stripes(Lighter(Blue, 0.15f), 0.8f)},
             {{0, 1, 14}});
    // Reaches from 2 m, the top of the padding, up to 11 m. Its face at z 14.05 lies behind the
    // padding's at 13.8, so the padding stands out.
    Art::Add(court, Box{{16, 9, 0.3f}, 0.05f}, Material{Cream}.Matte(), {{0, 6.5f, 14.2f}});
    for (int i = 0; i < 4; ++i) {
        Art::Add(court, Box{{2.2f, 1.6f, 0.1f}, 0.05f}, Material{Lighter(Palette::Sky, 0.35f)}.Glow(0.6f).NoShadow(),
                 {{-5.4f + 3.6f * float(i), 7.6f, 14}});
    }
    for (const float x : {-7.8f, 7.8f}) {
        Art::Add(court, Box{{0.4f, 2, 30}, 0.1f},
                 Material{Blue, Pattern::Stripes(Lighter(Blue, 0.15f), 0.8f, Axis::Forward)}, {{x, 1, 2}});
        // The factor moves each wall outwards on its own side, from 7.8 to 7.956, so its inner
        // face stays behind the padding's.
        Art::Add(court, Box{{0.3f, 9, 30}, 0.05f}, Material{Cream}.Matte(), {{x * 1.02f, 6.5f, 2}});
    }
    // The hoop over the thrower.
    Art::Add(court, Box{{2.4f, 1.5f, 0.1f}, 0.05f}, Material{White, Pattern::Band(Coral, 0.55f, 0.62f)},
             {{0, 4.6f, 13.8f}});
    Art::Add(court, Ring{0.45f, 0.04f}, Material{Coral}.Gloss(0.8f), {{0, 4.0f, 13.2f}});
    Art::AddBunting(court, {-7.5f, 9, 10}, {7.5f, 9, 10}, 1.2f, 0.6f);
    // The catcher: an unseen net just behind the player.
    SceneObject& net = court.AddChild("Net", {{0, 2, -1.6f}});
    net.SetTag("Respawn");
    // Reaches from 1 m under the floor to 5 m up, so it leaves no gap at the ground.
    net.Add<Collider>({.volume = Volume::Box({14, 6, 0.4f})});
}

// Builds one court and joins its parts: the player, thrower and gym are new for the level, while
// the score board, touch and signs come from `shared`.
DodgeBallLevelManager& BuildLevel(SceneObject& parent, const Court& level, const LevelSetup& shared) {
    SceneObject& court = parent.AddChild("Court");
    SceneObject* chest = nullptr;
    DodgeBallCharacterController& player = BuildPlayer(court, chest);
    Ref<Art::Keeper> keeper;
    DodgeBallTurretBehaviour& thrower = BuildThrower(court, level, *chest, keeper);
    BuildGym(court);
    Emitter& confetti = Art::AddEffect(court, Art::Effect::Confetti, {{0, 0.5f, 1.2f}});
    // Set to play when enabled and then switched off, so that CourtLooks need only activate it to
    // start the burst.
    confetti.Rules().playsOnEnable = true;
    confetti.Object().SetActive(false);

    // A copy, as `shared` serves each court and lacks the two parts that belong to one court
    // alone.
    LevelSetup setup = shared;
    setup.CharacterController = player;
    setup.TurretBehaviour = thrower;
    auto& rules = court.Add<DodgeBallLevelManager>(std::move(setup));
    court.Add<CourtLooks>({._rules = rules,
                           ._player = player.Object().Get<Animator>(),
                           ._thrower = keeper,
                           ._confetti = confetti.Object()});
    return rules;
}

// The animator sits on the holder and switches only the child, so its own object stays active
// while the sign is hidden.
Animator& BuildWarning(Canvas& canvas) {
    SceneObject& holder = AddRect(canvas.Object(), "WarnSign", {Anchor::Centre, {0, 430}, {520, 140}});
    SceneObject& sign = AddRect(holder, "Warn");
    Art::AddRibbon(sign, "Ribbon", "Dodge!", Coral, {Anchor::Centre, {}, {520, 140}});
    auto& animator = holder.Add<Animator>();
    // The sign pops to 1.15 times within 0.1 s, rests from 0.18 to 0.6 s, is gone by 0.71 s and
    // returns to Hidden, ready for the next launch.
    animator.StartIn(WarnKey::Hidden, Clip{}.On("Warn").Active(0))
        .OnTrigger(WarnKey::Warn,
                   Clip{}
                       .On("Warn")
                       .Active({{0, 1}, {0.7f, 1}, {0.71f, 0}})
                       .Scale({{0, 0.4f}, {0.1f, 1.15f}, {0.18f, 1}, {0.6f, 1}, {0.7f, 0.3f}}),
                   {.next = NameOf(WarnKey::Hidden), .fade = 0});
    return animator;
}

/// The glove at the bottom of the screen that sways left and right: drag to lean.
Animator& BuildTutorialHand(Canvas& canvas) {
    SceneObject& holder =
        AddRect(canvas.Object(), "TutorialHand", {Anchor::Bottom, {0, Art::BannerHeight + 260}, {200, 200}});
    Art::AddImage(holder, "Glove", Art::Icons::Glove(), Place::Fill());
    // Sway and tilt share one period of 1.4 s; unequal ones would drift apart.
    const Clip sway =
        Clip{}.On("Glove").Active(1).X(Curve::Swing(-160, 160, 1.4f)).Roll(Curve::Swing(12, -12, 1.4f)).Loop();
    auto& animator = holder.Add<Animator>();
    // Starts in Enter because the rules keep the holder switched off until the first tap;
    // switching it on is enough to show the swaying glove.
    animator.StartIn(TutorialKey::Enter, sway)
        .OnTrigger(TutorialKey::Enter, sway, {.fade = 0})
        .OnTrigger(TutorialKey::Exit, Clip{}.On("Glove").Active(0), {.fade = 0});
    return animator;
}

// The row has one heart for each hit needed to lose, so the losing hit takes the last. The ball
// count starts as empty text, and the thrower's Initialize writes the first number.
DodgeBallScoreBoardManager& BuildScoreBoard(Canvas& canvas) {
    SceneObject& board = AddRect(canvas.Object(), "ScoreBoard", {Anchor::Top, {0, -Art::HudHeight - 70}, {700, 110}});
    HeartRow& hearts = AddHeartRow(board, "Hearts", {Anchor::Left, {140, 0}, {}},
                                   {.count = HitsToLose, .size = 90, .gap = 14, .losesFromTheRight = true});
    SceneObject& count = Art::AddPlate(board, "BallsLeft", Cream, {Anchor::Right, {-130, 0}, {220, 100}}).Object();
    Art::AddPlate(count, "Ball", Rubber, {Anchor::Left, {56, 0}, {70, 70}});
    Label& label = Art::AddText(count, "Count", "", 64, {Anchor::Right, {-60, 0}, {110, 90}});
    return board.Add<DodgeBallScoreBoardManager>({._hearts = hearts, ._leftBallCount = label});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("DodgeBall");
    Camera& camera = AddGameCamera(root, {0, 3.9f, -6.6f}, {0, 1.3f, 4.5f}, 52);
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& hint = AddHint(canvas, "Tap to start, then drag left or right to lean out of the way");
    auto& input = AddTouchSurface(canvas).Add<DodgeBallInputManager>({._hint = hint});
    const LevelSetup shared{._boardManager = BuildScoreBoard(canvas),
                            ._inputManager = input,
                            ._warnAnimator = BuildWarning(canvas),
                            ._tutorial = BuildTutorialHand(canvas),
                            ._cameraObject = camera.Object()};
    // Holds its own copy of `shared`, so it doesn't depend on this function's local. The `auto&`
    // return passes on BuildLevel's reference, where plain deduction would try to copy the rules.
    const auto build = [shared](SceneObject & game, const Court& level) -> auto& {
        return BuildLevel(game, level, shared);
    };
    RenderSettings light = OpenAirLight(root, {.shadowReach = 25});
    return root.Add<DodgeBallMinigameManager>({._levels = LevelsFor(Courts, build)},
                                              {.camera = camera, .canvas = canvas, .render = light});
}

}  // namespace
}  // namespace DodgeBall

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::DodgeBall>() {
    // Counted from the table, so a court added to Courts becomes a level without a change here.
    return {.LevelCount = std::size(DodgeBall::Courts), .Build = DodgeBall::BuildGame};
}
