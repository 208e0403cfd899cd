#include "vantor/services/Network.h"
#include "platform/ui/Alert.h"
#include "support/LoopbackServer.h"
#include "support/ThemedStage.h"

using namespace support;
using namespace vantor;

namespace {

struct Probe : INetworkListener, Network {
    Probe() : Network(true, this) {}
    using Network::startNetworkConnection;
    void onNetworkAvailable() override { reports.push_back(true); }
    void onNetworkUnavailable() override { reports.push_back(false); }

    std::vector<bool> reports;
};

TEST(Network, AFailedProbeCanBeRetried) {
    startThemedStage();
    LoopbackServer server;
    server.on("/", {.status = 503});
    setDeploymentSetting("NETWORK_PROBE_URL", server.url());
    const auto probe = make<Probe>();

    probe->startNetworkConnection();
    EXPECT_EQ(find<Alert>()->message(), "Accessing internet...");
    finishRequests();
    advanceFrames();
    server.on("/", {});
    tap("Retry");
    finishRequests();

    EXPECT_THAT(probe->reports, testing::ElementsAre(false, true));
    EXPECT_FALSE(shows<Alert>());
}

} // namespace
