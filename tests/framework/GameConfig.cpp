// The level-order string as remote configuration sends it, and the built-in order behind it.

#include <gtest/gtest.h>

#include "framework/GameConfig.h"
#include "playtest/Errors.h"

namespace {

constexpr std::string_view Mismatch = "Remote LevelIDs are mismatched!";

// A snapshot of three parallel lists: index i describes the same entry in each, and -1 stands for
// a number that was not given. The defaulted comparison covers all three.
struct Order {
    std::vector<LevelIDs> levels;
    std::vector<int> fronts;
    std::vector<int> ends;

    static Order Now() {
        return {GameConfig::LevelOrder(), GameConfig::FrontMicroGameOrder(), GameConfig::EndMicroGameOrder()};
    }
    bool operator==(const Order&) const = default;
};

TEST(LevelOrder, EachEntryIsAFrontNumberALevelAndAnEndNumber) {
    struct Case {
        std::string_view text;
        Order order;
    };
    // Capitals count as spreadsheet columns do, times 100, and the small letter adds 0 for a up to
    // 25 for z. AR is 26 + 18 = 44, so ARa is 4400; AQz is 4300 + 25 = 4325. Missing quotes and
    // text after the end number do no harm, and a front number too large for an int reads as none.
    const Case cases[] = {
        {R"("2Ba3")", {{LevelIDs{200}}, {2}, {3}}},
        {R"("Ba","12Ca","Ca7")", {{LevelIDs{200}, LevelIDs{300}, LevelIDs{300}}, {-1, 12, -1}, {-1, -1, 7}}},
        {R"("Ba3x")", {{LevelIDs{200}}, {-1}, {3}}},
        {R"("ARa","AQz")", {{LevelIDs{4400}, LevelIDs{4325}}, {-1, -1}, {-1, -1}}},
        {"Aa", {{LevelIDs{100}}, {-1}, {-1}}},
        {R"("99999999999Aa1")", {{LevelIDs{100}}, {-1}, {1}}},
    };
    for (const Case& test : cases) {
        Application app;
        GameConfig::LevelOrderParser(test.text);
        EXPECT_EQ(Order::Now(), test.order) << test.text;
    }
}

TEST(LevelOrder, OneBadEntryRejectsTheWholeStringAndKeepsTheOrderBefore) {
    // In turn: no small letter, no capital, a number without a level, and an empty entry. All
    // begin with a good "Aa", so taking over the good part of a bad string would show.
    for (const std::string_view bad : {R"("Aa","AS")", R"("Aa","aa")", R"("Aa","25")", R"("Aa","","Ba")"}) {
        Application app;
        // A level, a front and an end number that no bad string contains, so a change to any of
        // the three lists is noticed.
        GameConfig::LevelOrderParser(R"("2Ca1")");
        const Order before = Order::Now();
        const ExpectedError error{std::string{Mismatch}};
        GameConfig::LevelOrderParser(bad);
        EXPECT_EQ(Order::Now(), before) << bad;
    }
    Application app;
    GameConfig::LevelOrderParser(R"("2Ca1")");
    const Order before = Order::Now();
    GameConfig::LevelOrderParser("");
    EXPECT_EQ(Order::Now(), before) << "An empty string is no error and changes nothing";
}

TEST(LevelOrder, TheBuiltInOrderStandsInOnlyForAMissingOne) {
    {
        Application app;
        GameConfig::LevelOrderParse();
        const Order order = Order::Now();
        ASSERT_EQ(order.levels.size(), 105u);
        EXPECT_EQ(NameOf(order.levels[0]), "Aa");
        EXPECT_EQ(NameOf(order.levels[35]), "Ac");
        EXPECT_EQ(NameOf(order.levels[104]), "AJa");
        // The built-in entries carry neither front nor end numbers.
        EXPECT_EQ(order.fronts, std::vector<int>(105, -1));
        EXPECT_EQ(order.ends, std::vector<int>(105, -1));
    }
    Application app;
    GameConfig::LevelOrderParser(R"("Ba","2Ca")");
    // An order is already there, so this call must leave its two levels alone and not bring in the
    // 105.
    GameConfig::LevelOrderParse();
    EXPECT_EQ(GameConfig::LevelOrder().size(), 2u);

    // Held as the accessors give them: what a caller took stays as it was when the order changes later.
    decltype(auto) levels = GameConfig::LevelOrder();
    // decltype(auto) would keep a returned reference as a reference, and the checks below would
    // then see the one level and the missing front number of the new order.
    decltype(auto) fronts = GameConfig::FrontMicroGameOrder();
    GameConfig::LevelOrderParser(R"("Da3")");
    EXPECT_EQ(levels.size(), 2u) << "A caller's copy is its own";
    EXPECT_EQ(fronts, (std::vector<int>{-1, 2}));
}

TEST(GameConfig, DescriptionsAndSensitivity) {
    Application app;
    EXPECT_EQ(GameConfig::GetMiniGameDescription("AK"), "I have you");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("B"), "");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("AR"), "") << "A code with no game has the empty description";

    int changes = 0;
    const auto count = [&] { ++changes; };
    SceneObject& owner = World::Current().Root().AddChild("Owner");
    GameConfig::SensitivityChanged.Add(&owner, count);
    // Setting 7 is not heard but 7.5 is: listeners are told of a change of value, not of every
    // call.
    GameConfig::SetSensitivity(7);
    EXPECT_EQ(changes, 0);
    GameConfig::SetSensitivity(7.5f);
    EXPECT_EQ(changes, 1);
}

}  // namespace
