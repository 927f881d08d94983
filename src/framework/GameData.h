/*
 * Keeps the player's progress, money and settings in memory, with a copy in the store.
 * LoadFromStorage must run before the getters show saved values; until then they return the
 * initial values below. Afterwards reads come from memory, and each setter updates both places.
 */
#pragma once

#include <limits>

#include "engine/Engine.h"

/// A sum of money that stops at the ends of its range and does not wrap around.
inline int AddMoney(int balance, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    // The change is 64 bits wide, so the sum is too and can pass the int range before it is
    // clamped: 2147483000 + 1000 gives 2147483647. The change itself must leave room for a 64-bit
    // sum.
    return int(std::clamp<std::int64_t>(balance + change, Limits::min(), Limits::max()));
}

/// The player's saved record. Every change is written through to the store.
class GameDataBase {
public:
    // Saved values are found by these exact strings. After a key is altered, what was saved under
    // the old one is no longer read.
    static constexpr std::string_view LEVELKEY = "__PLOMLEVELSAVEKEY__";
    static constexpr std::string_view SCOREKEY = "__SCORESAVEKEY__";
    static constexpr std::string_view SECONDARYSCOREKEY = "__SECONDARYSCOREKEY__";
    static constexpr std::string_view VIBRATIONKEY = "__VIBRATIONKEY__";
    static constexpr std::string_view SOUNDKEY = "__SOUNDKEY";
    static constexpr std::string_view REWARDEDKEYKEY = "__REWARDEDKEYKEY__";
    static constexpr std::string_view REWARDEDSPINKEY = "__REWARDEDSPINKEY";

    void LoadFromStorage();

    int CurrentLevel() const { return _currentLevel; }
    int Score() const { return _score; }
    int SecondaryScore() const { return _secondaryScore; }
    int CurrentKeyCount() const { return _currentKeyCount; }
    int RewardedSpinCount() const { return _rewardedSpinCount; }
    bool Vibration() const { return _vibration; }
    bool Sound() const { return _soundSystemEnabled; }

    // The inner assignment updates the field and passes the same value on to the store. A negative
    // level is stored as given and comes back as 0 from the next load.
    void SetCurrentLevel(int level) { Store::SetInt(LEVELKEY, _currentLevel = level); }
    void SetScore(int score) { Store::SetInt(SCOREKEY, _score = score); }
    void SetSecondaryScore(int score) { Store::SetInt(SECONDARYSCOREKEY, _secondaryScore = score); }
    void SetCurrentKeyCount(int count) { Store::SetInt(REWARDEDKEYKEY, _currentKeyCount = count); }
    void SetRewardedSpinCount(int count) { Store::SetInt(REWARDEDSPINKEY, _rewardedSpinCount = count); }
    // Stored as 1 or 0, which LoadFromStorage turns back into a bool by comparing with 0.
    void SetVibration(bool on) { Store::SetInt(VIBRATIONKEY, _vibration = on); }
    void SetSound(bool on) { Store::SetInt(SOUNDKEY, _soundSystemEnabled = on); }

protected:
    GameDataBase() = default;

private:
    int _currentLevel = 0;
    int _score = 0;
    int _secondaryScore = 0;
    int _currentKeyCount = 0;
    int _rewardedSpinCount = 0;
    bool _vibration = true;
    bool _soundSystemEnabled = true;
};

class GameData final : public GameDataBase {};
