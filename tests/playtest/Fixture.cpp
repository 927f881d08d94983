/*
 * Builds a small game with two buttons, three hats, a tool set and reward items, and the options
 * to play it with the meta-games on. `Build` makes the scene and hands the buttons and the tool
 * handler to `FixtureGame` as its setup. That game connects them when it is activated and tells
 * the handler when it is about to be deactivated.
 */
#include "playtest/Fixture.h"

#include "framework/managers/RewardedObjectManager.h"
#include "metagames/toolset/Scene.h"

namespace Fixture {
namespace {

using GameMechBehaviours::MetaGames::Toolset::RewardedObject;
using GameMechBehaviours::MetaGames::Toolset::ToolSetHandler;

struct FixtureSetup {
    Ref<Button> _win;
    Ref<Button> _lose;
    Ref<ToolSetHandler> _tools;
};

class FixtureGame final : public MiniGameWith<FixtureSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    // The handler gets its game before it is asked to check the items.
    void OnJustAfterMiniGameActivated() override {
        _win->Clicked.Add(this, [this] { FinishMiniGame(true, 0.2f); });
        _lose->Clicked.Add(this, [this] { FinishMiniGame(false, 0.2f); });
        _tools->Initialize(*this);
        _tools->CheckItemsStatus();
    }
    void OnJustBeforeMiniGameDeActivated() override { _tools->OnMiniGameDeActivated(); }
};

MiniGameManager& Build(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Fixture");
    Camera& camera = AddGameCamera(root, {0, 3, -8}, {0, 1, 0});
    Canvas& canvas = AddGameCanvas(root);
    std::array<RewardedObject, 3> tools;
    std::vector<Ref<SceneObject>> hats;
    for (int i = 0; i < 3; ++i) {
        // The hats stand in a row at x = -1.5, 0 and 1.5.
        SceneObject& hat = Art::Add(root, Art::Ball{0.5f}, Palette::Festive[i], {{1.5f * float(i - 1), 1, 0}}).Object();
        hat.SetName("Hat" + std::to_string(i));
        tools[std::size_t(i)] = {Art::Icons::Star(), {hat}};
        // All three hats are tools, but only Hat1 and Hat2 are also reward objects. That keeps the
        // list as long as the two pictures and two names given with it below.
        if (i > 0) hats.emplace_back(hat);
    }
    auto& handler = GameMechBehaviours::MetaGames::Toolset::BuildToolSet(root, canvas.Object(), tools, ToolPrice);
    Button& win = Art::AddButton(canvas.Object(), "Win", {"Win"}, {Anchor::Centre, {-200, 300}, {300, 140}});
    Button& lose = Art::AddButton(canvas.Object(), "Lose", {"Lose"}, {Anchor::Centre, {200, 300}, {300, 140}});
    // `hats` is moved from here, so nothing after this may use it.
    return root.Add<FixtureGame>({._win = win, ._lose = lose, ._tools = handler},
                                 {.gameType = Type,
                                  .camera = camera,
                                  .canvas = canvas,
                                  .hasFailScreen = false,
                                  .rewards = {._hasRewardedObjects = true,
                                              .ObjectPrizeForSashimiWithMoney = Price,
                                              .RewardedObjectsShowIs2D = true,
                                              .RewardedObjectsShowIs3D = true,
                                              .RewardedObjectSpritesHideable = {{Art::Icons::Gem(), Art::Icons::Star()},
                                                                                {"Gem hat", "Star hat"}},
                                              .RewardedGameObjectsHideable = {std::move(hats)}}});
}

}  // namespace

MiniGamePrefab Prefab() { return {Type, 1, Build}; }

// `prepare` is kept in the options and called later, so it copies the arguments instead of
// referring to them. The caller's own function runs last and can therefore change what the
// meta-game settings have set.
PlaytestOptions Options(int frontMicroGame, int endMicroGame, std::function<void()> prepare) {
    PlaytestOptions options{.game = Type,
                            .prepare =
                                [=] {
                                    GamesThatHaveRewardedObjects::Register(Type, Items);
                                    TurnOnMetaGames(Type, frontMicroGame, endMicroGame);
                                    if (prepare) prepare();
                                },
                            .attended = false,
                            .closesAds = true,
                            .consent = true};
    // The catalogue holds the fixture alone.
    options.launch.games = {{Prefab()}};
    return options;
}

}  // namespace Fixture
