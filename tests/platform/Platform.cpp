/*
 * Checks web requests, settings and the outbox file against real parts: a loopback server, a
 * running application and a temporary folder. An answer from the web is handed over in a later
 * frame, so those tests start their requests and then run frames through `Await`. The settings
 * tests parse text directly and need no application. The outbox tests make the application with
 * its data folder, put their settings in use and then write, and judge the result by the file's
 * size and the logged warnings.
 */
#include <gtest/gtest.h>

#include "engine/web/Web.h"
#include "platform/Loopback.h"
#include "platform/Settings.h"
#include "platform/local/Outbox.h"
#include "playtest/Errors.h"
#include "playtest/TempFolder.h"

namespace {

using namespace std::chrono_literals;

/// Frames at the wall clock's pace until the condition holds.
bool Await(Application& application, const std::function<bool()>& condition, float seconds = 3) {
    // The limit counts frames: 3 seconds make 180, each with a sleep of 16 ms on top of its work,
    // so slow frames lengthen the wait instead of cutting it short.
    for (int frame = 0; frame < int(seconds * 60) && !condition(); ++frame) {
        application.RunFrame();
        std::this_thread::sleep_for(16ms);
    }
    // Asked again because the loop can end on its frame count, and the last frame may have made
    // the condition true.
    return condition();
}

TEST(Web, AnswersComeInALaterFrameAndOnlyToLivingOwners) {
    Loopback server;
    server.ServeText("/hi", "hello");
    server.Serve("/moved", [&](const auto&, auto& response) { response.set_redirect(server.Address("/hi")); });
    Application application;
    struct Owner final : Tracked {};
    Owner owner;
    std::vector<Web::Answer> answers;
    Web::Get(owner, {.address = server.Address("/moved")},
             [&](const Web::Answer& answer) { answers.push_back(answer); });
    // On the heap, so that this owner can be destroyed while its request is still under way.
    auto gone = std::make_unique<Owner>();
    bool heard = false;
    Web::Get(*gone, {.address = server.Address("/hi")}, [&](const Web::Answer&) { heard = true; });
    gone.reset();
    EXPECT_TRUE(answers.empty()) << "never within the call";

    // Waits for both requests to end. With the first answer alone, `heard` could be false merely
    // because the second was still on its way.
    ASSERT_TRUE(Await(application, [&] { return !answers.empty() && Web::InFlight() == 0; }));
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].body, "hello") << "an http redirect is followed";
    EXPECT_FALSE(heard);
}

TEST(Web, RefusesWhatItMustNotFollow) {
    Loopback server;
    server.Serve("/file", [](const auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });
    Application application;
    struct Owner final : Tracked {};
    Owner owner;
    std::vector<std::pair<std::string, Web::Answer>> answers;
    // Three ways to be refused: a redirect from http to a file, a file's address given directly,
    // and https to a port where the server speaks plain http, so that no secure connection can
    // come about.
    for (std::string address : {server.Address("/file"), std::string{"file:///etc/hostname"},
                                std::string{"https://127.0.0.1:"} + std::to_string(server.Port()) + "/x"}) {
        // The callback keeps a copy of `address`, as the loop's own is gone by the time an answer
        // comes.
        Web::Get(owner, {.address = address, .timeLimit = 2},
                 [&answers, address](const Web::Answer& answer) { answers.emplace_back(address, answer); });
    }
    ASSERT_TRUE(Await(application, [&] { return answers.size() == 3; }));
    for (const auto& [address, answer] : answers) {
        EXPECT_FALSE(answer.ok) << address;
        EXPECT_FALSE(answer.error.empty()) << address;
    }
}

TEST(Settings, NestedKeysReadWithTheirTypesOrTheFallback) {
    const auto settings = Platform::Settings::FromText(
        R"({"ads": {"units": {"banner": "b-1"}}, "country": {"services": ["a", ""], "time_limit": 2.5}, "on": true})",
        "test");
    EXPECT_EQ(settings.GetString("ads.units.banner"), "b-1");
    EXPECT_EQ(settings.GetStrings("country.services"), (std::vector<std::string>{"a", ""}));
    EXPECT_DOUBLE_EQ(settings.GetDouble("country.time_limit", 5), 2.5);
    EXPECT_EQ(settings.GetString("country.time_limit", "none"), "none") << "another type reads as the fallback";
    EXPECT_TRUE(settings.GetBool("on"));
    EXPECT_EQ(settings.GetInt("missing", 7), 7);

    // Well-formed text, 100000 objects deep, so it is the depth that must be refused, with an
    // exception and not by running out of stack.
    std::string deep;
    for (int depth = 0; depth < 100000; ++depth) deep += R"({"a":)";
    deep += "1" + std::string(100000, '}');
    for (const std::string& bad : {std::string{"[1]"}, std::string{"{\"a\": [1]}"}, std::string{"{broken"}, deep}) {
        // Only the start of the text goes into a failure's message, as the deep one has 600001
        // characters.
        EXPECT_THROW(Platform::Settings::FromText(bad, "test"), Platform::SettingsError) << bad.substr(0, 40);
    }
}

TEST(Settings, AServiceSettingOfTheWrongKindIsNamedAndItsValueIsNot) {
    // Each text has one bad value, paired with the key that the error must name.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"attribution": {"app_token": 12345}})", "attribution.app_token"},
        {R"({"country": {"services": "http://127.0.0.1/"}})", "country.services"},
        {R"({"country": {"time_limit": 0}})", "country.time_limit"},
        {R"({"remote_config": {"window": -1}})", "remote_config.window"},
        {R"({"social": {"signs_in": "yes"}})", "social.signs_in"},
    };
    for (const auto& [text, key] : bad) {
        try {
            Platform::CheckServiceSettings(Platform::Settings::FromText(text, "test"));
            // Reached only when nothing was thrown.
            ADD_FAILURE() << text;
        } catch (const Platform::SettingsError& error) {
            const std::string line = error.what();
            EXPECT_NE(line.find(key), std::string::npos) << line;
            // The first text holds this number as its token, and an error line must not repeat it.
            EXPECT_EQ(line.find("12345"), std::string::npos) << line;
        }
    }
    // The edge of what is accepted: a window of 0 passes where -1 did not, and a negative size
    // limit is no error.
    EXPECT_NO_THROW(Platform::CheckServiceSettings(Platform::Settings::FromText(
        R"({"attribution": {"app_token": "t"}, "remote_config": {"window": 0}, "outbox": {"max_bytes": -1}})",
        "test")));
}

TEST(Outbox, AFullOrBrokenFileDropsLinesAndSaysSoOnce) {
    TempFolder folder;
    Application application{{.dataFolder = folder.Path()}};
    Platform::Settings settings;
    settings.Set("outbox.max_bytes", 100.0);
    Platform::Settings::Use(settings);
    std::vector<std::string> warnings;
    // `Watch` gives back the watcher that was there before. It is put back below, since this one
    // refers to the local `warnings`.
    const auto outer = Log::Watch([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    Platform::Local::Outbox full{"full.jsonl"};
    // A record has 17 characters, so ten need at least 170 bytes and can't all fit in 100.
    for (int i = 0; i < 10; ++i) full.Write(R"({"n": 1234567890})");
    std::filesystem::create_directories(folder.Path() / "outbox" / "broken.jsonl");  // A folder where the file goes.
    Platform::Local::Outbox broken{"broken.jsonl"};
    broken.Write("{}");
    broken.Write("{}");
    Log::Watch(outer);

    EXPECT_LE(std::filesystem::file_size(folder.Path() / "outbox" / "full.jsonl"), 100u);
    // One warning for each outbox, however many lines it dropped. The test stops here on another
    // count, because the next lines index the list.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("is full"), std::string::npos);
    EXPECT_NE(warnings[1].find("can't be written"), std::string::npos);
}

TEST(Outbox, ANegativeSizeLimitReadsAsTheDefaultAndNotAsNoLimit) {
    TempFolder folder;
    Application application{{.dataFolder = folder.Path()}};
    Platform::Settings settings;
    settings.Set("outbox.max_bytes", -1.0);
    Platform::Settings::Use(settings);
    Platform::Local::Outbox outbox{"events.jsonl"};
    // A record has 8012 characters, so 600 make 4807200, more than the 4194304 bytes allowed
    // below. Without a limit the file would grow past that.
    const std::string record = R"({"text": ")" + std::string(8000, 'x') + R"("})";
    for (int i = 0; i < 600; ++i) outbox.Write(record);
    EXPECT_LE(std::filesystem::file_size(folder.Path() / "outbox" / "events.jsonl"), 4u << 20);
}

}  // namespace
