/*
 * Connects the game centre to the Kongregate client. `setUpGameCenter` starts the load, whose
 * outcome arrives in a callback, and only after success do the player's name, token and scores
 * become available. A player who is already signed in is welcomed at once; a guest is welcomed
 * when the client later reports a sign-in. Both paths meet in `signInHandler`, which tells
 * listeners and shows the greeting.
 */
#include "vantor/services/gameCenter/KongregateGameCenterManager.h"

#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/NotificationManager.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

KongregateGameCenterManager::KongregateGameCenterManager(std::shared_ptr<PortalClient> client, bool isDebug)
    : _client(std::move(client)), _isDebug(isDebug) {}

std::optional<std::string> KongregateGameCenterManager::username() const {
    return _isLoaded ? std::optional(_client->getUsername()) : std::nullopt;
}

std::optional<std::string> KongregateGameCenterManager::token() const {
    return _isLoaded ? std::optional(_client->getGameAuthToken()) : std::nullopt;
}

// A missing client counts as a failed load. After a failure `_isLoaded` stays false, so calling
// this again tries once more.
void KongregateGameCenterManager::setUpGameCenter() {
    if (!_client) {
        loadFailHandler();
    } else if (!_isLoaded) {
        _client->load(tied(this, [this](bool isLoaded) { isLoaded ? loadCompleteHandler() : loadFailHandler(); }));
    }
}

void KongregateGameCenterManager::loadCompleteHandler() {
    // The flag has to be set before the steps below: until then `isGuest` answers true and
    // `username` is empty.
    if (std::exchange(_isLoaded, true)) {
        return; // two loads overlapped
    }
    _client->connect(tied(this, [this] { signInHandler(); }));
    if (isGuest()) {
        debugAlert("Kongregate API loaded.");
    } else {
        signInHandler();
    }
}

void KongregateGameCenterManager::loadFailHandler() {
    trace("[WARNING] Fail to load Kongregate API.");
}

// Goes on only for a guest on a loaded client, which also makes it sound to dereference `username`
// below.
void KongregateGameCenterManager::signIn(bool) {
    if (!_isLoaded || !isGuest()) {
        return;
    }
    debugAlert("Try showing Kongregate Registration Box:  Has content with Guest with name " + *username() + ".");
    try {
        _client->showRegistrationBox();
    } catch (const std::exception&) {
        GUIUtil::createAlertNotSupport({}, GUIUtil::_LOCALE_TITLE_LOG_IN());
    }
}

// Must run only after loading, since it dereferences `username`.
void KongregateGameCenterManager::signInHandler() {
    debugAlert("Just sign in Kongregate: " + *username());
    dispatchEventWith(STATUS_SIGN_IN);
    pushNotification(GUIUtil::_LOCALE_TITLE_WELCOME_BACK() + ", " + *username() + "!");
}

void KongregateGameCenterManager::pushNotification(const std::string& message, DisplayObject* icon) {
    NotificationManager::notify(make<Notification>(message, icon));
}

bool KongregateGameCenterManager::submitScore(const std::string& scoreID, int32_t score) {
    // Also catches a client that is absent or not loaded. It precedes the range check, so a
    // guest's negative score returns false instead of throwing.
    if (isGuest()) {
        return false;
    }
    if (score < 0) {
        throw RangeError("Score (" + scoreID + ") less than 0");
    }
    debugAlert("Try submit score...");
    _client->submit(scoreID, score);
    return true;
}

Ref<ToggleButton> KongregateGameCenterManager::createLoginButton(DisplayObject* icon, DisplayObject* selectedIcon) {
    return GUIUtil::createGUILoginButton(this, STATUS_SIGN_IN, {}, icon, selectedIcon, {}, {},
                                         DefaultTheme::TRANSPARENT_SKIN, [this] { signIn(); });
}

void KongregateGameCenterManager::debugAlert(const std::string& message) const {
    if (_isDebug) {
        GUIUtil::createAlertWithBack(message, "Debug");
    }
}

} // namespace vantor
