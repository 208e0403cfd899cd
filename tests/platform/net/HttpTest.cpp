/*
 * Sends requests through Http::send, most of them to servers on this machine, and checks both the
 * response and what the server noted down. fetch carries one request through to its answer, while
 * tests about owners, cancelling or unfinished requests call Http::send themselves and then
 * finishRequests. Failures arrive as text in the response's error, not as exceptions. Where a
 * request must not go out, the proof is the list of requests or paths on the server that it would
 * have reached.
 */
#include "platform/net/Http.h"
#include "platform/core/Strings.h"
#include "platform/net/MultipartForm.h"
#include "platform/net/UrlMonitor.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace support;
using namespace testing;

// The callback writes to a local variable, so finishRequests must have run it before this returns.
// Even a request that is refused at once has to answer later and not inside send. Callers can then
// store the transfer's id before their callback runs.
HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    Http::send(std::move(request), nullptr, [&](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "answered inside the call";
    finishRequests();
    return answer.value();
}

// Each test gets a fixture of its own, so its server starts with no answers set and no requests
// noted.
struct Web : Test {
    LoopbackServer server;
};

TEST_F(Web, AnAnswerHasItsBodyAndTheHeadersOfTheLastHop) {
    // Both hops send a Date, so finding "now" shows that the headers of the redirect were dropped
    // and not merged.
    server.on("/old", {.status = 302, .headers = {{"Location", "/page"}, {"Date", "then"}}});
    // The length is given because the body contains a zero byte, at which a plain literal would
    // end.
    server.on("/page", {.body = std::string("a\0b", 3), .headers = {{"dAtE", "now"}}});

    const HttpResponse response = fetch({.url = server.url("/old")});

    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, std::string("a\0b", 3));
    EXPECT_EQ(response.header("Date"), "now");
    EXPECT_EQ(response.header("Age"), std::nullopt);
}

TEST_F(Web, MethodsBodiesAndHeadersArrive) {
    MultipartForm form;
    form.addField("note", "two\r\nlines");
    // The quote and the line break in the name could end the quoted name or the header line of the
    // part, so they must arrive percent-encoded. The line break inside the field's content above
    // is plain data and arrives unchanged.
    form.addFile("media[]", "a\"\r\n.jpeg", "image/jpeg", std::string("\xff\0\xd8", 3));
    server.on("/", {});

    fetch({.url = server.url(), .method = "POST", .body = "a=b%20c", .headers = {{"Authorization", "me"}}});
    EXPECT_TRUE(
        fetch({.url = server.url(), .method = "POST", .contentType = form.contentType(), .body = form.body()}).ok());
    fetch({.url = server.url("/?id=4"), .method = "DELETE"});

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].form["a"], "b c");
    EXPECT_EQ(requests[0].headers["authorization"], "me");
    EXPECT_EQ(requests[1].parts["note"].content, "two\r\nlines");
    EXPECT_THAT(requests[1].parts["media[]"], FieldsAre("a%22%0D%0A.jpeg", "image/jpeg", std::string("\xff\0\xd8", 3)));
    EXPECT_EQ(requests[2].method + " " + requests[2].target, "DELETE /?id=4");
}

TEST_F(Web, AnErrorStatusFailsWithAReadableBody) {
    server.on("/", {.body = "no entry", .status = 403});
    // FieldsAre goes through the response's members in order: status, headers, body and error. The
    // headers are left open.
    EXPECT_THAT(fetch({.url = server.url()}), FieldsAre(403, _, "no entry", "Status 403"));
}

TEST_F(Web, AnAnswerThatIsTooLongOrTooLateFails) {
    server.on("/", {.body = std::string(1001, 'x')});
    // The limit itself is still allowed: 1001 bytes pass with a limit of 1001 and fail with 1000.
    // A failure has status 0 and no body, so no caller can take the first part of an answer for
    // the whole.
    EXPECT_TRUE(fetch({.url = server.url(), .maxAnswerSize = 1001}).ok());
    EXPECT_THAT(fetch({.url = server.url(), .maxAnswerSize = 1000}), FieldsAre(0, _, "", "The answer is too long"));
    // A long answer arrives in many pieces, and the limit is on all of them together.
    server.on("/long", {.body = std::string(300'001, 'x')});
    EXPECT_TRUE(fetch({.url = server.url("/long"), .maxAnswerSize = 300'001}).ok());
    EXPECT_EQ(fetch({.url = server.url("/long"), .maxAnswerSize = 300'000}).error, "The answer is too long");

    server.hold();
    EXPECT_THAT(fetch({.url = server.url(), .timeout = 0.05}).error, HasSubstr("Timeout"));
}

TEST_F(Web, UnsafeRequestsFailWithoutAConnection) {
    for (const char* url : {"", "?key=1", "file:///etc/passwd", "ftp://127.0.0.1/"}) {
        EXPECT_EQ(fetch({.url = url}).error, "Not a web address") << url;
    }
    EXPECT_THAT(fetch({.url = "http://example.invalid/", .isConfidential = true}).error, HasSubstr("HTTPS"));
    // Carriage return and line feed are tried together and alone, in the value and in the name,
    // since either could start a header line of its own.
    for (const HttpHeader& header : std::initializer_list<HttpHeader>{
             {"A", "b\r\nC: d"}, {"A", "b\nC: d"}, {"A", "b\rC: d"}, {"A: b\r\nC", "d"}, {"A\n", "b"}}) {
        // A good header goes first, to show that one bad header stops the whole request and isn't
        // just left out.
        EXPECT_EQ(fetch({.url = server.url(), .headers = {{"Accept", "*/*"}, header}}).error, "Malformed header")
            << header.name << header.value;
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Web, TheProxyThatTheEnvironmentNamesCarriesWebRequestsButNoLoopbackOnes) {
    LoopbackServer proxy;
    // A client asks a proxy for the full address and not just the path, so that is what the answer
    // is set for.
    proxy.on("http://example.invalid/page", {"from the proxy"});
    server.on("/page", {"from this machine"});
    setenv("http_proxy", proxy.url().c_str(), 1);
    // With these unset, the exception for this machine can only come from the code under test and
    // not from the environment.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");

    EXPECT_EQ(fetch({.url = "http://example.invalid/page"}).body, "from the proxy");
    EXPECT_EQ(fetch({.url = server.url("/page")}).body, "from this machine");
    EXPECT_EQ(fetch({.url = replaceAll(server.url("/page"), "127.0.0.1", "localhost")}).body, "from this machine");
    EXPECT_THAT(proxy.paths(), ElementsAre("http://example.invalid/page"));
    EXPECT_THAT(server.paths(), ElementsAre("/page", "/page"));
}

TEST_F(Web, RedirectsNeverReachFilesOrCarryCredentials) {
    const std::filesystem::path file = scratchFolder() / "private.txt";
    writeFile(file, "the player's secret");
    // The body and the error are searched together below, so the file's text may not slip out
    // through a message either.
    server.on("/file", {.status = 302, .headers = {{"Location", "file://" + file.string()}}});
    server.on("/away", {.status = 307, .headers = {{"Location", "/thief"}}});

    const HttpResponse fromFile = fetch({.url = server.url("/file")});
    EXPECT_FALSE(fromFile.ok());
    EXPECT_THAT(fromFile.body + fromFile.error, Not(HasSubstr("secret")));
    // A 307 asks the client to repeat the request with its method and body. A confidential one
    // must stop at the redirect, even though the target is on the same server: "/thief" is missing
    // from the paths below.
    EXPECT_FALSE(fetch({.url = server.url("/away"), .isConfidential = true}).ok());
    EXPECT_THAT(server.paths(), ElementsAre("/file", "/away"));
}

/// A port on this machine that notes whether anything connected to it.
class Listener {
public:
    Listener() {
        // Port 0 lets the system pick a free one, which getsockname then reads back.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(_socket, 16), 0);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Listener() { close(_socket); }

    /// Whether a connection has come since the last call.
    bool wasReached() {
        bool isReached = false;
        // Takes every waiting connection, so that the next call reports only new ones. The system
        // completes connections before they are accepted, so one that came and went between two
        // calls still counts.
        for (int connection = 0; (connection = accept(_socket, nullptr, nullptr)) >= 0;) {
            close(connection);
            isReached = true;
        }
        return isReached;
    }

    int port = 0;

private:
    // Without SOCK_NONBLOCK, accept would wait for a connection when none is left, and wasReached
    // would never return false.
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

TEST_F(Web, ARedirectLeadsToTheWebAndNowhereElse) {
    Listener elsewhere;
    // Each target is a port where something listens, so a client that did follow the redirect
    // would be noticed and not just fail to connect.
    for (const char* scheme : {"ftp", "ftps", "gopher", "dict", "telnet", "ldap", "imap", "pop3", "smtp", "rtsp",
                               "mqtt", "smb", "scp", "sftp", "rtmp"}) {
        const std::string target = fmt::format("{}://127.0.0.1:{}/x", scheme, elsewhere.port);
        server.on("/away", {.status = 302, .headers = {{"Location", target}}});
        EXPECT_FALSE(fetch({.url = server.url("/away"), .timeout = 2}).ok()) << scheme;
        EXPECT_FALSE(elsewhere.wasReached()) << scheme;
    }

    // The listener answers nothing, so the request ends only when the listener lets go of it. A loaded machine
    // may take its time to connect.
    server.on("/web", {.status = 302, .headers = {{"Location", fmt::format("http://127.0.0.1:{}/", elsewhere.port)}}});
    // The 60 seconds outlast the 30 for which the listener is polled, so the request can't time
    // out first.
    Http::send({.url = server.url("/web"), .timeout = 60}, nullptr, [](const HttpResponse&) {});
    EXPECT_TRUE(waitUntil([&] { return elsewhere.wasReached(); }, 30)) << "the listener hears nothing";
    finishRequests();
}

TEST_F(Web, ARedirectLoopEndsAfterFiveHops) {
    server.on("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    EXPECT_THAT(fetch({.url = server.url("/loop"), .timeout = 5}).error, HasSubstr("redirects"));
    // The first request and five followed redirects make six visits. The sixth redirect is the one
    // refused.
    EXPECT_THAT(server.paths(), SizeIs(1 + 5));
}

TEST_F(Web, ACertificateMustBeTrustedAndNameTheHost) {
    LoopbackServer secure(LoopbackServer::Scheme::HTTPS);
    secure.on("/", {.body = "hello"});
    secure.on("/downgrade", {.status = 302, .headers = {{"Location", server.url()}}});
    EXPECT_THAT(fetch({.url = secure.url()}).error, HasSubstr("certificate"));

    secure.trustCertificate();
    EXPECT_EQ(fetch({.url = secure.url()}).body, "hello");
    // The same server under a name that its certificate doesn't cover: trusting the certificate
    // alone isn't enough.
    const std::string otherName = "https://localhost:" + ParsedUrl::parse(secure.url())->port;
    EXPECT_THAT(fetch({.url = otherName}).error, HasSubstr("certificate"));
    // This request isn't marked confidential, yet it may not go from HTTPS to plain HTTP. The
    // plain server notes no request.
    EXPECT_FALSE(fetch({.url = secure.url("/downgrade")}).ok());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Web, CallbacksGoWithTheirOwnerAndOneThatThrowsHarmsNoOther) {
    std::string called;
    Http::TransferId doomed = 0;
    // Nothing here holds on to the owner, so the collection below takes it and its callback must
    // not run, although the server answers.
    Http::send({.url = server.url()}, make<Object>(), [&](const HttpResponse&) { called += "orphan "; });
    // The id is captured by reference because the request it names is sent only afterwards. By the
    // time this callback runs it is set, and the cancelled request, though already refused, must
    // stay silent.
    Http::send({.url = ""}, nullptr, [&](const HttpResponse&) {
        Http::cancel(doomed);
        throw Error("broken");
    });
    doomed = Http::send({.url = ""}, nullptr, [&](const HttpResponse&) { called += "cancelled "; });
    Http::send({.url = ""}, nullptr, [&](const HttpResponse&) { called += "last"; });
    Object::collect();

    finishRequests();

    EXPECT_EQ(called, "last");
    // The exception is reported apart, so it neither leaves finishRequests nor keeps "last" from
    // being called.
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("broken"));
}

TEST_F(Web, TheMonitorReportsItsFirstResultAndEachChangeUntilStopped) {
    UrlMonitor monitor(server.url());
    std::vector<bool> reports;
    monitor.addEventListener(UrlMonitor::STATUS, &monitor, [&] { reports.push_back(monitor.available()); });
    // Finishes the probe under way, moves the clock on until the next one is due, and finishes
    // that too.
    const auto nextProbe = [] {
        finishRequests();
        advance(31);
        finishRequests();
    };

    monitor.start();
    // Start and the first step make two probes. Both fail, since the server has no answer set, but
    // only the first is reported. The next step's probe succeeds and is reported as a change.
    // After stop there are no more, which leaves three requests.
    nextProbe();
    server.on("/", {});
    nextProbe();
    monitor.stop();
    nextProbe();

    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_EQ(server.requests().size(), 3u);
}

} // namespace
