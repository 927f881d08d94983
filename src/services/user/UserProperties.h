/*
 * Gives static access to one shared set of user facts, with setters that report to analytics and
 * getters that mostly return the text as it is reported. The Increase methods read the current
 * number from the state and hand the sum to the matching setter, so saving and sending happen in
 * one place. Totals aren't fields: they are summed from their three parts on request, and so can't
 * drift from them.
 */
#pragma once

#include "engine/Engine.h"

/// Facts about the user that the service layer reports as analytics user properties of the same names. The ad
/// counters and revenue estimates are kept in the store as well.
class UserProperties {
public:
    static void SetQK_Tracker(const std::string& value);
    static void SetQK_TrackerName(const std::string& value);
    static void SetQK_UID(const std::string& value);
    static void SetQK_ConfigInCache(const std::string& value);
    static void SetQK_ConfigApplied(const std::string& configApplied);
    static void SetQK_CGI(int value);
    static void SetQK_ConversionValue(int value);
    static void SetQK_BuildNumber(int value);

    static void SetQK_count_INT(int value);
    static void SetQK_count_RV(int value);
    static void SetQK_count_Banner(int value);
    // With a count of 4, an amount of 1 stores 5 and sends "5". A negative amount isn't filtered
    // here, unlike in the estimate methods below.
    static void Increase_QK_count_INT(int amount) { SetQK_count_INT(Values().countINT + amount); }
    static void Increase_QK_count_RV(int amount) { SetQK_count_RV(Values().countRV + amount); }
    static void Increase_QK_count_Banner(int amount) { SetQK_count_Banner(Values().countBanner + amount); }

    // Replaces the estimate as given, negative values included; only the Increase methods check
    // the sign.
    static void SetQK_estLTV_INT(double value);
    static void SetQK_estLTV_RV(double value);
    static void SetQK_estLTV_Banner(double value);
    /// A negative amount is ignored.
    static void Increase_QK_estLTV_INT(double amount);
    static void Increase_QK_estLTV_RV(double amount);
    static void Increase_QK_estLTV_Banner(double amount);

    static void SetQK_undisclosed_INT(int value);
    static void SetQK_undisclosed_RV(int value);
    static void SetQK_undisclosed_Banner(int value);
    // Goes through the setter, so the total of the three undisclosed numbers is sent again as
    // well.
    static void Increase_QK_undisclosed_INT(int amount) { SetQK_undisclosed_INT(Values().undisclosedINT + amount); }
    static void Increase_QK_undisclosed_RV(int amount) { SetQK_undisclosed_RV(Values().undisclosedRV + amount); }
    static void Increase_QK_undisclosed_Banner(int amount) {
        SetQK_undisclosed_Banner(Values().undisclosedBanner + amount);
    }

    static std::string QK_Tracker() { return Values().tracker; }
    static std::string QK_TrackerName() { return Values().trackerName; }
    static std::string QK_UID() { return Values().uid; }
    static std::string QK_ConfigApplied() { return Values().configApplied; }
    static std::string QK_ConfigInCache() { return Values().configInCache; }
    static std::string QK_count_INT() { return std::to_string(Values().countINT); }
    static std::string QK_count_RV() { return std::to_string(Values().countRV); }
    static std::string QK_count_Banner() { return std::to_string(Values().countBanner); }
    static std::string QK_CGI() { return std::to_string(Values().cgi); }
    static std::string QK_estLTV_INT() { return Money(Values().estLTVINT); }
    static std::string QK_estLTV_RV() { return Money(Values().estLTVRV); }
    static std::string QK_estLTV_Banner() { return Money(Values().estLTVBanner); }
    static std::string QK_estLTV_ALL() { return Money(QK_estLTV_ALL_DOUBLE()); }
    // The unrounded sum of the three estimates: 1.5, 0.25 and 0.05 give 1.8. Use this for
    // arithmetic and QK_estLTV_ALL for the text with six decimals.
    static double QK_estLTV_ALL_DOUBLE();
    static std::string QK_undisclosed_INT() { return std::to_string(Values().undisclosedINT); }
    static std::string QK_undisclosed_RV() { return std::to_string(Values().undisclosedRV); }
    static std::string QK_undisclosed_Banner() { return std::to_string(Values().undisclosedBanner); }
    static std::string QK_undisclosed_ALL();
    static std::string QK_ConversionValue() { return std::to_string(Values().conversionValue); }
    // Returns the bare number, not the padded text that is sent: 42 here, "0042" in analytics.
    static int QK_BuildNumber() { return Values().buildNumber; }
    static std::string QK_ConfigNotChanged() { return Values().configNotChanged ? "True" : "False"; }

    /// Sends every property again.
    static void ForceSetAllAgain();

    // Carries the new total of all three estimates, not the part that changed. It is raised on
    // each estimate set, even when the value stays the same.
    static inline StaticEvent<double> UserLTVChanged;

private:
    // The constructor reads the counts, estimates, undisclosed numbers and configNotChanged from
    // the store. The remaining fields live in memory only and must be set again after a restart.
    struct State {
        State();
        std::string tracker, trackerName, configApplied, configInCache, uid;
        int countINT = 0, countRV = 0, countBanner = 0, cgi = 0;
        double estLTVINT = 0, estLTVRV = 0, estLTVBanner = 0;
        int undisclosedINT = 0, undisclosedRV = 0, undisclosedBanner = 0;
        int conversionValue = 0, buildNumber = 0;
        bool configNotChanged = true;
    };

    static State& Values() { return *_state; }
    static std::string Money(double value);
    // The field and the key must belong together, as the key decides where the value is loaded
    // from next time.
    static void SetEstimate(double State::*field, const char* key, double value);
    static void SetUndisclosed(int State::*field, const char* key, int value);
    static inline Static<State> _state;
};

/// Reads a stored number text in the invariant form; anything else reads as 0.
double ParseStoredDouble(const std::string& text);
