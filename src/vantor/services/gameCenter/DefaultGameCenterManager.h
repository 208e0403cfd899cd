#pragma once

#include "vantor/data/records/DateRecord.h"
#include "vantor/services/gameCenter/IGameCenter.h"

namespace vantor {

/// The base of the game centres: it keeps the save slots on the device and declines whatever needs a service.
class DefaultGameCenterManager : public EventDispatcher, public IGameCenter {
public:
    static constexpr const char* LOCAL_DATA_NAME = "Game Center Save";
    static constexpr int32_t MAX_SLOT = 3;

    static constexpr const char* RECORD_NAME = "GameCenterRecord";
    static constexpr const char* LAST_ACHIEVEMENT_ALERT_SHOWN = "Game Center Achievement Alert";
    static constexpr const char* LAST_GAME_CENTER_MODE = "Game Center Mode";
    static constexpr const char* LAST_SIGN_IN_DATE = "Last Sign-in Date";
    static constexpr const char* LAST_SYNC_ALL_DATE = "Last Sync Date";

    /// Throws before a manager has been made.
    static IGameCenter* CURRENT_MANAGER();

    /// Becomes the current manager for the rest of the run. Throws when there is one already.
    DefaultGameCenterManager();

    bool isSupported() const override { return false; }
    uint32_t mode() const override { return 0; }
    void setMode(uint32_t) override {}

    bool hasSignInRecord() const override { return false; }
    void setUpGameCenter() override {}
    void signIn(bool /*isSlient*/ = false) override {}
    void signOut(uint32_t) override {}

    bool hasSyncAllSlotsWithin(int32_t /*days*/ = 7) const override { return false; }
    Value getLocalSlot(int32_t stateKey) override;
    void setLocalSlot(int32_t stateKey, const Value& slotData) override;
    void setLocalSlotAside(int32_t stateKey) override;
    void clearAllLocalSlots() override;
    void syncSlot(int32_t stateKey) override;
    /// Slot 0 is never synchronised.
    void syncAllSlots() override;
    void deleteServerSlot(int32_t stateKey) override;

    void resetAchievement() override {}
    bool submitAchievement(const std::string& achievementID, int32_t addSteps = -1, int32_t maxSteps = -1) override;
    bool submitScore(const std::string& leaderboardID, int32_t score) override;
    bool showAchievementsView() override;
    bool showLeaderboardView(const std::string& leaderboardID = {}) override;

    void showUnsupportedAlert() override;
    void showSignInAlert() override;
    void showCenterSupportAlert() override;

    /// Makes the empty object of a slot, or null for a slot that is not in use. Set it before the first slot is read.
    std::function<Value(int32_t stateKey)> slotDataFactory;

protected:
    BaseRecord _achievementAlertShownRecord{RECORD_NAME, LAST_ACHIEVEMENT_ALERT_SHOWN, false};
    BaseRecord _gameCenterModeRecord{RECORD_NAME, LAST_GAME_CENTER_MODE, 0};
    DateRecord _gameCenterSignInRecord{RECORD_NAME, LAST_SIGN_IN_DATE};
    DateRecord _gameCenterSyncAllRecord{RECORD_NAME, LAST_SYNC_ALL_DATE};

private:
    bool decline();
    void askToSignIn(const std::string& message, const std::string& title);
};

} // namespace vantor
