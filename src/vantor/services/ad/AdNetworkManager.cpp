/*
 * Keeps the registered advert networks, advert types and rewarded video providers, and picks what
 * to show. requestAdType sends the moment to the mediation script and hands the answer to showAd
 * as a type name; when the script can't be used, showAd is still called. In the other direction,
 * networks dispatch change events, which trackAdNetworkHandler has them complete through
 * getTrackInfo before passing them to the analytics. The manager must exist before CURRENT_MANAGER
 * is called.
 */
#include "vantor/services/ad/AdNetworkManager.h"

#include "platform/core/Runtime.h"
#include "platform/display/Engine.h"
#include "platform/net/UrlText.h"
#include "vantor/services/FacebookAnalytics.h"

#include <algorithm>

namespace vantor {
namespace {

Ref<AdNetworkManager> currentManager;

} // namespace

AdNetworkManager::AdNetworkManager(std::string mediateURL, const std::vector<Ref<IAdNetwork>>& networks, bool isDebug)
    : _mediateURL(std::move(mediateURL)), _isDebug(isDebug) {
    if (currentManager) {
        throw Error("Duplicate ad manager.");
    }
    // Set before the networks are added, because their setup may already reach for
    // CURRENT_MANAGER.
    currentManager = this;
    // Must come first: hasRealAdType and the random choice in showAd both take index 0 to be the
    // empty type.
    addAdType(AD_TYPE_EMPTY, [] {});
    for (IAdNetwork* network : networks) {
        addNetwork(network);
    }
}

AdNetworkManager* AdNetworkManager::CURRENT_MANAGER() {
    if (!currentManager) {
        throw Error("Not declare ad manager.");
    }
    return currentManager;
}

bool AdNetworkManager::hasManager() {
    return currentManager != nullptr;
}

bool AdNetworkManager::isVisible() const {
    return std::ranges::any_of(_networkList, [](const auto& entry) { return entry.second->isVisible(); });
}

bool AdNetworkManager::isPortrait() const {
    // False while there is no engine; a square stage counts as portrait.
    return Engine::current() && mainStage()->stageHeight() >= mainStage()->stageWidth();
}

void AdNetworkManager::addNetwork(IAdNetwork* network) {
    if (!_networkList.emplace(network->name(), network).second) {
        throw Error("Duplicate ad network.");
    }
    // Attached before setup, so that events dispatched during setup are tracked too.
    network->addEventListener(Event::CHANGE, this, &AdNetworkManager::trackAdNetworkHandler);
    network->setup();
}

void AdNetworkManager::addAdType(const std::string& adType, std::function<void()> showFunc) {
    if (findAdType(adType)) {
        throw Error("Duplicate ad type.");
    }
    _adTypes.push_back({adType, std::move(showFunc)});
}

// The pointer leads into the vector and holds until the next addAdType, which may move the
// entries.
const AdNetworkManager::AdType* AdNetworkManager::findAdType(const std::string& name) const {
    const auto found = std::ranges::find(_adTypes, name, &AdType::name);
    return found == _adTypes.end() ? nullptr : &*found;
}

void AdNetworkManager::requestAdType(const std::string& status) {
    if (!hasRealAdType() || !isConditionValidFunc()) {
        return;
    }
    if (_mediateURL.empty()) {
        trace("[WARNING] No mediate URL.");
        showAd({});
        trackEvent(TRACK_EVENT_MEDIATOR_CONNECT_FAILURE);
        return;
    }
    _currentRequestStatus = status;
    // Gives up the older request, so that its late answer can't show an advert for a moment that
    // has passed.
    Http::cancel(_request);
    _request = Http::send({.url = _mediateURL + "?status=" + percentEncode(status)}, this,
                          [this](const HttpResponse& response) {
                              if (response.ok()) {
                                  showAd(response.body);
                                  // Records the name the script gave, which differs from the type
                                  // played when showAd had to choose at random.
                                  trackEvent(TRACK_EVENT_MEDIATOR_SUCCESS, {{"show", response.body}});
                              } else {
                                  showAd({});
                                  trackEvent(TRACK_EVENT_MEDIATOR_REQUEST_FAILURE);
                              }
                          });
}

bool AdNetworkManager::showAd(const std::string& adType) {
    const AdType* type = findAdType(adType);
    if (!type) {
        trace("[WARNING] No such ad type: {} , will play a random ad instead.", adType);
        if (!hasRealAdType()) {
            return false;
        }
        // Skips the empty type at 0. With four entries, a random value of 0.5 gives 0.5 * 3 = 1.5,
        // cut to 1, and so index 2.
        type = &_adTypes[1 + toInt32(Runtime::current().random() * static_cast<double>(_adTypes.size() - 1))];
    }
    if (_isDebug) {
        trace("[Vantor] Call ad type: {}", type->name);
    }
    type->show();
    return true;
}

void AdNetworkManager::closeAll() {
    for (const auto& [name, network] : _networkList) {
        network->closeAll();
    }
}

void AdNetworkManager::trackEvent(const std::string& eventName, Value::Map returnObj) const {
    FacebookAnalytics::track(eventName, std::move(returnObj));
}

void AdNetworkManager::trackAdNetworkHandler(Event& event) {
    if (FacebookAnalytics::isAvailable()) {
        // The data is either a map that holds the event's name, as from a load failure with a
        // message, or the bare name, as from onAdShow.
        const std::string name =
            (event.data.isMap() ? event.data[FacebookAnalytics::FB_PARAM_EVENT_NAME] : event.data).toText();
        trackEvent(name, as<IAdNetwork>(event.currentTarget)->getTrackInfo(name, event.data.map()));
    }
}

void AdNetworkManager::addIncentiveFunc(std::function<bool()> hasAdFunc, std::function<void()> playFunc) {
    _incentiveProviders.push_back({std::move(hasAdFunc), std::move(playFunc)});
}

int AdNetworkManager::incentiveAdIndex() const {
    // Providers are asked in the order they were added, so an earlier one takes precedence.
    const auto ready = std::ranges::find_if(_incentiveProviders, [](const auto& provider) { return provider.hasAd(); });
    return ready == _incentiveProviders.end() ? -1 : static_cast<int>(ready - _incentiveProviders.begin());
}

bool AdNetworkManager::showIncentiveAd(int adIndex) {
    // Asks the provider again, since its video may be gone since incentiveAdIndex was called. The
    // -1 of that method can be passed in as it is and gives false.
    if (adIndex < 0 || adIndex >= std::ssize(_incentiveProviders) || !_incentiveProviders[adIndex].hasAd()) {
        return false;
    }
    _incentiveProviders[adIndex].play();
    return true;
}

} // namespace vantor
