/*
 * Keeps the save slots in local storage and gives the other game services a default that declines
 * or does nothing. Constructing a manager registers it as the single current one, which the rest
 * of the program reaches through `CURRENT_MANAGER`. Slots pass through `LocalDataManager` under a
 * key made from their number, and `slotDataFactory` supplies the object for a slot. The sign-in
 * alerts lead to the virtual `setUpGameCenter`, so a derived centre only has to override that to
 * make them work.
 */
#include "vantor/services/gameCenter/DefaultGameCenterManager.h"

#include "vantor/data/local/LocalDataManager.h"
#include "vantor/display/GUIUtil.h"

namespace vantor {

namespace {

// Owns the manager. Nothing here resets it, so callbacks that hold a plain `this` do not outlive
// their manager.
Ref<IGameCenter> currentManager;

/// A slip of the programmer's, which must not be reported as a slot that cannot be read.
struct MissingSlotFactory : Error {
    MissingSlotFactory() : Error("[WARNING] Remembet to set the factory function of default slot.") {}
};

// Slot 2 is stored as "Game Center Save2". Changing the prefix would leave existing saves under
// keys that are no longer read.
std::string slotKey(int32_t stateKey) {
    return DefaultGameCenterManager::LOCAL_DATA_NAME + std::to_string(stateKey);
}

} // namespace

IGameCenter* DefaultGameCenterManager::CURRENT_MANAGER() {
    if (!currentManager) {
        throw Error("Declare Game Center Manager before used.");
    }
    return currentManager;
}

DefaultGameCenterManager::DefaultGameCenterManager()
    : slotDataFactory([](int32_t) -> Value { throw MissingSlotFactory(); }) {
    if (currentManager) {
        throw Error("Game center already exist.");
    }
    // Registered before the constructor of a derived class runs its body.
    currentManager = this;
}

Value DefaultGameCenterManager::getLocalSlot(int32_t stateKey) {
    LocalDataManager::DataFactory factory;
    if (slotDataFactory) {
        // Captures the parameter by reference, so this function is good only during the `load`
        // call below.
        factory = [&] { return slotDataFactory(stateKey); };
    }
    try {
        return LocalDataManager::CURRENT_MANAGER()->load(slotKey(stateKey), factory);
    } catch (const MissingSlotFactory&) {
        throw;
    } catch (const Error& error) {
        throw Error(std::string("An error occur when reading slot data: ") + error.what());
    }
}

void DefaultGameCenterManager::setLocalSlot(int32_t stateKey, const Value& slotData) {
    LocalDataManager::CURRENT_MANAGER()->save(slotKey(stateKey), slotData);
}

void DefaultGameCenterManager::setLocalSlotAside(int32_t stateKey) {
    LocalDataManager::CURRENT_MANAGER()->setAside(slotKey(stateKey));
}

void DefaultGameCenterManager::clearAllLocalSlots() {
    // Covers slots 0 to 3, whereas `syncAllSlots` covers 1 to 3.
    for (int32_t stateKey = 0; stateKey <= MAX_SLOT; ++stateKey) {
        LocalDataManager::CURRENT_MANAGER()->clear(slotKey(stateKey));
    }
}

void DefaultGameCenterManager::syncSlot(int32_t stateKey) {
    if (auto* slot = getLocalSlot(stateKey).object<IGameCenterSlotData>()) {
        // The save comes first: if it throws, the revision is not marked as saved.
        setLocalSlot(stateKey, slot);
        slot->setRevisionSaved();
    }
}

void DefaultGameCenterManager::syncAllSlots() {
    for (int32_t stateKey = 1; stateKey <= MAX_SLOT; ++stateKey) {
        syncSlot(stateKey);
    }
}

void DefaultGameCenterManager::deleteServerSlot(int32_t) {
    throw Error("Requiried override game center before delete slot.");
}

// Declines without an alert, unlike the three requests below.
bool DefaultGameCenterManager::submitAchievement(const std::string&, int32_t, int32_t) {
    return false;
}

bool DefaultGameCenterManager::submitScore(const std::string&, int32_t) {
    return decline();
}

bool DefaultGameCenterManager::showAchievementsView() {
    return decline();
}

bool DefaultGameCenterManager::showLeaderboardView(const std::string&) {
    return decline();
}

void DefaultGameCenterManager::showUnsupportedAlert() {
    GUIUtil::createAlertNotSupport({}, GUIUtil::_LOCALE_WORD_GAME_CENTER());
}

void DefaultGameCenterManager::showSignInAlert() {
    askToSignIn("Sign in is needed. Act now?", GUIUtil::_LOCALE_WORD_GAME_CENTER());
}

void DefaultGameCenterManager::showCenterSupportAlert() {
    if (!isSupported() || _achievementAlertShownRecord.value().toBool()) {
        return;
    }
    askToSignIn("There are game achievements for you to unlock, but sign in is needed beforehand. Act now?",
                "Unlock Achievements");
    // Set whichever button the player then presses, so "Later" also ends the invitations.
    _achievementAlertShownRecord.setValue(true);
}

bool DefaultGameCenterManager::decline() {
    showUnsupportedAlert();
    return false;
}

void DefaultGameCenterManager::askToSignIn(const std::string& message, const std::string& title) {
    GUIUtil::createAlert(message, title, {{"Later"}, {"Sure", [this] { setUpGameCenter(); }}});
}

} // namespace vantor
