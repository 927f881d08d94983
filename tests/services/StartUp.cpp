/*
 * Boots the whole application and checks the way from the boot scene to the main one, the services
 * that start along it, and the parameters taken from a launch address. StartUp() returns as soon
 * as the main scene is up, so what is ready a little later is waited for with RunUntil().
 */
#include <gtest/gtest.h>

#include "framework/managers/MiniGameSystemManager.h"
#include "services/ServiceRun.h"
#include "services/hub/DeepLinkManager.h"
#include "services/hub/Kestrium.h"
#include "services/hub/KestriumInitializer.h"
#include "services/user/SessionCounter.h"

namespace {

using nlohmann::json;

TEST(StartUp, TheBootSceneHandsOverToTheMainSceneAndItsFirstGame) {
    ServiceRun run;
    run.Frame();
    EXPECT_EQ(World::Current().SceneName(), "Boot");
    run.StartUp();
    ASSERT_TRUE(run.InMainScene());
    ASSERT_TRUE(Kestrium::Initialized());
    EXPECT_EQ(Kestrium::Instance()->Object().Name(), "Kestrium");
    ASSERT_TRUE(run.RunUntil([] { return KestriumInitializer::IsMainSceneLoaded(); }, 2));
    bool late = false;
    // The event has already happened, so the handler must be called inside Add(): no frame runs
    // before the check.
    KestriumInitializer::MainSceneLoaded().Add(Kestrium::Instance(), [&] { late = true; });
    EXPECT_TRUE(late) << "a late handler runs at once";
    EXPECT_EQ(SessionCounter::SessionCount(), 1);
    EXPECT_EQ(run.UserProperty("QK_CGI").at(0)["value"], "0") << "the desktop has no advertising id";
}

/// Outside services that fail in ways that must not hold the game at its start.
struct Stall {
    const char* name;
    json settings;
    // Empty when the failure is silent; the test then expects no error line.
    const char* errorLine;
};

class StalledService : public testing::TestWithParam<Stall> {};

TEST_P(StalledService, DoesNotHoldTheStart) {
    std::optional<ExpectedError> expected;
    if (*GetParam().errorLine) expected.emplace(GetParam().errorLine);
    ServiceRun run{{.settings = SettingsFrom(GetParam().settings)}};
    // The limit is wider than a normal start needs, but far below the 6 s after which StartUp()
    // gives up.
    EXPECT_LT(run.StartUp(), 3.2);
    EXPECT_TRUE(run.InMainScene());
    EXPECT_TRUE(run.RunUntil([] { return Kestrium::AdManager->IsMoPubSdkInitialized(); }, 2)) << "the ads start";
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, StalledService,
    testing::Values(Stall{"CoreCheckFails",
                          {{"app_services", {{"available", false}}}},
                          "Remote configuration can't start: the app services did not start"},
                    Stall{"AdvertisingIdNeverAnswers", {{"attribution", {{"answers_advertising_id", false}}}}, ""}),
    [](const auto& info) { return std::string{info.param.name}; });

// The second hub goes together with the object that carries it, within one frame.
TEST(StartUp, ASecondHubLeavesTheFirstInCharge) {
    ServiceRun run;
    run.StartUp();
    Kestrium* first = Kestrium::Instance();
    SceneObject& other = World::Current().Root().AddChild("Other");
    other.Add<Kestrium>();
    run.Frame();
    EXPECT_EQ(Kestrium::Instance(), first);
    EXPECT_EQ(World::Current().Root().FindChild("Other"), nullptr);
}

TEST(StartUp, ALinkGivesItsWellFormedPairs) {
    // Pairs are split by slashes, key and value by a comma. In the third link "level" has no
    // value, ",x" has no key, and the first "mode" wins over the second, so one pair is left.
    // Braces around a value are dropped, and a second question mark ends the list.
    const std::pair<const char*, std::map<std::string, std::string>> links[] = {
        {"toybox://open?level,12/mode,{hard}", {{"level", "12"}, {"mode", "hard"}}},
        {"toybox://open", {}},
        {"toybox://open?level/mode,easy/mode,hard/,x", {{"mode", "easy"}}},
        {"toybox://open?a,1?b,2", {{"a", "1"}}},
    };
    for (const auto& [link, pairs] : links) EXPECT_EQ(DeepLinkManager::Parse(link), pairs) << link;

    ServiceRun run{{.launchAddress = "toybox://open?level,12"}};
    run.StartUp();
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("level"), "12");
    EXPECT_EQ(DeepLinkManager::GetDeepLinkParameter("mode"), std::nullopt);
}

}  // namespace
