/*
 * Sends HTTP requests through one libcurl multi handle without blocking the caller. Each request
 * is checked first, and a refused one is stored as already ended. The others get an easy handle
 * that points back to its transfer. On a poll event curl moves bytes and results are recorded, and
 * only then do callbacks run, each after its transfer has left the list. The poll listener goes
 * when the list is empty and comes back with the next request. Destroying a transfer closes its
 * handle, which is also how cancelling works.
 */
#include "platform/net/Http.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/net/UrlText.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <memory>

namespace platform {
namespace {

// A longer chain of redirects ends the transfer with an error. Confidential requests follow none.
constexpr long MAX_REDIRECTS = 5;

/// Null until the first request that needs a connection.
CURLM* multi = nullptr;

// The global setup has to come before the first handle. Requests that are refused never get here.
void startCurl() {
    if (!multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
}

/// Why the request may not be sent; empty if it may.
std::string objectionTo(const HttpRequest& request, const std::optional<ParsedUrl>& address) {
    if (!address || !address->isWeb()) {
        return "Not a web address";
    }
    // Plain http passes here only for a loopback host.
    if (request.isConfidential && !address->isPrivateChannel()) {
        return "Credentials are only sent over HTTPS";
    }
    // A line break inside a name or value would end the header line and start another one.
    const bool breaksLine = std::ranges::any_of(request.headers, [](const HttpHeader& header) {
        return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
    });
    return breaksLine ? "Malformed header" : "";
}

/// One request on its way, and its answer so far.
class Transfer {
public:
    // The callback is tied only if there is both an owner and a callback; otherwise it is kept as
    // it came.
    Transfer(Http::TransferId id, HttpRequest request, const Object* owner, Http::Callback onDone)
        : id(id), _request(std::move(request)), _onDone(owner && onDone ? tied(owner, onDone) : onDone) {}
    // curl keeps the address of this object and pointers into its request, so a transfer must stay
    // where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // A refused request has no handle. Otherwise the handle leaves the multi handle before it
        // is cleaned up, and the header lines go last because curl uses the list without copying
        // it.
        if (_handle) {
            curl_multi_remove_handle(multi, _handle);
            curl_easy_cleanup(_handle);
        }
        curl_slist_free_all(_headerLines);
    }

    void start() {
        const auto address = ParsedUrl::parse(_request.url);
        _response.error = objectionTo(_request, address);
        // A refusal is only noted here. The next poll reports it, so the callback never runs
        // inside the call that sends.
        isDone = !_response.ok();
        if (isDone) {
            return;
        }
        startCurl();
        _handle = curl_easy_init();
        describeRoute(*address);
        describeMessage();
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // If curl does not take the handle, no message about it will ever arrive, so the transfer
        // is ended by hand.
        if (curl_multi_add_handle(multi, _handle) != CURLM_OK) {
            finish(CURLE_FAILED_INIT);
        }
    }

    // Records the outcome without calling back. It runs while curl's messages are being read, when
    // no handle may be removed yet.
    void finish(CURLcode result) {
        isDone = true;
        if (result != CURLE_OK) {
            // Drops a partly received body, so that a failed exchange has status 0 and no content.
            _response = {};
            _response.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
            return;
        }
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        // The body and headers are kept for such a status. A confidential request that is answered
        // with a redirect also ends here, for example as "Status 302".
        if (status < 200 || status > 299) {
            _response.error = "Status " + std::to_string(status);
        }
        // The -1 selects the last request of a redirect chain. The strings belong to the handle,
        // so they are copied while it exists.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_handle, CURLH_HEADER, -1, header));) {
            _response.headers.push_back({header->name, header->value});
        }
    }

    void report() const {
        if (_onDone) {
            _onDone(_response);
        }
    }

    const Http::TransferId id;
    bool isDone = false;

private:
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(_handle, option, value);
    }

    void describeRoute(const ParsedUrl& address) {
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_FOLLOWLOCATION, _request.isConfidential ? 0L : 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, address.scheme == "https" ? "https" : "http,https");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // or giving up would wait for a name server that doesn't answer
        // An empty proxy overrides one set in the environment. Loopback traffic counts as private
        // only because it stays on this machine.
        if (address.isLoopback()) {
            set(CURLOPT_PROXY, "");
        }
        // Reading the whole bundle of authorities for each connection would cost frames; a folder is read on demand.
        if (const char* folder = curl_version_info(CURLVERSION_NOW)->capath) {
            // SSL_CERT_DIR takes precedence over the built-in folder. Without SSL_CERT_FILE the
            // null pointer switches the default bundle off.
            const char* chosenFolder = std::getenv("SSL_CERT_DIR");
            set(CURLOPT_CAPATH, chosenFolder ? chosenFolder : folder);
            set(CURLOPT_CAINFO, std::getenv("SSL_CERT_FILE"));
        }
    }

    void describeMessage() {
        set(CURLOPT_USERAGENT, "Cadenzo/" CADENZO_VERSION);
        set(CURLOPT_ACCEPT_ENCODING, "");
        // A POST has a body even when it is empty, other methods only when there is one, and the
        // body of a GET is ignored. curl does not copy these bytes, so the request must outlive
        // the handle. The explicit size lets them contain nulls.
        if (_request.method == HttpRequest::POST || (_request.method != HttpRequest::GET && !_request.body.empty())) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            set(CURLOPT_POSTFIELDS, _request.body.data());
            addHeader({"Content-Type", _request.contentType.empty() ? HttpRequest::FORM : _request.contentType});
        }
        // Only the name of the method is replaced. A DELETE with a body is still sent the way a
        // POST is.
        if (_request.method != HttpRequest::GET && _request.method != HttpRequest::POST) {
            set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        }
        // The list is handed to curl after the last header has been added, because the first
        // append creates its head.
        for (const HttpHeader& header : _request.headers) {
            addHeader(header);
        }
        set(CURLOPT_HTTPHEADER, _headerLines);
    }

    // curl copies the line, so the temporary string may go.
    void addHeader(const HttpHeader& header) {
        _headerLines = curl_slist_append(_headerLines, (header.name + ": " + header.value).c_str());
    }

    // curl calls this for each piece of the body, after decompression, so the limit applies to the
    // unpacked size. With the default limit of 8388608 bytes an answer of exactly that size
    // passes, and one more byte aborts the transfer as a write error.
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer._response.body.size() + count > transfer._request.maxAnswerSize) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer._response.body.append(bytes, count);
        return count;
    }

    HttpRequest _request;
    HttpResponse _response;
    Http::Callback _onDone;
    CURL* _handle = nullptr;
    curl_slist* _headerLines = nullptr;
};

/// Moves every transfer on a little before each frame, and reports those that have ended.
class Transfers : public Object {
public:
    static Transfers& current() {
        // Never deleted: callbacks may hold objects that must not be torn down after the program's statics.
        static auto* const transfers = new Transfers();
        return *transfers;
    }

    Http::TransferId add(HttpRequest request, const Object* owner, Http::Callback onDone) {
        // Ids start at 1, which leaves 0 free to mean no transfer. The transfer is started only
        // once it is in the list, where its address is final.
        _transfers.emplace_back(++_lastId, std::move(request), owner, std::move(onDone)).start();
        Runtime::current().addEventListener(Runtime::POLL, this, &Transfers::poll);
        return _lastId;
    }

    /// Takes a transfer out of the running ones. The list is empty if there is no such transfer.
    std::list<Transfer> take(Http::TransferId id) {
        std::list<Transfer> taken;
        if (const auto found = std::ranges::find(_transfers, id, &Transfer::id); found != _transfers.end()) {
            // Splicing moves the node itself, so the address that curl holds stays valid. The
            // transfer ends when the caller drops the returned list.
            taken.splice(taken.end(), _transfers, found);
        }
        return taken;
    }

    bool isEmpty() const { return _transfers.empty(); }

private:
    void poll() {
        // There is no multi handle if every request so far was refused, but those still have to be
        // reported below.
        if (multi) {
            exchangeBytes();
        }
        // A callback may start and cancel transfers, so each one is looked up anew when its turn comes.
        for (const Http::TransferId id : endedTransfers()) {
            // The transfer is out of the list before its callback runs, so cancelling it from
            // there does nothing. If an earlier callback cancelled it, the list is empty and
            // nothing is reported. A request refused during a callback waits for the next poll.
            for (const Transfer& transfer : take(id)) {
                guarded([&] { transfer.report(); });
            }
        }
        // Checked after the callbacks, since they may have sent new requests that need polling.
        if (isEmpty()) {
            Runtime::current().removeEventListeners(Runtime::POLL, this);
        }
    }

    static void exchangeBytes() {
        int count = 0;
        // This does what can be done without waiting. The count is required by both calls, but its
        // value is not used.
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            void* transfer = nullptr;
            // Gets back the transfer that was stored in the handle when it started.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<Transfer*>(transfer)->finish(message->data.result);
        }
    }

    std::vector<Http::TransferId> endedTransfers() const {
        std::vector<Http::TransferId> ids;
        for (const Transfer& transfer : _transfers) {
            if (transfer.isDone) {
                ids.push_back(transfer.id);
            }
        }
        return ids;
    }

    std::list<Transfer> _transfers;
    Http::TransferId _lastId = 0;
};

} // namespace

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    // Both names are lowered before they are compared, so "ETag" also finds "etag".
    const auto found = std::ranges::find(headers, toLower(name), [](const auto& each) { return toLower(each.name); });
    return found == headers.end() ? std::nullopt : std::optional(found->value);
}

Http::TransferId Http::send(HttpRequest request, const Object* owner, Callback onDone) {
    return Transfers::current().add(std::move(request), owner, std::move(onDone));
}

void Http::cancel(TransferId transfer) {
    // The returned list is dropped at once, which closes the connection and discards the callback.
    Transfers::current().take(transfer);
}

bool Http::isIdle() {
    // A transfer that has ended but is not yet reported still counts as running.
    return Transfers::current().isEmpty();
}

} // namespace platform
