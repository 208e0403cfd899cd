#include "platform/ui/Alert.h"
#include "support/LoopbackServer.h"
#include "support/ThemedStage.h"
#include "vantor/constants/ServiceSettings.h"
#include "vantor/constants/URI.h"

using namespace support;
using namespace vantor;
using testing::ElementsAre;

namespace {

TEST(ServiceSettings, AnAddressMustBePrivateOrItsServiceIsOff) {
    const std::pair<std::string, bool> cases[] = {
        {"https://clock.example/", true}, {"http://127.0.0.1:8000/", true},     {"http://clock.example/", false},
        {"file:///etc/passwd", false},    {"http://localhost.example/", false}, {"clock.example", false},
    };
    for (const auto& [address, isAccepted] : cases) {
        setDeploymentSetting("CLOCK_URL", address);
        EXPECT_EQ(ServiceSettings::CLOCK_URL(), isAccepted ? address : "");
    }
}

struct Region : testing::Test {
    Region() {
        setDeploymentSetting("SCRIPT_DOMAIN", "https://direct.example/");
        setDeploymentSetting("PROXY_SCRIPT_DOMAIN", "https://relay.example/");
        setDeploymentSetting("PROMOTE_RESOURCE_DOMAIN", "https://direct.example/uc?id=");
        setDeploymentSetting("PROXY_PROMOTE_RESOURCE_DOMAIN", "https://relay.example/uc?id=");
        setDeploymentSetting("FB_GRAPH_URL", "https://graph.example/");
        setDeploymentSetting("PROXY_FB_GRAPH_URL", "https://graph.relay.example/");
        startThemedStage();
    }

    /// Where scripts, promotion files and graph requests go.
    static std::vector<std::string> hosts() {
        return {URI::SCRIPT_DOMAIN(), URI::PROMOTE_RESOURSE_DOMAIN(), URI::FB_GRAPHIC_URL()};
    }

    void checkWithAnswer(const std::string& answer, const std::string& forcedKey = {}) {
        server.on("/", {.body = answer});
        uri->checkURI(server.url(), forcedKey);
        finishRequests();
    }

    LoopbackServer server;
    Ref<URI> uri = make<URI>();
};

TEST_F(Region, WithoutAServiceNothingIsAsked) {
    uri->checkURI();
    EXPECT_TRUE(Http::isIdle());
    EXPECT_EQ(URI::scriptEndpoint(""), "");
}

TEST_F(Region, EnteringTheBlockedRegionSwitchesAtOnceAndSaysSoOnce) {
    checkWithAnswer(R"({"country_code":"cn"})", "CN");
    EXPECT_EQ(URI::scriptEndpoint("id"), "https://direct.example/macros/s/id/exec");
    EXPECT_THAT(hosts(),
                ElementsAre("https://direct.example/", "https://direct.example/uc?id=", "https://graph.example/"));

    checkWithAnswer(R"({"country_code":"CN"})");
    checkWithAnswer(R"({"country_code":"CN"})");
    checkWithAnswer("<html>");
    EXPECT_THAT(hosts(),
                ElementsAre("https://relay.example/", "https://relay.example/uc?id=", "https://graph.relay.example/"));
    EXPECT_EQ(uri->record.value(), Value("CN"));
    EXPECT_EQ(findAll<Alert>().size(), 1U);
}

TEST_F(Region, ARememberedRegionHoldsForTheRunEvenAfterLeavingIt) {
    uri->record.setValue("CN");
    uri->switchURI();
    checkWithAnswer(R"({"country_code":"DE"})");
    EXPECT_EQ(URI::SCRIPT_DOMAIN(), "https://relay.example/");
    EXPECT_EQ(uri->record.value(), Value("DE"));
    EXPECT_FALSE(shows<Alert>());
}

} // namespace
