/*
 * Builds the chest room and, one object above it, the RewardedKeysManager that opens it. The small
 * builders each make one kind of thing and return its component; BuildKeysManager gathers those
 * into lists and hands them to ChestOpeningMetaMiniGameManager in its setup. Clips find their
 * targets by child name, so the names given while building ("Spark0", "Money", "Model") and the
 * names in the clips must change together. The animators run on real time because the room is
 * shown while the game is paused, and the room is left switched off at the end.
 */
#include "metagames/keys/Scene.h"

#include "art/Props.h"
#include "art/Rewards.h"
#include "art/Widgets.h"
#include "metagames/keys/ChestRoom.h"
#include "metagames/keys/RewardedKeysManager.h"

namespace GameMechBehaviours::MetaGames::Chestroom {
namespace {

/// Far off to the side, where no game builds.
const Vec3 RoomPlace{4000, 0, 0};
// Two rows of three give six ordinary chests; the mega chest comes on top of these, as the
// seventh.
constexpr int Rows = 2;
constexpr int Columns = 3;
constexpr float OpenSeconds = 0.5f;  ///< Until the lid is up and the money is paid.

// Expects the chest to have its "Lid", "Hoard", sparks and label, since the clips address them by
// name. The label's name is read from the object, but the spark names are spelled out again here
// and must match BuildChest.
Animator& AnimateChest(SceneObject& chest, SceneObject& label) {
    Clip open;
    // The track before the first On moves the chest as a whole: it crouches to 0.9, then springs
    // past its size while the lid swings up.
    open.Scale({{0, 1}, {0.1f, 0.9f}, {0.25f, 1.08f}, {0.4f, 1}})
        .On("Lid")
        .Pitch({{0, 0}, {0.12f, -8}, {0.35f, 118}, {0.5f, 100}, {0.6f, 105}})
        .On("Hoard")
        .Scale({{0.2f, 0.6f}, {0.5f, 1.25f}, {0.7f, 1}});
    // The amount stays hidden until 0.3 s, when the lid is on its way from -8 at 0.12 s to 118 at
    // 0.35 s. The 0.01 s between the two keys makes it a switch, not a fade.
    open.On(label.Name())
        .Active({{0.3f, 0}, {0.31f, 1}})
        .Y({{0.3f, 0}, {0.7f, 0.5f}})
        .Scale({{0.3f, 0.3f}, {0.5f, 1.2f}, {0.65f, 1}});
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Spark" + std::to_string(i);
        // The angles run from 30 to 150 in steps of 24, an even fan around 90. Each spark moves
        // sideways until 1.1 s but peaks 0.5 above its target at 0.7 s and ends 0.4 below it,
        // which bends its path into an arc.
        const Vec2 out = OnCircle(30 + 24.0f * float(i)) * 1.6f;
        open.On(name)
            .Active({{0.3f, 0}, {0.31f, 1}, {1.1f, 1}, {1.11f, 0}})
            .X({{0.3f, 0}, {1.1f, out.x}})
            .Y({{0.3f, 0}, {0.7f, out.y + 0.5f}, {1.1f, out.y - 0.4f}});
    }
    // The cue comes in the middle of the clip: the lid settles until 0.6 s and the sparks fly
    // until 1.1 s, so a listener must not take it for the end of the animation.
    open.At(OpenSeconds, "Opened");
    Clip closed;
    // Serves both as the starting pose and as the target of "Reset", so it must undo what the open
    // clip leaves behind: label shown, hoard at full size, lid up. A new part in the open clip
    // needs its counterpart here.
    closed.On(label.Name()).Active({{0, 0}}).On("Hoard").Scale(0.6f).On("Lid").Pitch(0);
    for (int i = 0; i < 6; ++i) closed.On("Spark" + std::to_string(i)).Active({{0, 0}});
    auto& animator = chest.Add<Animator>({.realTime = true});
    animator.StartIn("Closed", closed).OnTrigger("Open", open, {.fade = 0}).OnTrigger("Reset", closed, {.fade = 0});
    return animator;
}

// One recipe for both chest classes; Chest must accept a ChestSetup. The sparks and the sign are
// made before AnimateChest is called, because its clips refer to them.
template <class Chest>
Chest& BuildChest(SceneObject& room, std::string name, Color wood, Color bands, float scale, bool primary) {
    SceneObject& chest = Art::AddChest(room, std::move(name), wood, bands, {.scale = scale});
    for (int i = 0; i < 6; ++i)
        Art::AddCoins(chest, {.position = {0, 0.9f, -0.1f}, .scale = 0.8f}).SetName("Spark" + std::to_string(i));
    // The camera stands at negative z, so -0.4 brings the sign to the near side of the chest;
    // alwaysOnTop keeps the raised lid and the coins from covering it.
    WorldCanvas& sign = AddWorldCanvas(chest, "Money", {{0, 1.6f, -0.4f}}, {260, 120});
    sign.alwaysOnTop = true;
    Label& amount = Art::AddTitle(sign.Object(), "Amount", "", 64, {.size = {260, 0}});
    amount.color = Palette::Sun;
    // The centre lies at about half the height of 1.15, so the box stands on the chest's origin
    // instead of sinking halfway into the floor.
    chest.Add<Collider>({.volume = Volume::Box({1.6f, 1.15f, 1.0f}), .centre = {0, 0.58f, 0}});
    return chest.Add<Chest>(ChestSetup{._moneyAmountText = amount,
                                       ._animator = AnimateChest(chest, sign.Object()),
                                       ._animEventTriggerDetector = chest.Add<Utilities::AnimEventTriggerDetector>(),
                                       ._isPrimaryScore = primary});
}

// Index 0, 1 and 2 give x = -1.1, 0 and 1.1, so the row is centred on the shelf. The holder keeps
// the place and the animator, while the clips move the model inside it.
KeyBehaviour& BuildRoomKey(SceneObject& shelf, int index) {
    SceneObject& holder = shelf.AddChild("Key" + std::to_string(index), {{1.1f * float(index - 1), 0, 0}});
    Art::AddKey(holder, "Model", {{0, 0.5f, 0}, {0, 0, 25}, 0.9f});
    Clip use;
    use.On("Model")
        .Y({{0, 0}, {0.15f, 0.3f}, {0.45f, -3}})
        .Roll({{0, 0}, {0.45f, 200}})
        .Scale({{0, 1}, {0.45f, 0.3f}})
        .Active({{0, 1}, {0.45f, 1}, {0.46f, 0}});
    Clip ready;
    // "Use" ends with the model switched off, so this clip has to switch it on again for "Reset"
    // to bring the key back.
    ready.On("Model").Active({{0, 1}}).Roll(Curve::Swing(-8, 8, 1.6f)).Loop();
    auto& animator = holder.Add<Animator>({.realTime = true});
    animator.StartIn("Ready", ready).OnTrigger("Use", use, {.fade = 0}).OnTrigger("Reset", ready, {.fade = 0});
    return holder.Add<KeyBehaviour>({._animator = animator});
}

void BuildBackdrop(SceneObject& room) {
    const Material curtain{Palette::Plum, Pattern::Stripes(Palette::Darker(Palette::Plum, 0.25f), 1.1f)};
    Art::Add(room, Art::Box{{34, 22, 0.4f}, 0}, curtain, {{0, 6, 9}});
    for (const float side : {-1.0f, 1.0f}) Art::Add(room, Art::Box{{0.4f, 22, 14}, 0}, curtain, {{side * 12, 6, 2}});
    Art::Add(room, Art::Cylinder{9, 0.6f, 0.1f}, Art::Timber(Palette::Wood, 0.3f, 1.2f), {{0, -0.3f, 1}});
    Art::AddBunting(room, {-7, 7.5f, 2}, {7, 7.5f, 2}, 1.2f, 0.7f);
    Art::AddBulbs(room, {-6, 9.3f, 3}, {6, 9.3f, 3}, 13, 0.14f);
    Art::AddBalloons(room, {Palette::Coral, Palette::Sun, Palette::Mint}, {{-5.2f, 0, -1}, {}, 1.1f});
    Art::AddBalloons(room, {Palette::Sky, Palette::Coral, Palette::Sun}, {{5.2f, 0, -1}, {}, 1.1f});
}

// Carries the two buttons out of BuildRoomCanvas for the manager's setup; the scene owns them.
struct RoomCanvas {
    Button& watch;
    Button& noThanks;
};

RoomCanvas BuildRoomCanvas(SceneObject& room) {
    Canvas& canvas = AddCanvas(room, "Canvas", ViewOrder::MetaGameCanvas);
    Art::AddRibbon(canvas.Object(), "Title", "Treasure room!", Palette::Coral, {Anchor::Top, {0, -300}, {860, 160}});
    Button& watch = Art::AddButton(canvas.Object(), "Watch", {"3 more keys", Art::Icons::Video()},
                                   {Anchor::Bottom, {0, 430}, {640, 170}});
    Button& noThanks = Art::AddButton(canvas.Object(), "NoThanks", {.text = "No thanks", .color = Palette::Wood},
                                      {Anchor::Bottom, {0, 260}, {440, 115}});
    return {watch, noThanks};
}

}  // namespace

RewardedKeysManager& BuildKeysManager(SceneObject& parent) {
    SceneObject& manager = parent.AddChild("RewardedKeysManager");
    // The canvas keeps to an unmoved object; the room's things stand far off.
    SceneObject& root = manager.AddChild("ChestRoom");
    // Everything with a place in space goes below this object, so positions from here on are
    // relative to RoomPlace.
    SceneObject& room = root.AddChild("Room", {RoomPlace});
    room.AddChild("Camera", {{0, 7.6f, -9.6f}, {34, 0, 0}})
        .Add<Camera>({.fieldOfView = 52, .order = ViewOrder::MetaGameCamera});
    BuildBackdrop(room);

    // The two lists run in step: entry i of one belongs to entry i of the other. Add to both, in
    // the same order.
    std::vector<Ref<BaseChestBehaviour>> chests;
    std::vector<Ref<SceneObject>> places;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Columns fall at x = -2.15, 0 and 2.15, rows at z = -1.4 and 0.9. The chest itself is
            // built without a position; the place holds it and reaches the manager through
            // _chestParents.
            const Vec3 at{2.15f * float(column - 1), 0, 2.3f * float(row) - 1.4f};
            places.emplace_back(room.AddChild("Place", {at, {0, 0, 0}}));
            // False for row 0, column 2 and row 1, column 1, where the sum is 2; the sum of 3 in
            // the last corner wraps to 0. So entries 2 and 4 of the six are the sky-banded chests
            // that do not pay the primary score.
            const bool primary = (row + column) % 3 != 2;
            chests.emplace_back(BuildChest<ChestBehaviour>(room, "Chest", Palette::Wood,
                                                           primary ? Palette::Brass : Palette::Sky, 1, primary));
        }
    }
    // Seventh place, behind the second row, to pair with the mega chest appended below.
    places.emplace_back(room.AddChild("Place", {{0, 0, 3.3f}}));
    auto& mega = BuildChest<RewardedChestBehaviour>(room, "MegaChest", Palette::Plum, Palette::Sun, 1.15f, true);
    WorldCanvas& tag = AddWorldCanvas(mega.Object(), "Tag", {{0, 0.45f, -0.56f}}, {200, 76});
    // The leading spaces push the word to the right, clear of the video icon at the pill's left
    // end.
    Art::AddPill(tag.Object(), "Pill", "   Mega", {.size = {190, 70}}, Palette::Mint);
    Art::AddImage(tag.Object(), "Video", Art::Icons::Video(), {Anchor::Left, {40, 0}, Vec2{44}});
    chests.emplace_back(mega);

    SceneObject& shelf = room.AddChild("Keys", {{0, 2.1f, 6.6f}, {-15, 0, 0}, 1.3f});
    std::vector<Ref<KeyBehaviour>> keys;
    // Three here, the "3 more keys" on the button and RewardedKeysManager::KeysForTheRoom are
    // written separately and have to agree.
    for (int i = 0; i < 3; ++i) keys.emplace_back(BuildRoomKey(shelf, i));

    const RoomCanvas canvas = BuildRoomCanvas(root);
    root.Add<ChestOpeningMetaMiniGameManager>({._chests = std::move(chests),
                                               ._chestParents = std::move(places),
                                               ._keyBehaviours = std::move(keys),
                                               ._watchRewardedButton = canvas.watch,
                                               ._noThanksButton = canvas.noThanks,
                                               .render = {.sky = Sky{.height = 0.3f}}});
    // Switches off the room but not the manager, which sits on the object above and so can still
    // open it.
    root.SetActive(false);
    return manager.Add<RewardedKeysManager>();
}

}  // namespace GameMechBehaviours::MetaGames::Chestroom
