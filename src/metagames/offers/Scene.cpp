/*
 * Builds the object tree of one item offer, chosen by its MicroGameTypes value. LookOf turns the
 * type into a few switches, and these decide the stage, the widgets, the clips and the class that
 * is added at the end. The clips reach their targets by name below the "Offer" sheet, so "Veil",
 * "Card", "Prize", "Item", "Gift", "Rays", "Confetti" and "Buttons" must keep the same names in
 * both places. The tree is built with an empty picture, name and price, which ItemOffer fills in
 * before each opening.
 */
#include "metagames/offers/Scene.h"

#include "art/Effects.h"
#include "art/Props.h"
#include "art/Rewards.h"
#include "art/Widgets.h"
#include "metagames/offers/ItemOffer.h"

namespace GameMechBehaviours::MicroMiniGames::Sashimi {
namespace {

/// Far off, where no game builds.
const Vec3 StagePlace{0, 0, -4000};
// When the card has settled; the prize goes on growing until 0.65 s, and the gift's wobble lasts
// until 1 s.
constexpr float StartSeconds = 0.45f;
// Length of the grant and, below, of the refusal. Each is both the time of the card's last key and
// that of the closing cue, so the offer is taken down just as the card reaches nothing.
constexpr float GrantSeconds = 1.6f;
constexpr float DeclineSeconds = 0.3f;

// What sets one offer apart from another: is2D leaves out the stage and camera, forMoney swaps the
// video for a price, and giftBox hides the item inside a present.
struct OfferLook {
    MicroGameTypes type;
    bool is2D;
    bool forMoney;
    bool giftBox;
    std::string title;
};

OfferLook LookOf(MicroGameTypes type) {
    using enum MicroGameTypes;
    switch (type) {
        case MysteryBox: return {type, true, false, true, "A gift for you!"};
        case SashimiItemWithMoney: return {type, true, true, false, "Treat yourself!"};
        case SashimiCharacterWithMoney: return {type, false, true, false, "A new friend!"};
        case SashimiItemRW: return {type, false, false, false, "Try this one!"};
        // Any type without a case of its own becomes a flat offer paid for with a video, so a new
        // type that needs a stage or a price must be listed above.
        default: return {type, true, false, false, "A new look!"};
    }
}

/// A little stage behind the offers that have a camera of their own.
Camera& BuildStage(SceneObject& root) {
    SceneObject& stage = root.AddChild("Stage", {StagePlace});
    Art::Add(stage, Art::Box{{30, 24, 0.4f}, 0}, {Palette::Mint, Pattern::Stripes(Palette::Cream, 1.3f)}, {{0, 6, 9}});
    Art::AddPodium(stage, 3.2f, 0.6f, {{0, 0, 2}});
    Art::Add(stage, Art::Box{{30, 1, 14}, 0.1f}, Art::Timber(Palette::Wood, 0.3f, 1.4f), {{0, -0.5f, 0}});
    Art::AddBunting(stage, {-7, 9, 5}, {7, 9, 5}, 1.2f, 0.7f);
    Art::AddBalloons(stage, {Palette::Coral, Palette::Sun, Palette::Sky}, {{-4.6f, 0, 1}, {}, 1.2f});
    Art::AddBalloons(stage, {Palette::Mint, Palette::Coral, Palette::Sun}, {{4.6f, 0, 1}, {}, 1.2f});
    // The camera is a child of the stage, so its position counts from StagePlace; it looks along
    // positive z, past the podium, to the striped wall.
    return stage.AddChild("Camera", {{0, 5, -13}, {12, 0, 0}}).Add<Camera>({.order = ViewOrder::MetaGameCamera});
}

// The clip for "Start". The veil comes first, then the card, and the prize follows from 0.2 s,
// when the card is already well on its way.
Clip Opening(const OfferLook& look) {
    Clip start;
    start.On("Veil").Opacity({{0, 0}, {0.25f, 1}});
    start.On("Card").Scale({{0, 0}, {0.3f, 1.07f}, {StartSeconds, 1}});
    start.On("Prize").Scale({{0.2f, 0}, {0.5f, 1.15f}, {0.65f, 1}});
    // The gift box keeps its secret until it opens.
    if (look.giftBox) {
        start.On("Gift").Roll({{0.6f, 0}, {0.7f, 8}, {0.8f, -8}, {0.9f, 6}, {1, 0}}).On("Item").Scale(0);
        start.On("Name").Scale(0);
    }
    return start;
}

// The clip for "Open", played after a video and after a purchase alike. It has to end in
// "FinishWatched", as ItemOffer waits for that cue to close.
Clip Granted(const OfferLook& look) {
    Clip grant;
    if (look.giftBox) {
        // The present is gone at 0.35 s and the item starts to grow at 0.3 s, so the two overlap
        // briefly and the middle of the card is never empty.
        grant.On("Gift")
            .Scale({{0, 1}, {0.15f, 1.2f}, {0.35f, 0}})
            .On("Item")
            .Scale({{0.3f, 0}, {0.6f, 1.3f}, {0.8f, 1}});
    } else {
        grant.On("Item").Scale({{0, 1}, {0.2f, 1.35f}, {0.45f, 1.15f}}).Roll({{0, 0}, {0.2f, -10}, {0.45f, 0}});
    }
    grant.On("Rays").Scale({{0, 1}, {0.5f, 1.5f}}).On("Confetti").Active({{0.2f, 0}, {0.21f, 1}});
    // Both buttons sit in one group, so a single track takes them away.
    grant.On("Buttons").Scale({{0, 1}, {0.2f, 0}});
    // The card holds its size until 1.35 s, which leaves the player time to see the item, and then
    // shrinks within the last quarter of a second together with the veil.
    grant.On("Card").Scale({{GrantSeconds - 0.25f, 1}, {GrantSeconds, 0}});
    grant.On("Veil").Opacity({{GrantSeconds - 0.25f, 1}, {GrantSeconds, 0}});
    return grant.At(GrantSeconds, "FinishWatched");
}

// The clip for "Close": a short swell to 1.05, then away. Its cue differs from that of the grant,
// and that is how ItemOffer tells the two endings apart.
Clip Declined() {
    Clip close;
    close.On("Card").Scale({{0, 1}, {0.06f, 1.05f}, {DeclineSeconds, 0}});
    close.On("Veil").Opacity({{0, 1}, {DeclineSeconds, 0}});
    return close.At(DeclineSeconds, "FinishUnwatched");
}

}  // namespace

MiniGames::MicroGameManager& BuildItemOffer(SceneObject& parent, MicroGameTypes type) {
    const OfferLook look = LookOf(type);
    SceneObject& root = parent.AddChild(std::string{NameOf(type)});
    // Stays empty for a 2D offer; whoever takes the camera from the setup must allow for that.
    Ref<Camera> camera = look.is2D ? Ref<Camera>{} : Ref<Camera>{BuildStage(root)};
    Canvas& canvas = AddCanvas(root, "Canvas", ViewOrder::MetaGameCanvas);

    SceneObject& sheet = AddRect(canvas.Object(), "Offer");
    Panel& veil = Art::AddVeil(sheet);
    // A thinner veil where there is a stage, as a full one would hide it behind the card.
    if (!look.is2D) veil.color = veil.color.Faded(0.35f);
    SceneObject& card =
        Art::AddPlate(sheet, "Card", Palette::Cream, {.position = {0, 40}, .size = {800, 1080}}, 64).Object();
    Art::AddRibbon(card, "Title", look.title, look.forMoney ? Palette::Blue : Palette::Coral,
                   {Anchor::Top, {0, -10}, {860, 160}});

    // A holder of its own lets the opening scale the whole prize while the grant scales the item
    // inside it, without two tracks fighting over one object.
    SceneObject& prize = AddRect(card, "Prize", {Anchor::Top, {0, -420}, Vec2{520}});
    Art::AddImage(prize, "Rays", Art::Icons::Sunburst(), {.size = Vec2{760}}, Palette::Sun);
    // A full turn in 24 s, or 15 degrees a second. This turns the rays while the grant's clip
    // scales them, so the two do not clash.
    Art::Animate(prize.GetChild("Rays"), Clip{}.Roll(Curve::Linear({{0, 0}, {24, -360}})), 0, true);
    Image& picture = Art::AddImage(prize, "Item", {}, {.size = Vec2{400}});
    if (look.giftBox) {
        SceneObject& gift = AddRect(prize, "Gift", {.size = Vec2{460}});
        Art::AddPresent(Art::AddPortrait(gift, root, {.size = Vec2{460}}, 1.6f), "Present",
                        {{0, 0, 0}, {0, 200, 0}, 1.2f});
    }
    Label& name = Art::AddText(card, "Name", "", 66, {Anchor::Top, {0, -720}, {700, 0}});
    // Starts switched off; the grant's clip switches it on at 0.21 s.
    Art::AddScreenConfetti(card, "Confetti", {Anchor::Top, {0, -420}, Vec2{200}}).Object().SetActive(false);

    SceneObject& buttons = AddRect(card, "Buttons");
    Button& get = Art::AddButton(
        buttons, "Watch", {look.forMoney ? "" : "Get it", look.forMoney ? Art::Icons::Coin() : Art::Icons::Video()},
        {Anchor::Bottom, {0, 235}, {600, 160}});
    // Remains null where the item is paid for with a video. ItemOffer touches _moneyText only when
    // it was built with forMoney, so the look and the class chosen below must agree on that.
    Label* price = nullptr;
    if (look.forMoney) {
        price = &Art::AddTitle(get.Object().GetChild("Face"), "Price", "", 80, {.position = {70, 0}, .size = {300, 0}});
    }
    Button& decline = Art::AddButton(buttons, "NoThanks", {.text = "No thanks", .color = Palette::Wood},
                                     {Anchor::Bottom, {0, 85}, {440, 105}});

    // The animator sits on the sheet, above everything the clips name, and the cue detector is put
    // on the same object.
    auto& animator = sheet.Add<Animator>({.realTime = true});
    animator.OnTrigger("Start", Opening(look), {.fade = 0})
        .OnTrigger("Open", Granted(look), {.fade = 0, .final = true})
        .OnTrigger("Close", Declined(), {.fade = 0, .final = true});
    auto& cues = sheet.Add<Utilities::AnimEventTriggerDetector>();

    const ItemOfferSetup setup{._animator = animator,
                               ._animEventTrigger = cues,
                               ._rewardedButton = get,
                               ._noThanksButton = decline,
                               ._changeableShowRewardedObjectImage = picture,
                               ._changeableShowRewardedObjectName = name,
                               ._moneyText = price};
    const MiniGames::MicroGameSetup base{
        .microGameType = type, .Is2DGame = look.is2D, .camera = camera, .canvas = canvas, .render = {.sky = Sky{}}};
    // Here the look stops mattering: the class itself fixes how the item is paid for and which
    // button events are sent. The gift box is tested first, because by its look alone it would
    // pass for a plain video offer.
    if (type == MicroGameTypes::MysteryBox) return root.Add<MysteryBox::MysteryBox>(setup, base);
    if (look.forMoney) return root.Add<SashimiWithMoney>(setup, base);
    return root.Add<Sashimi>(setup, base);
}

}  // namespace GameMechBehaviours::MicroMiniGames::Sashimi
