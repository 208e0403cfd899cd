#pragma once

#include "vantor/Prelude.h"

#include <string>

namespace vantor {

/// The player's game services: save slots, sign-in, achievements and leaderboards.
class IGameCenter : public virtual Object {
public:
    virtual bool isSupported() const = 0;
    virtual uint32_t mode() const = 0;
    virtual void setMode(uint32_t mode) = 0;

    virtual bool hasSignInRecord() const = 0;
    virtual void setUpGameCenter() = 0;
    virtual void signIn(bool isSlient = false) = 0;
    virtual void signOut(uint32_t mode) = 0;

    virtual bool hasSyncAllSlotsWithin(int32_t days = 7) const = 0;
    /// The slot's one live object, made at first use. Null when the slot has none, or when what is stored cannot be
    /// read; `setLocalSlotAside` then makes way for a fresh one.
    virtual Value getLocalSlot(int32_t stateKey) = 0;
    /// Writes at once. Null clears the slot.
    virtual void setLocalSlot(int32_t stateKey, const Value& slotData) = 0;
    virtual void setLocalSlotAside(int32_t stateKey) = 0;
    virtual void clearAllLocalSlots() = 0;
    virtual void syncSlot(int32_t stateKey) = 0;
    virtual void syncAllSlots() = 0;
    virtual void deleteServerSlot(int32_t stateKey) = 0;

    virtual void resetAchievement() = 0;
    /// These four answer whether the request was taken up.
    virtual bool submitAchievement(const std::string& achievementID, int32_t addSteps = -1, int32_t maxSteps = -1) = 0;
    virtual bool submitScore(const std::string& leaderboardID, int32_t score) = 0;
    virtual bool showAchievementsView() = 0;
    virtual bool showLeaderboardView(const std::string& leaderboardID = {}) = 0;

    virtual void showUnsupportedAlert() = 0;
    virtual void showSignInAlert() = 0;
    /// Invites the player to sign in for achievements, once per installation.
    virtual void showCenterSupportAlert() = 0;
};

/// What a game centre with an online service reports. A listener overrides what it cares about.
class IGameCenterListener : public virtual Object {
public:
    virtual void onGameCenterStart() {}
    virtual void onGameCenterSetupSucceeded() {}
    virtual void onGameCenterSignInStart() {}
    virtual void onGameCenterSignInSucceeded() {}
    virtual void onGameCenterSignInFailed() {}
    virtual void onSlotSynced(int32_t /*stateKey*/, const Value& /*data*/) {}
    virtual void onSlotSaved(int32_t /*stateKey*/, const Value& /*data*/) {}
    virtual void onSlotDeleted(int32_t /*stateKey*/) {}
};

} // namespace vantor
