#include "support/ThemedStage.h"
#include "vantor/constants/Border.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/NotificationManager.h"
#include "vantor/services/gameCenter/KongregateGameCenterManager.h"

namespace {

using namespace support;
using namespace testing;
using namespace vantor;

struct FakePortal : PortalClient {
    void load(std::function<void(bool)> onDone) override { finishLoading = std::move(onDone); }
    void connect(std::function<void()> onLogin) override { announceLogin = std::move(onLogin); }
    bool isGuest() const override { return name.empty(); }
    double getUserId() const override { return 7; }
    std::string getUsername() const override { return name; }
    std::string getGameAuthToken() const override { return "token"; }
    MOCK_METHOD(void, showRegistrationBox, (), (override));
    MOCK_METHOD(void, submit, (const std::string&, int), (override));

    std::function<void(bool)> finishLoading;
    std::function<void()> announceLogin;
    std::string name;
};

TEST(PortalGameCenter, AGuestSignsInThroughThePortalAndOnlyThenSubmits) {
    startThemedStage();
    const auto portal = std::make_shared<StrictMock<FakePortal>>();
    const auto center = make<KongregateGameCenterManager>(portal);
    const auto button = center->createLoginButton();
    center->setUpGameCenter();
    portal->finishLoading(false);
    center->signIn();
    EXPECT_FALSE(center->isAvaliable());

    center->setUpGameCenter();
    portal->finishLoading(true);
    EXPECT_FALSE(center->submitScore("best", 1));
    EXPECT_CALL(*portal, showRegistrationBox).WillOnce(Throw(Error())).WillOnce(Return());
    center->signIn();
    advanceFrames();
    EXPECT_TRUE(showsText("LOG IN"));
    button->dispatchEventWith(Event::TRIGGERED);
    EXPECT_FALSE(button->isSelected());

    portal->name = "Ann";
    portal->announceLogin();
    center->signIn();
    EXPECT_TRUE(button->isSelected());
    EXPECT_CALL(*portal, submit("best", 0));
    EXPECT_TRUE(center->submitScore("best", 0));
    EXPECT_THAT([&] { center->submitScore("best", -1); }, ThrowsMessage<Error>("Score (best) less than 0"));
    Mock::VerifyAndClear(portal.get());
    Mock::AllowLeak(portal.get()); // the manager keeps it until the program ends
}

TEST(PortalGameCenter, AMemberWhoIsSignedInWhenThePortalLoadsIsWelcomedAtOnce) {
    startThemedStage();
    const auto toasts = make<NotificationManager>(300, 50, 0.25, 1, Border::TOP_CENTER, 10);
    const auto portal = std::make_shared<NiceMock<FakePortal>>();
    portal->name = "Ann";
    const auto center = make<KongregateGameCenterManager>(portal);
    const auto button = center->createLoginButton();
    center->setUpGameCenter();
    portal->finishLoading(true);
    advance(0.5);

    EXPECT_TRUE(button->isSelected());
    EXPECT_TRUE(showsText("Welcome Back, Ann!"));
    Mock::AllowLeak(portal.get());
}

TEST(PortalGameCenter, WithoutAClientItIsNotSupported) {
    const auto center = make<KongregateGameCenterManager>(nullptr);
    center->setUpGameCenter();
    center->signIn();
    EXPECT_FALSE(center->isSupported() || center->submitScore("best", 1) || center->username());
}

} // namespace
