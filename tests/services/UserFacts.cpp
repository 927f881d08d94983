/*
 * Runs the services on a settable calendar and a temporary data folder to check what they record
 * about a player: sessions, days in a row, the install date and user properties. Each test acts
 * through static service calls, then reads the result from the store or from what the run sent.
 * Where a test needs a second start, the first run sits in its own block so that it ends before
 * the next one opens the same folder.
 */
#include <gtest/gtest.h>

#include "services/ServiceRun.h"
#include "services/user/IOSATTConversionManager.h"
#include "services/user/SessionCounter.h"
#include "services/user/UserProperties.h"

namespace {

using namespace std::chrono;

TEST(UserFacts, SessionsCountReturnsAfterAMinuteAndDaysCountOncePerDay) {
    ServiceRun run{{.calendar = sys_days{January / 31 / 2030} + 23h + 59min}};
    run.StartUp();
    // Starting up is itself the first session, while the day count stays 0 until a later day is
    // reached.
    EXPECT_EQ(SessionCounter::SessionCount(), 1);
    EXPECT_EQ(SessionCounter::LastSessionDate(), "01/31/2030 23:59:00");
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 0);
    run.PauseFor(59);
    EXPECT_EQ(SessionCounter::SessionCount(), 1);
    // The limit is inclusive: 60 seconds away makes a new session where 59 did not. The two pauses
    // add up to 119 seconds, so the clock goes from 23:59:00 to 00:00:59 on the next day.
    run.PauseFor(60);
    EXPECT_EQ(SessionCounter::SessionCount(), 2);
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 1) << "it is 1 February now";
    run.PauseFor(3600);
    EXPECT_EQ(SessionCounter::SessionCount(), 3);
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 1) << "the same day again";
}

TEST(UserFacts, TheFirstDayLastsTwentyFourHours) {
    TempFolder folder;
    const auto installed = sys_days{May / 5 / 2030} + 10h;
    {
        ServiceRun run{{.dataFolder = folder.Path(), .calendar = installed}};
        run.StartUp();
    }
    // These runs never call StartUp, so the install date they read is the one the first run left
    // in the folder. The ages of 23 and 25 hours lie on either side of the limit.
    for (auto [after, first] : {std::pair{23h, true}, {25h, false}}) {
        ServiceRun run{{.dataFolder = folder.Path(), .calendar = installed + after}};
        EXPECT_EQ(Store::GetString("__QK__INSTALL_DATE_KEY__"), "05/05/2030 10:00:00") << "written once";
        EXPECT_EQ(IOSATTConversionManager::IsInFirstDay(), first);
    }
}

TEST(UserFacts, PropertiesAreSentInTheirFormsAndKept) {
    TempFolder folder;
    {
        ServiceRun run{{.dataFolder = folder.Path()}};
        run.StartUp();
        UserProperties::Increase_QK_estLTV_RV(-0.5);
        UserProperties::Increase_QK_estLTV_RV(0.0125);
        UserProperties::Increase_QK_estLTV_INT(0.001);
        UserProperties::Increase_QK_count_RV(2);
        UserProperties::SetQK_BuildNumber(42);
        UserProperties::SetQK_BuildNumber(-1);
        run.Frame();
        EXPECT_EQ(run.UserProperty("QK_estLTV_RV").size(), 1u) << "a negative amount changes nothing";
        EXPECT_EQ(run.UserProperty("QK_estLTV_RV").at(0)["value"], "0.012500");
        // The total sums the separate estimates: 0.0125 + 0.001 = 0.0135, sent with six decimals.
        EXPECT_EQ(run.UserProperty("QK_estLTV_ALL").back()["value"], "0.013500");
        const auto builds = run.UserProperty("QK_BuildNumber");
        // Build numbers are padded to four digits and the sign is not counted among them, so 42
        // gives 0042 and -1 gives -0001.
        EXPECT_EQ(builds.at(builds.size() - 2)["value"], "0042");
        EXPECT_EQ(builds.back()["value"], "-0001");
        UserProperties::ForceSetAllAgain();
        run.Frame();
        EXPECT_EQ(run.UserProperty("QK_BuildNumber").back()["value"], "-0001") << "sent again in the same form";
        Store::SetString("QK_estLTV_Banner", "lots");
    }
    ServiceRun again{{.dataFolder = folder.Path()}};
    EXPECT_EQ(UserProperties::QK_count_RV(), "2");
    EXPECT_EQ(UserProperties::QK_estLTV_Banner(), "0.000000") << "a stored estimate that is no number reads as 0";
    EXPECT_DOUBLE_EQ(UserProperties::QK_estLTV_ALL_DOUBLE(), 0.0135);
}

}  // namespace
