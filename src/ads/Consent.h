#pragma once

/// Holds the consent status, numbered as the mediation service numbers it.
class Consent {
public:
    enum class Status { Unknown, Denied, DoNotTrack, PotentialWhitelist, Consented };
};
