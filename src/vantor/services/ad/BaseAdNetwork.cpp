/*
 * Gives the advert adapters their shared behaviour: reporting steps and quieting the game during
 * an advert. The on... methods mostly end in report, which dispatches a change event; the manager
 * listens for it and calls getTrackInfo to have the network's details added. onAdShow and
 * onAdClose belong together, linked by _isVisible.
 */
#include "vantor/services/ad/BaseAdNetwork.h"

#include "platform/display/Engine.h"
#include "platform/display/TouchProcessor.h"
#include "vantor/data/settings/SettingManager.h"
#include "vantor/services/FacebookAnalytics.h"
#include "vantor/services/ad/AdNetworkManager.h"
#include "vantor/sound/SoundManager.h"
#include "vantor/util/DeviceUtils.h"

namespace vantor {

BaseAdNetwork::BaseAdNetwork(std::string name, std::string version, bool isDebug)
    : _name(std::move(name)), _version(std::move(version)), _isDebug(isDebug) {}

bool BaseAdNetwork::isEnabled() const {
    // Throws if no manager has been created yet.
    return AdNetworkManager::CURRENT_MANAGER()->isEnabled;
}

Value::Map BaseAdNetwork::getTrackInfo(const std::string& type, Value::Map returnObject) {
    if (_isDebug) {
        trace("[Vantor] Ad Event: {} Ad Network: {} SDK: {}", type, _name, _version);
    }
    // These two failures also carry details of the device. The network's name and version are
    // written afterwards and replace entries under the same keys.
    if (type == TRACK_EVENT_NOT_SUPPORT || type == TRACK_EVENT_FAIL_LOAD_AD) {
        returnObject = DeviceUtils::getTrackInfo(type, std::move(returnObject));
    }
    returnObject[TRACK_PARAM_AD_NETWORK_NAME_STRING] = _name;
    returnObject[TRACK_PARAM_AD_NETWORK_SDK_VER_STRING] = _version;
    return returnObject;
}

void BaseAdNetwork::startSoftware(const std::function<bool()>& start) {
    try {
        _isSupported = start();
    } catch (const std::exception&) {
        _isSupported = false;
    }
}

void BaseAdNetwork::onNotSupport() {
    report(TRACK_EVENT_NOT_SUPPORT);
}

void BaseAdNetwork::onLoadFailure(const std::string& errorMsg) {
    if (errorMsg.empty()) {
        report(TRACK_EVENT_FAIL_LOAD_AD);
    } else {
        report(Value::Map{{FacebookAnalytics::FB_PARAM_EVENT_NAME, TRACK_EVENT_FAIL_LOAD_AD}, {"errorMsg", errorMsg}});
    }
}

void BaseAdNetwork::onAdRequest() {
    report(TRACK_EVENT_REQUEST_AD);
}

void BaseAdNetwork::onAdShow() {
    _isVisible = true;
    SoundManager::setIsMute(true);
    if (Engine* engine = Engine::current()) {
        // Ends touches under way, whose release may go to the advert instead of the game.
        engine->touches().cancelAll();
    }
    report(TRACK_EVENT_SHOW_AD);
}

void BaseAdNetwork::onAdClose() {
    // The flag makes a second close, or one without a show, do nothing, so the sound is put back
    // once per advert shown.
    if (std::exchange(_isVisible, false)) {
        SettingManager::CurrentManager()->applyMuteVolume();
    }
}

void BaseAdNetwork::report(Value event) {
    dispatchEventWith(Event::CHANGE, false, std::move(event));
}

} // namespace vantor
