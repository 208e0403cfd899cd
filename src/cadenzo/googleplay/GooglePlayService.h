#pragma once

#include "cadenzo/av/BaseANE.h"
#include "cadenzo/googleplay/SavedStateInfo.h"

namespace cadenzo {

/// The wrapper of the games-service extension: sign-in, saved states, achievements, leaderboards and adverts. The
/// outcomes arrive later, as the events of GooglePlayCodes.h and SavedStateInfo.h. The desktop has no such extension.
/// A failure that no listener of `Event::ERROR` hears is an uncaught error of the app.
class GooglePlayService : public BaseANE {
public:
    static constexpr const char* EXTENSION_ID = "com.fernlantern.googleplay";

    /// The clients that `setUp` can ask for; they add up.
    static constexpr int CLIENT_NONE = 0;
    static constexpr int CLIENT_GAMES = 1;
    static constexpr int CLIENT_PLUS = 2;
    static constexpr int CLIENT_APPSTATE = 4;
    static constexpr int CLIENT_ALL = CLIENT_GAMES | CLIENT_PLUS | CLIENT_APPSTATE;

    static constexpr int MAX_SLOT_KEY = 3;
    static constexpr std::size_t MAX_SLOT_SIZE = 262144;

    explicit GooglePlayService(bool isDebugMode);

    /// Shared by all wrappers; null, after a trace line, when there is no extension.
    static Ref<ExtensionContext> extContext() { return createExtContext(EXTENSION_ID); }
    // These ask anew each time, need no wrapper, and never report an error.
    static bool isInstalled();
    static bool isSupported();
    static std::string AttributionID();
    static std::string AdvertiserID();

    /// Whether the last `setUp` went through.
    bool isSetup() const { return _isSetup; }
    void setUp(int requestedClients, const std::string& clientID);
    bool isSignedIn();
    void signIn();
    void signOut();
    std::string getPlayerDisplayName();
    void showAlert(const std::string& title, const std::string& message) { call("showAlert", {title, message}); }

    /// Answered by a `LoadInfoEvent` or a `ConflictInfoEvent`.
    void loadState(int stateKey) { call("GooglePlayLoadState", {stateKey}); }
    void resolveState(int stateKey, const std::string& version, const Value& data);
    void updateState(int stateKey, const Value& data);
    void deleteState(int stateKey) { call("GooglePlayDeleteState", {stateKey}); }

    void unlockAchievement(const std::string& achievementID) { call("unlockAchievement", {achievementID}); }
    void incrementAchievement(const std::string& achievementID, int numSteps) {
        call("incrementAchievement", {achievementID, numSteps});
    }
    void showAchievement() { call("showAchievement"); }
    void submitScore(const std::string& leaderboardID, int score) { call("submitScore", {leaderboardID, score}); }
    void showLeaderBoard(const std::string& leaderboardID) { call("showLeaderBoard", {leaderboardID}); }
    void showAllLeaderBoards() { call("showAllLeaderBoards"); }

    void addKeyword(const std::string& value) { call("addKeyword", {value}); }
    void setBirthday(unsigned year, unsigned month, unsigned day) { call("setBirthday", {year, month, day}); }
    /// One of `Gender`.
    void setGender(int value) { call("setGender", {value}); }
    void tagForChildDirectedTreatment(int value) { call("tagForChildDirectedTreatment", {value}); }
    void hideBanner() { call("HideBanner"); }
    /// `size` is one of `AdSize`. These two give the extension's answer as it comes.
    Value showBanner(bool isPortrait, const std::string& size, std::uint32_t position,
                     const std::optional<std::string>& adUnitID = {});
    Value showInterstitial(const std::optional<std::string>& adUnitID = {});

protected:
    void statusHandler(StatusEvent& event) override;
    void dispatchError(const std::string& message) override;
    std::optional<LoadInfo> getLoadData();
    std::optional<ConflictInfo> getConflictData();

private:
    void changeSignIn(bool signsIn);

    bool _isSetup = false;
};

} // namespace cadenzo
