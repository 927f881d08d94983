#pragma once

#include <string>

/// Fill and impression data of one ad unit's current ad: how fast it loaded and what it is said to earn.
class AdRequestFillData {
public:
    std::string currency;
    std::string format;
    bool readyToUse = false;
    float responseTime = -1;
    float networkResponseTime = -1;
    std::string lineItemKey = "na";
    double rawRevenue = -1;
    std::string networkName = "na";
    std::string valueType = "na";
    int formatIssue = 0;

    const std::string& lineItemName() const { return _lineItemName; }
    /// Reads the estimate and the network out of the name, as far as the precision asks for them.
    void SetLineItemName(const std::string& name);

    /// 0 publisher defined, 1 exact, 2 estimated, 3 anything else.
    int precision() const;
    bool isExact() const { return precision() == 1; }
    bool isUndisclosed() const { return precision() > 2; }
    int undisclosed() const { return isUndisclosed() ? 1 : 0; }
    double estValue() const { return precision() == 1 || precision() > 2 ? rawRevenue : _parsedEstValue; }
    /// In hundred-thousandths, rounded half to even.
    int revenue() const;

    /// Every field and property with its value, for a look in the debugger.
    std::string GetFieldValues() const;
    void LogAll() const {}

private:
    std::string _lineItemName = "na";
    float _parsedEstValue = -1;
};
