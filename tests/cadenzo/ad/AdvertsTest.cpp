/*
 * Drives the advert manager and its three networks against fakes, which record the calls they get
 * and let a test raise a network's events by name. A loopback server plays both the mediation
 * script and the receiver of the analytics. Tests that want the networks present call
 * `installSoftware` before `start`, then ask for adverts through `mediate` or `showAd`. What the
 * analytics were told is read back last, with `tracked`. The tests at the end start the whole game
 * instead of the fixture's manager.
 */
#include "cadenzo/ad/AdmobAdvertiser.h"
#include "cadenzo/ad/ChartBoostAdvertiser.h"
#include "cadenzo/ad/VungleAdvertiser.h"
#include "cadenzo/desk/responseBoxes/CompletionResponseBox.h"
#include "cadenzo/desk/responseBoxes/PauseResponseBox.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "support/Driver.h"
#include "support/FakeGamesService.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"
#include "support/Plays.h"
#include "support/ScriptedPlayer.h"
#include "vantor/data/settings/SettingManager.h"
#include "vantor/game/planes/InterfacePlane.h"
#include "vantor/services/FacebookAnalytics.h"
#include "vantor/services/ad/AdNetworkManager.h"
#include "vantor/sound/SoundManager.h"

namespace {

using namespace cadenzo;
using namespace support;
using namespace testing;
using platform::Ref;
using platform::Value;

// Writes start, cache and show calls into one list, so that tests can check their order as well as
// their arguments. It reports no advert as ready, since `has` is false for each kind and location.
struct FakeChartboost : ChartboostSoftware {
    Device device() const override { return Device::ANDROID; }
    void start(const std::string& id, const std::string& signature) override { calls.push_back(id + " " + signature); }
    bool isSupported() const override { return true; }
    bool isAnyViewVisible() const override { return false; }
    void setAutoCaching(bool) override {}
    // A second subscription to a name replaces the first. Raising an event that nobody subscribed
    // to would call an empty function, which throws.
    void subscribe(const std::string& name, std::function<void(const Report&)> callback) override {
        on[name] = callback;
    }
    bool has(Advert, const std::string&) const override { return false; }
    void cache(Advert, const std::string& location) override { calls.push_back("cache " + location); }
    void show(Advert, const std::string& location) override { calls.push_back("show " + location); }

    std::map<std::string, std::function<void(const Report&)>> on;
    std::vector<std::string> calls;
};

struct FakeVungle : VungleSoftware {
    // The expectation runs in each test that starts this fake. The iOS id comes first here,
    // although the advertiser's constructor takes the Android one first.
    void start(const std::vector<std::string>& ids) override { EXPECT_THAT(ids, ElementsAre("v-ios", "v-android")); }
    bool isSupported() const override { return true; }
    bool isAdAvailable() const override { return true; }
    void subscribe(const std::string& name, std::function<void(const Viewing&)> callback) override {
        on[name] = callback;
    }
    void play(const PlayConfiguration& configuration) override { plays.push_back(configuration); }

    std::map<std::string, std::function<void(const Viewing&)>> on;
    std::vector<PlayConfiguration> plays;
};

struct Adverts : testing::Test {
    Adverts() {
        startEngine();
        setDeploymentSetting("FB_GRAPH_URL", server.url());
        make<FacebookAnalytics>("v2.5", "42");
    }
    // Puts the three fakes in place and names an Android device, for which the tests expect the
    // Android ids. A test that wants another device has to change the manufacturer after this
    // call.
    void installSoftware() {
        Device::current().manufacturer = "Android Linux";
        ChartboostSoftware::installed = chartboost;
        VungleSoftware::installed = vungle;
        admob = make<FakeGamesService>();
    }
    // The banner flag is turned round on its way to the Admob advertiser: `start()` passes true
    // and leads to interstitials, `start(true)` passes false and leads to banners. The braces are
    // evaluated from left to right, so the networks are made in the order in which the desktop
    // test expects their events.
    void start(bool usesBanners = false, bool hasVideoSound = true) {
        manager = make<AdNetworkManager>(
            server.url("/mediate"),
            std::vector<Ref<IAdNetwork>>{
                make<AdmobAdvertiser>("unit", "ios-unit", std::vector<std::string>{"game"}, !usesBanners),
                make<ChartBoostAdvertiser>("c-android", "signature", "c-ios", ""),
                make<VungleAdvertiser>("v-android", "v-ios", hasVideoSound)});
    }
    // The answer is in place before the manager asks, and the requests are finished before this
    // returns, so a test can check the effects on the next line.
    void mediate(const Reply& answer) {
        server.on("/mediate", answer);
        manager->requestAdType(AdNetworkManager::STATUS_GAME_WIN);
        finishRequests();
    }
    /// What the analytics have been told, oldest first: each event's name, and the given parameter if it has it.
    std::vector<std::string> tracked(const char* parameter) {
        // Activated only now, after the test has caused its events. The batch is taken from the
        // first request to this address, so a second call in the same test reads the same events
        // again, just with another parameter. If nothing was sent, `at` throws.
        FacebookAnalytics::CURRENT_MANAGER()->setIsActivated(true);
        finishRequests();
        const Value batch = parseJson(server.requests("/v2.5/42/activities").at(0).form["custom_events"]).value();
        std::vector<std::string> events;
        for (const Value& event : batch.array()) {
            // Inserting at the front turns the batch round. An event without the parameter keeps
            // the colon and nothing after it, as in `Ad Requested:`.
            events.insert(events.begin(), event["_eventName"].toText() + ":" + event[parameter].toText());
        }
        return events;
    }

    // Declared before the other members: it is there when the constructor's body asks for its
    // address, and it is destroyed after the manager that was given that address.
    LoopbackServer server;
    std::shared_ptr<FakeChartboost> chartboost = std::make_shared<FakeChartboost>();
    std::shared_ptr<FakeVungle> vungle = std::make_shared<FakeVungle>();
    Ref<FakeGamesService> admob;
    Ref<AdNetworkManager> manager;
};

TEST_F(Adverts, OnTheDesktopEveryNetworkIsQuietlyAbsent) {
    start();
    mediate({"VG_VIDEO"});

    // Has to come before `tracked`, which makes the analytics send a request to this same server.
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(traces(), IsEmpty());
    EXPECT_FALSE(manager->isVisible() || ChartBoostAdvertiser::isAvailable() || VungleAdvertiser::isAvailable());
    EXPECT_THAT(tracked("Ad Network Name"),
                ElementsAre("Ad Network Not Support:Admob", "Ad Network Not Support:ChartBoost",
                            "Ad Network Not Support:Vungle"));
}

TEST_F(Adverts, WithoutTheNetworkMoreGamesOpensTheGamesPage) {
    // Made without `start` and without any software installed, so the page given as the last
    // argument is all that is left to open.
    make<ChartBoostAdvertiser>("c-android", "signature", "c-ios", "", "Default", "https://games.example/more")
        ->showMoreApps();
    EXPECT_THAT(openedPages(), ElementsAre("https://games.example/more"));
}

TEST_F(Adverts, TheScriptChoosesTheNetworkIfTheConditionAllows) {
    installSoftware();
    start();
    for (const char* type : {"EMPTY", "AM_INTERSTITIAL", "CB_INTERSTITIAL", "VG_VIDEO"}) {
        mediate({type});
    }
    // The fifth round is stopped before the server is asked, which is why only four requests are
    // expected below. Of those four, `EMPTY` shows nothing and the other types lead to one network
    // each.
    manager->isConditionValidFunc = [] { return false; };
    mediate({"VG_VIDEO"});

    EXPECT_THAT(server.requests(), AllOf(SizeIs(4), Each(Field(&ServedRequest::target, "/mediate?status=game_win"))));
    EXPECT_THAT(admob->calls, ElementsAre(R"(addKeyword["game"])", R"(ShowInterstitial["unit"])"));
    EXPECT_THAT(chartboost->calls, ElementsAre("c-android signature", "cache Default", "show Default"));
    EXPECT_THAT(vungle->plays,
                ElementsAre(FieldsAre(FakeVungle::PORTRAIT | FakeVungle::ANDROID_MATCH_VIDEO, false, false, true)));
    // `EMPTY` still counts as a successful answer, though no advert follows it.
    EXPECT_THAT(tracked("show"), IsSupersetOf({"Ad Mediator Success:EMPTY", "Ad Requested:"}));
}

TEST_F(Adverts, WithoutAUsableAnswerARandomNetworkShows) {
    installSoftware();
    start();
    // Neither answer is usable: the line break keeps the first from matching a type, and the
    // second is a server error. Ten rounds of two give the 20 requested adverts counted below.
    // They also leave each network enough draws to turn up: with even odds, one given network
    // would be missed with a chance of (2/3)^20, about 0.0003.
    for (int i = 0; i < 10; ++i) {
        mediate({"VG_VIDEO\n"});
        mediate({.status = 500});
    }
    // Raised after the loop, so that it is the last event and `back()` finds it.
    chartboost->on["didFailToLoadInterstitial"]({.error = "no fill"});

    const auto events = tracked("Ad Network Name");
    EXPECT_THAT(events, Contains(StartsWith("Ad Requested:")).Times(20));
    EXPECT_THAT(events, IsSupersetOf({"Ad Requested:Admob", "Ad Requested:ChartBoost", "Ad Requested:Vungle",
                                      "Ad Mediator Request Failure:"}));
    EXPECT_EQ(tracked("errorMsg").back(), "Ad Load Failure:no fill");
}

TEST_F(Adverts, AnAdvertSilencesTheGameWithoutTouchingTheSetting) {
    installSoftware();
    start();
    SettingManager* settings = SettingManager::CurrentManager();
    for (const bool wasMuted : {false, true}) {
        settings->setIsVolumeMute(wasMuted);
        // Shown twice on purpose. If the second event took the silence made by the first for the
        // state to return to, the game would stay mute after the click when `wasMuted` is false.
        chartboost->on["didDisplayInterstitial"]({});
        chartboost->on["didDisplayInterstitial"]({});
        EXPECT_TRUE(SoundManager::isMute());
        EXPECT_EQ(settings->isVolumeMute(), wasMuted);

        // The click already gives the sound back. The close that follows must not do so again, or
        // it would undo the silence set in between.
        chartboost->on["didClickInterstitial"]({});
        EXPECT_EQ(SoundManager::isMute(), wasMuted);
        SoundManager::setIsMute(true); // the click has sent the app to the background
        chartboost->on["didCloseInterstitial"]({});
        EXPECT_TRUE(SoundManager::isMute());
    }
}

TEST_F(Adverts, AFingerThatWasDownWhenAnAdvertShowsPressesNothingWhenItLifts) {
    installSoftware();
    start();
    const auto button = make<platform::Button>();
    button->setSize(200, 100);
    mainStage()->addChild(button);
    int presses = 0;
    button->addEventListener(Event::TRIGGERED, button, [&] { ++presses; });

    // The advert appears between press and release. The lift must then trigger nothing, while a
    // fresh tap must work again, so the button may not be left stuck either.
    press(middleOf(button));
    chartboost->on["didDisplayInterstitial"]({});
    release();
    EXPECT_EQ(presses, 0);
    tap(button.get());
    EXPECT_EQ(presses, 1);
}

TEST_F(Adverts, ABannerCountsAsShownUntilItClosesAndOneThatLoadsWhileAdvertsAreOffIsHidden) {
    installSoftware();
    start(true);
    // A type that no network offers would go to the video network instead.
    fixRandomDraws(0.9);
    manager->showAd("AM_BANNER");
    // The load event is what makes the banner count as shown. The third one, below, comes without
    // a new `showAd` and counts just the same.
    admob->report("onAdLoaded");
    EXPECT_TRUE(manager->isVisible());
    admob->report("onAdClosed");
    EXPECT_FALSE(manager->isVisible());
    admob->report("onAdLoaded");
    EXPECT_TRUE(manager->isVisible());

    // Adverts are switched off while the banner is up, so a late load has to be answered by hiding
    // it.
    manager->isEnabled = false;
    admob->report("onAdLoaded");
    EXPECT_FALSE(manager->isVisible());
    // The first call, matched by `_`, is the keyword that was added at the start. Several loads
    // still leave a single `ShowBanner`.
    EXPECT_THAT(admob->calls, ElementsAre(_, R"(ShowBanner[true,"SMART_BANNER_Landscape",20,"unit"])", "HideBanner[]"));
}

TEST_F(Adverts, AnIPhoneAsksForTheBannerOfItsOwnUnit) {
    installSoftware();
    // After `installSoftware`, which would otherwise set the manufacturer back to Android.
    Device::current().manufacturer = "iPhone";
    start(true);
    // As in the test before, this draw would send an unknown type to the video network, so the
    // banner call shows that the type was recognised.
    fixRandomDraws(0.9);
    manager->showAd("AM_BANNER");
    EXPECT_THAT(admob->calls, ElementsAre(_, R"(ShowBanner[true,"SMART_BANNER_Landscape",20,"ios-unit"])"));
}

TEST_F(Adverts, ARewardNeedsMoreThanFourFifthsOfARewardedVideo) {
    installSoftware();
    start();
    int rewards = 0;
    // Counts the rewards of all networks, as the manager passes them on through this one event.
    manager->addEventListener(AdNetworkManager::EVENT_COMPLETE_AN_INCENTIVE_VIDEO, manager, [&] { ++rewards; });
    EXPECT_FALSE(manager->showIncentiveAd(manager->incentiveAdIndex()));
    // Offered when the mission opened, gone by the time the player starts it.
    bool isOffered = true;
    // `std::exchange` answers true once and false from then on. Finding the index uses up the
    // offer, so `showIncentiveAd` has to ask again and refuse, instead of relying on the index it
    // was given.
    manager->addIncentiveFunc([&] { return std::exchange(isOffered, false); }, [] { FAIL() << "nothing to play"; });
    EXPECT_FALSE(manager->showIncentiveAd(manager->incentiveAdIndex()));
    // The fake holds no advert, so this offer is passed over and the next one, whose fake always
    // has a video, is played.
    manager->addIncentiveFunc([] { return ChartBoostAdvertiser::CURRENT_ADVERTISER->hasIncentiveAd(); },
                              [] { FAIL(); });
    manager->addIncentiveFunc([] { return VungleAdvertiser::CURRENT_ADVERTISER->hasIncentiveAd(); },
                              [] { VungleAdvertiser::CURRENT_ADVERTISER->displayIncentiveAd(); });

    manager->showAd("VG_VIDEO");
    // Seen to the end, but it was an ordinary video and earns nothing. The check for zero rewards
    // below covers this viewing too.
    vungle->on["AD_VIEWED"]({100, 100});
    EXPECT_TRUE(manager->showIncentiveAd(manager->incentiveAdIndex()));
    // 80 of 100 is exactly four fifths and not enough, 81 of 100 is more and earns the reward.
    vungle->on["AD_VIEWED"]({80, 100});
    EXPECT_EQ(rewards, 0);
    vungle->on["AD_VIEWED"]({81, 100});
    EXPECT_EQ(rewards, 1);

    // Forgets the calls made since the start, so that the list holds only what the completed video
    // causes.
    chartboost->calls.clear();
    chartboost->on["didCompleteRewardedVideo"]({});
    EXPECT_EQ(rewards, 2);
    EXPECT_THAT(chartboost->calls, ElementsAre("cache Default")); // the next video is fetched at once
}

TEST_F(Adverts, AVideoAskedToBeSilentPlaysWithoutSound) {
    installSoftware();
    start(false, false);
    // One ordinary and one rewarded video, since both ways of playing have to pass the sound
    // setting on.
    manager->showAd("VG_VIDEO");
    VungleAdvertiser::CURRENT_ADVERTISER->displayIncentiveAd();
    EXPECT_THAT(vungle->plays, ElementsAre(Field(&FakeVungle::PlayConfiguration::isSoundEnabled, false),
                                           Field(&FakeVungle::PlayConfiguration::isSoundEnabled, false)));
}

TEST(AdvertsInTheGame, NoneIsAskedForThoughANetworkIsThere) {
    LoopbackServer server;
    // Set before the game starts, and pointing at this server, so that a request for mediation
    // would show among its paths.
    setDeploymentSetting("SCRIPT_DOMAIN", server.url());
    setDeploymentSetting("SCRIPT_AD_MEDIATION_ID", "mediate");
    Device::current().manufacturer = "Android Linux";
    const auto chartboost = std::make_shared<FakeChartboost>();
    ChartboostSoftware::installed = chartboost;
    startGame();

    // Goes through a pause and a completed song, with the response box of each, before looking for
    // a request.
    startPlay(chartedSong(), modeOf());
    advance(1);
    tap(CoreScript::PLANE_UI->getChildByName("pause"));
    ASSERT_TRUE(advanceUntil(shows<PauseResponseBox>));
    tap("Continue");
    ASSERT_TRUE(ScriptedPlayer().playToTheEnd());
    ASSERT_TRUE(advanceUntil(shows<CompletionResponseBox>));
    finishRequests();

    EXPECT_THAT(server.paths(), Not(Contains(HasSubstr("mediate"))));
    EXPECT_THAT(chartboost->calls, SizeIs(1)); // started, and never asked to show
}

TEST(AdvertsInTheGame, TheAnalyticsNameTheDeviceByItsAttributionIdOrElseItsAdvertiserId) {
    // Starts a whole game with its own server and the given native answers, and returns the
    // attribution its first analytics request carried.
    const auto sentAttribution = [](const Value::Map& answers) {
        LoopbackServer server;
        setDeploymentSetting("FB_GRAPH_URL", server.url());
        setDeploymentSetting("FB_TRACKING_APP_ID", "42");
        const auto native = make<FakeGamesService>();
        native->answers.insert(answers.begin(), answers.end());
        startGame();
        finishRequests();
        return server.requests("/v2.5/42/activities").at(0).form["attribution"];
    };
    // The game has to start twice in this test, so the first start is wrapped as an earlier run.
    // It offers both ids and the attribution id must win; the second start has only the advertiser
    // id to fall back on.
    inEarlierRun([&] {
        EXPECT_EQ(sentAttribution({{"AttributionID", "attribution"}, {"AdvertiserID", "advertiser"}}), "attribution");
    });
    EXPECT_EQ(sentAttribution({{"AdvertiserID", "advertiser"}}), "advertiser");
}

} // namespace
