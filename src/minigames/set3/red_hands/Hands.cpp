#include "minigames/set3/red_hands/Hands.h"

#include "minigames/set3/red_hands/Characters.h"
#include "minigames/set3/red_hands/Looks.h"

namespace RedHands {
namespace {

using namespace Palette;

constexpr float GloveScale = 1.5f;
constexpr float Lane = 1.35f;  ///< From the table's middle to each lane of slaps.

/// Where a hand's wrist is and how far its fingers tip down (the player's) or up (the rival's).
struct Spot {
    Vec3 at;
    float pitch = 0;
};

// The player's hands point their fingers to +z, the rival's to -z; +x is to the player's right. The player's left
// hand and the rival's right hand meet in the lane on the player's left, the other two in the lane on its right.
constexpr Spot PlayerLeftRest{{-1.95f, 0.2f, -3.0f}};
constexpr Spot PlayerLeftHover{{-Lane, 2.0f, -2.1f}, -12};  ///< Lifted high, fingers cocked back.
constexpr Spot PlayerLeftSlap{{-Lane, 0.62f, -0.45f}, 4};
constexpr Spot PlayerRightRest{{1.95f, 0.2f, -3.0f}};
constexpr Spot PlayerRightOut{{Lane, 0.2f, -1.55f}};
constexpr Spot PlayerRightSnatched{{1.7f, 1.0f, -3.3f}, -30};

constexpr Spot RivalRightRest{{-2.1f, 0.2f, 3.5f}};
constexpr Spot RivalRightOut{{-Lane, 0.2f, 1.95f}};
constexpr Spot RivalRightWary{{-Lane, 0.85f, 2.55f}, 28};
constexpr Spot RivalRightSnatched{{-1.7f, 1.5f, 3.7f}, 40};
constexpr Spot RivalLeftRest{{2.1f, 0.2f, 3.5f}};
constexpr Spot RivalLeftHover{{Lane, 2.2f, 2.6f}, 10};
constexpr Spot RivalLeftSlap{{Lane, 0.62f, 0.5f}, -4};

constexpr float Swap = 0.5f;      ///< Seconds for the hands to change places when the turn passes.
constexpr float SlapBack = 0.6f;  ///< Seconds into a slap when the hand is back up.
constexpr float SnatchSeconds = 0.12f;

/// The keys of one hand's moves, as offsets from where it was built.
struct Moves {
    std::string part;
    Spot rest;
    std::vector<Curve::Key> x, y, z, pitch;

    Moves& Key(float time, const Spot& spot) {
        x.push_back({time, spot.at.x - rest.at.x});
        y.push_back({time, spot.at.y - rest.at.y});
        z.push_back({time, spot.at.z - rest.at.z});
        pitch.push_back({time, spot.pitch - rest.pitch});
        return *this;
    }
};

Clip Played(std::initializer_list<Moves> hands) {
    Clip clip;
    for (const Moves& hand : hands) {
        clip.On(hand.part)
            .X(Curve{std::vector(hand.x)})
            .Y(Curve{std::vector(hand.y)})
            .Z(Curve{std::vector(hand.z)})
            .Pitch(Curve{std::vector(hand.pitch)});
    }
    return clip;
}

Moves Left(const Spot& rest) { return {"Left", rest}; }
Moves Right(const Spot& rest) { return {"Right", rest}; }

/// Held in place.
Clip Hold(const Spot& leftRest, const Spot& left, const Spot& rightRest, const Spot& right) {
    return Played({Left(leftRest).Key(0, left), Right(rightRest).Key(0, right)});
}

/// From one place of both hands to another.
Clip Change(const Spot& leftRest, const Spot& leftFrom, const Spot& leftTo, const Spot& rightRest,
            const Spot& rightFrom, const Spot& rightTo) {
    return Played(
        {Left(leftRest).Key(0, leftFrom).Key(Swap, leftTo), Right(rightRest).Key(0, rightFrom).Key(Swap, rightTo)});
}

/// A hand that comes down at the moment of contact and goes back up, the other held.
Moves Slap(Moves hand, const Spot& hover, const Spot& slap) {
    return hand.Key(0, hover)
        .Key(Tuning::SlapContact * 0.45f,
             {hover.at + Vec3{0, 0.35f, -0.1f * (slap.at.z - hover.at.z)}, hover.pitch - 10})
        .Key(Tuning::SlapContact, slap)
        .Key(Tuning::SlapContact + 0.15f, slap)
        .Key(SlapBack, hover);
}

/// A hand pulled away fast, held back a moment, then laid out again.
Moves Snatch(Moves hand, const Spot& out, const Spot& snatched) {
    return hand.Key(0, out).Key(SnatchSeconds, snatched).Key(0.7f, snatched).Key(1.1f, out);
}

/// A glove palm down on the table, with its sting.
Animator& BuildGlove(SceneObject& pivot, const Art::HandLook& look, float yaw) {
    SceneObject& glove = Art::AddHand(pivot, "Glove", look, {{}, {-90, yaw, 0}, GloveScale});
    // A flush on the back of the glove that comes with a slap: red hands.
    Art::Add(glove.GetChild("Hand"), "Blush", Art::Ball{0.26f}, Material{Coral}.Gloss(0.4f).NoShadow(),
             {{0, 0.36f, 0.1f}, {}, {1, 1.1f, 0.3f}});
    constexpr float C = Tuning::SlapContact;
    Clip still = Art::HandClip(Art::HandShape::Flat(), look.left).On("Hand/Blush").Scale(0);
    Clip hurt = Art::HandClip(Art::HandShape::Flat(), Art::HandShape::Spread(), C + 0.08f, look.left)
                    .On("Hand")
                    .ScaleZ({{0, 1}, {C, 1}, {C + 0.05f, 0.6f}, {C + 0.2f, 1.15f}, {C + 0.35f, 1}})
                    .Roll({{0, 0}, {C, 0}, {C + 0.1f, 9}, {C + 0.22f, -7}, {C + 0.4f, 0}})
                    .On("Hand/Blush")
                    .Scale({{0, 0}, {C, 0}, {C + 0.06f, 1.2f}, {C + 0.2f, 1}, {1.3f, 1}, {1.7f, 0}})
                    .At(C, NameOf(HandCue::Sting));
    auto& animator = glove.Add<Animator>();
    animator.StartIn(HandKey::Still, still)
        .OnTrigger(HandKey::Hurt, hurt, {.next = NameOf(HandKey::Still), .fade = 0.05f});
    glove.Add<StingLook>();
    return animator;
}

SceneObject& BuildPivot(SceneObject& side, std::string name, const Spot& rest) {
    return side.AddChild(std::move(name), {rest.at, {rest.pitch, 0, 0}});
}

}  // namespace

// A glove is built palm on; laid palm down its thumb comes out on the other side, so each takes the other hand's look.
HandPair BuildPlayerHands(SceneObject& root, const Art::HandLook& look) {
    SceneObject& side = root.AddChild("PlayerHands");
    Animator& left = BuildGlove(BuildPivot(side, "Left", PlayerLeftRest), {look.cuff, look.sleeve, false}, 180);
    Animator& right = BuildGlove(BuildPivot(side, "Right", PlayerRightRest), {look.cuff, look.sleeve, true}, 180);
    const Spot& l = PlayerLeftRest;
    const Spot& r = PlayerRightRest;
    auto& body = side.Add<Animator>();
    // While it waits to slap, the lifted glove bobs over its lane, so that it reads as off the table.
    Clip ready = Hold(l, PlayerLeftHover, r, PlayerRightRest)
                     .On("Left/Glove")
                     .Y(Curve::Swing(-0.1f, 0.1f, 0.9f))
                     .Pitch(Curve::Swing(-4, 4, 0.9f))
                     .Loop();
    body.StartIn(CharacterKey::Ready, ready)
        .OnTrigger(CharacterKey::Attack,
                   Played({Slap(Left(l), PlayerLeftHover, PlayerLeftSlap), Right(r).Key(0, PlayerRightRest)}),
                   {.fade = 0.02f})
        .OnTrigger(CharacterKey::Dodge,
                   Played({Left(l).Key(0, PlayerLeftRest), Snatch(Right(r), PlayerRightOut, PlayerRightSnatched)}),
                   {.fade = 0.02f})
        .OnTrigger(CharacterKey::AttackToDefence,
                   Change(l, PlayerLeftHover, PlayerLeftRest, r, PlayerRightRest, PlayerRightOut))
        .OnTrigger(CharacterKey::DefenceToAttack,
                   Change(l, PlayerLeftRest, PlayerLeftHover, r, PlayerRightOut, PlayerRightRest));
    return {body, left, right};
}

HandPair BuildRivalHands(SceneObject& root, const Art::HandLook& look) {
    SceneObject& side = root.AddChild("RivalHands");
    Animator& left = BuildGlove(BuildPivot(side, "Left", RivalLeftRest), {look.cuff, look.sleeve, false}, 0);
    Animator& right = BuildGlove(BuildPivot(side, "Right", RivalRightRest), {look.cuff, look.sleeve, true}, 0);
    const Spot& l = RivalLeftRest;
    const Spot& r = RivalRightRest;
    Clip idle = Played({Left(l).Key(0, RivalLeftRest), Right(r).Key(0, RivalRightOut)})
                    .On("Right/Glove")
                    .Pitch(Curve::Swing(0, 3, 1.8f))
                    .Loop();
    Clip wary = Played({Left(l).Key(0, RivalLeftRest), Right(r).Key(0, RivalRightWary)})
                    .On("Right/Glove")
                    .Y(Curve::Swing(-0.06f, 0.06f, 0.35f))
                    .Roll(Curve::Swing(-5, 5, 0.5f))
                    .Loop();
    auto& body = side.Add<Animator>();
    body.StartIn(CharacterKey::TopIdle, idle)
        .OnTrigger(CharacterKey::TopIdle, idle, {.fade = 0.15f})
        .OnTrigger(CharacterKey::EscapeIndicator, wary, {.fade = 0.12f})
        .OnTrigger(CharacterKey::Dodge,
                   Played({Left(l).Key(0, RivalLeftRest), Snatch(Right(r), RivalRightWary, RivalRightSnatched)}),
                   {.next = NameOf(CharacterKey::TopIdle), .fade = 0.02f})
        .OnTrigger(CharacterKey::Attack,
                   Played({Slap(Left(l), RivalLeftHover, RivalLeftSlap), Right(r).Key(0, RivalRightRest)}),
                   {.fade = 0.02f})
        .OnTrigger(CharacterKey::DefenceToAttack,
                   Change(l, RivalLeftRest, RivalLeftHover, r, RivalRightOut, RivalRightRest))
        .OnTrigger(CharacterKey::AttackToDefence,
                   Change(l, RivalLeftHover, RivalLeftRest, r, RivalRightRest, RivalRightOut),
                   {.next = NameOf(CharacterKey::TopIdle)});
    return {body, left, right};
}

}  // namespace RedHands
