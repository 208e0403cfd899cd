#pragma once

#include "platform/net/Http.h"
#include "vantor/services/ad/BaseAdNetwork.h"

namespace vantor {

/// Decides whether an advert shows at a moment of the game, and of which type: the one that the mediation script
/// names, or else a random one. It reports its own steps and those of its networks to the analytics.
class AdNetworkManager : public EventDispatcher {
public:
    // The moments.
    static constexpr const char* STATUS_GAME_TESTER = "tester";
    static constexpr const char* STATUS_GAME_LOADING = "game_loading";
    static constexpr const char* STATUS_GAME_PAUSE = "game_pause";
    static constexpr const char* STATUS_GAME_LOSE = "game_lose";
    static constexpr const char* STATUS_GAME_WIN = "game_win";
    static constexpr const char* STATUS_GAME_WIN_IMMEDIATE = "game_win_immediate";

    /// The type that shows nothing.
    static constexpr const char* AD_TYPE_EMPTY = "EMPTY";

    static constexpr const char* TRACK_EVENT_MEDIATOR_SUCCESS = "Ad Mediator Success";
    static constexpr const char* TRACK_EVENT_MEDIATOR_CONNECT_FAILURE = "Ad Mediator Connect Failure";
    static constexpr const char* TRACK_EVENT_MEDIATOR_REQUEST_FAILURE = "Ad Mediator Request Failure";

    // The adapters dispatch these on the manager.
    static constexpr const char* EVENT_FAIL_TO_LOAD_AN_INCENTIVE_VIDEO = "EVENT_FAIL_TO_LOAD_AN_INCENTIVE_VIDEO";
    static constexpr const char* EVENT_COMPLETE_AN_INCENTIVE_VIDEO = "EVENT_COMPLETE_AN_INCENTIVE_VIDEO";

    /// The one manager, which lives until the app ends. It sets the networks up in their order.
    AdNetworkManager(std::string mediateURL, const std::vector<Ref<IAdNetwork>>& networks, bool isDebug = false);

    static AdNetworkManager* CURRENT_MANAGER();
    static bool hasManager();

    /// The last moment for which the script was asked.
    const std::string& currentRequestStatus() const { return _currentRequestStatus; }
    bool isVisible() const;
    bool isPortrait() const;
    bool defaultConditionValid() const { return isEnabled; }

    void addAdType(const std::string& adType, std::function<void()> showFunc);
    /// Asks the script for the advert of a moment. A request that is still under way is given up.
    void requestAdType(const std::string& status);
    /// Shows a random type for a name that is not registered; false if there is none.
    bool showAd(const std::string& adType);
    void closeAll();
    void trackEvent(const std::string& eventName, Value::Map returnObj = {}) const;

    /// Adds a provider of rewarded videos.
    void addIncentiveFunc(std::function<bool()> hasAdFunc, std::function<void()> playFunc);
    /// The first provider that has a video ready, or -1.
    int incentiveAdIndex() const;
    bool showIncentiveAd(int adIndex);

    bool isEnabled = true;
    /// Whether adverts may be requested.
    std::function<bool()> isConditionValidFunc = [this] { return defaultConditionValid(); };

private:
    struct AdType {
        std::string name;
        std::function<void()> show;
    };

    struct IncentiveProvider {
        std::function<bool()> hasAd;
        std::function<void()> play;
    };

    void addNetwork(IAdNetwork* network);
    void trackAdNetworkHandler(Event& event);
    const AdType* findAdType(const std::string& name) const;
    bool hasRealAdType() const { return _adTypes.size() > 1; }

    std::string _mediateURL;
    std::string _currentRequestStatus;
    bool _isDebug;
    std::map<std::string, Ref<IAdNetwork>> _networkList;
    /// The empty type is always the first.
    std::vector<AdType> _adTypes;
    Http::TransferId _request = 0;
    std::vector<IncentiveProvider> _incentiveProviders;
};

} // namespace vantor
