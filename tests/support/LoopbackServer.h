#pragma once

#include "platform/net/Http.h"
#include "platform/net/UrlText.h"
#include "support/TestEnvironment.h"

#include <map>
#include <memory>

namespace support {

/// A request as it arrived.
struct ServedRequest {
    struct Part {
        std::string fileName;
        std::string type;
        std::string content;
    };

    std::string method;
    /// The path and query as they were sent.
    std::string target;
    std::string path;
    std::map<std::string, std::string> query;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
    /// The fields of a form body, and the parts of a multipart one.
    std::map<std::string, std::string> form;
    std::map<std::string, Part> parts;
};

struct Reply {
    std::string body = {};
    int status = 200;
    std::vector<HttpHeader> headers = {};
};

/// A real web server on this machine, which answers as it is told and remembers what it was asked. A path without an
/// answer gets 404.
class LoopbackServer {
public:
    enum class Scheme { HTTP, HTTPS };

    /// With HTTPS it shows a certificate of its own making, which is not trusted until `trustCertificate`.
    explicit LoopbackServer(Scheme scheme = Scheme::HTTP);
    ~LoopbackServer();

    std::string url(std::string_view path = "/") const;
    void trustCertificate() const;

    /// Sets the answer for a path, whatever the method. The function runs on a thread of the server.
    void on(const std::string& path, Reply reply);
    void onRequest(const std::string& path, std::function<Reply(const ServedRequest&)> answer);

    /// While held, requests are noted but not answered.
    void hold();
    void release();

    /// Everything asked so far, or what was asked of one path.
    std::vector<ServedRequest> requests(std::string_view path = {}) const;
    /// The path of each request so far.
    std::vector<std::string> paths() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Runs frames until every HTTP request, also those that answers lead to, has been answered.
void finishRequests();

} // namespace support
