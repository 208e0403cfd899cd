/*
 * Runs an HTTP or HTTPS server on a thread of its own, at a free loopback port. Each request is
 * translated into a plain `ServedRequest`, noted, kept waiting while the server is held, and then
 * answered by the function registered for its path. The test's thread and the server's threads
 * meet only in `State`, where one mutex guards the notes, the answers and the held flag.
 */
#include "support/LoopbackServer.h"

#include "platform/core/Strings.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace support {
namespace {

constexpr const char* HOST = "127.0.0.1";

// Written when an HTTPS server is made and named again by `trustCertificate`. The name is fixed,
// so a later HTTPS server replaces the certificate of an earlier one.
std::filesystem::path certificatePath() {
    return scratchFolder() / "loopback.pem";
}

// Makes a key and a certificate signed with that same key, so a client can accept it only by
// trusting the certificate itself. It is saved as PEM for that purpose.
std::unique_ptr<httplib::Server> makeSecureServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago, so that a small difference in time does not make it "not yet
    // valid", and for an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Ed25519 has its hash built in, so the digest must be null here.
    X509_sign(certificate.get(), key.get(), nullptr);

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificatePath().c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    // The server's TLS context takes references of its own, so the local owners may let go on
    // return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

std::map<std::string, std::string> readFields(std::string_view text) {
    httplib::Params fields;
    httplib::detail::parse_query_text(std::string(text), fields);
    // Parsing keeps repeated names, but this map does not: `a=1&a=2` leaves a single entry for
    // `a`.
    return {fields.begin(), fields.end()};
}

/// Left to itself, the library refuses a form of more than 8 KiB. `isWhole` tells whether the body ended where its
/// form did: a multipart body without its closing boundary is cut short.
httplib::Request withContent(httplib::Request request, const httplib::ContentReader& read, bool& isWhole) {
    // Where arriving bytes go: the body at first, then the content of whichever part began last.
    std::string* content = &request.body;
    const auto append = [&](const char* bytes, std::size_t count) {
        content->append(bytes, count);
        return true;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        // Inserting further parts does not move this one, so the pointer stays valid while its
        // bytes arrive in pieces.
        content = &request.files.emplace(part.name, part)->second.content;
        return true;
    };
    isWhole = request.is_multipart_form_data() ? read(beginPart, append) : read(append);
    return request;
}

ServedRequest describe(const httplib::Request& request) {
    ServedRequest served;
    served.method = request.method;
    served.target = request.target;
    served.path = request.path;
    served.body = request.body;
    // The query is cut from the raw target: `/list?page=2` gives `page` the value `2`.
    if (const std::size_t mark = request.target.find('?'); mark != std::string::npos) {
        served.query = readFields(request.target.substr(mark + 1));
    }
    for (const auto& [name, value] : request.headers) {
        served.headers[toLower(name)] = value;
    }
    // The whole header value has to match, so a type with anything added to it leaves `form`
    // empty.
    if (request.get_header_value("Content-Type") == HttpRequest::FORM) {
        served.form = readFields(request.body);
    }
    for (const auto& [name, part] : request.files) {
        served.parts[name] = {part.filename, part.content_type, part.content};
    }
    return served;
}

} // namespace

// What the server's threads and the test share. It is kept apart from the header, so that tests
// need not include the HTTP library.
struct LoopbackServer::State {
    void serve(const httplib::Request& request, httplib::Response& response) {
        const ServedRequest served = describe(request);
        std::unique_lock lock(mutex);
        // Noted before the wait, so a test can see that a held request has arrived.
        requests.push_back(served);
        // Waiting gives up the mutex, so `on`, `requests` and `release` work meanwhile. The answer
        // is looked up only afterwards, so one that is set during the hold still counts.
        released.wait(lock, [this] { return !isHeld; });
        const auto answer = answers.find(served.path);
        // The answer function runs with the mutex locked. It must not call this server's `on`,
        // `hold`, `release` or `requests`, which would wait for the same mutex for ever.
        const Reply reply = answer == answers.end() ? Reply{.status = 404} : answer->second(served);
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        for (const HttpHeader& header : reply.headers) {
            response.set_header(header.name, header.value);
        }
    }

    std::unique_ptr<httplib::Server> server;
    std::string root;
    std::thread thread;
    // Guards `isHeld`, `answers` and `requests`.
    std::mutex mutex;
    std::condition_variable released;
    bool isHeld = false;
    std::map<std::string, std::function<Reply(const ServedRequest&)>> answers;
    std::vector<ServedRequest> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : _state(std::make_unique<State>()) {
    std::signal(SIGPIPE, SIG_IGN); // a client may hang up before its answer is written
    _state->server = scheme == Scheme::HTTPS ? makeSecureServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *_state->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        _state->serve(request, response);
    };
    server.Get(".*", serve).Delete(".*", serve);
    // Bodies are read here piece by piece, to get round the library's own limit on forms, and only
    // a complete one reaches `serve`. A body cut short is therefore never noted in `requests`.
    server.Post(".*", [serve](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
        bool isWhole = false;
        const httplib::Request whole = withContent(request, read, isWhole);
        if (!isWhole) {
            // As a real server does with a body it cannot read to its end.
            response.status = 400;
            return;
        }
        serve(whole, response);
    });
    server.set_keep_alive_max_count(1); // an idle connection would delay the stop
    // Binding comes before the thread starts, because the system picks the port and `root` must
    // hold it.
    _state->root =
        fmt::format("{}://{}:{}", scheme == Scheme::HTTPS ? "https" : "http", HOST, server.bind_to_any_port(HOST));
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    // Returning earlier could let the destructor call `stop` before listening has begun.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Comes first: a request still held would keep its server thread waiting, and the join below
    // with it.
    release();
    _state->server->stop();
    _state->thread.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    return _state->root + std::string(path);
}

void LoopbackServer::trustCertificate() const {
    // Changes the environment of the whole process. OpenSSL looks at it when a client loads the
    // default certificates, so call this before the client does.
    setenv("SSL_CERT_FILE", certificatePath().c_str(), 1);
}

void LoopbackServer::on(const std::string& path, Reply reply) {
    onRequest(path, [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void LoopbackServer::onRequest(const std::string& path, std::function<Reply(const ServedRequest&)> answer) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[path] = std::move(answer);
}

void LoopbackServer::hold() {
    const std::lock_guard lock(_state->mutex);
    _state->isHeld = true;
}

void LoopbackServer::release() {
    const std::lock_guard lock(_state->mutex);
    _state->isHeld = false;
    // Wakes all, since several requests may be held at once.
    _state->released.notify_all();
}

std::vector<ServedRequest> LoopbackServer::requests(std::string_view path) const {
    const std::lock_guard lock(_state->mutex);
    // A copy, so the caller can read it unlocked while more requests arrive. An empty `path` keeps
    // everything; otherwise it must match exactly, without the query.
    std::vector<ServedRequest> requests = _state->requests;
    std::erase_if(requests, [&](const ServedRequest& request) { return !path.empty() && request.path != path; });
    return requests;
}

std::vector<std::string> LoopbackServer::paths() const {
    std::vector<std::string> paths;
    for (const ServedRequest& request : requests()) {
        paths.push_back(request.path);
    }
    return paths;
}

void finishRequests() {
    ASSERT_TRUE(waitUntil(Http::isIdle)) << "a request was never answered";
}

} // namespace support
