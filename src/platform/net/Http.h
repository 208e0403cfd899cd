#pragma once

#include "platform/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    static constexpr const char* GET = "GET";
    static constexpr const char* POST = "POST";
    static constexpr const char* DELETE = "DELETE";
    static constexpr const char* FORM = "application/x-www-form-urlencoded";
    static constexpr const char* JSON = "application/json";

    std::string url;
    std::string method = GET;
    /// Describes the body; a GET has none and sends no type. A body without a type is a form.
    std::string contentType = {};
    std::string body = {};
    std::vector<HttpHeader> headers = {};
    /// The request carries a token or a secret: it is sent over a private channel or not at all, and never redirected.
    bool isConfidential = false;
    /// Real seconds for the whole exchange.
    double timeout = 30;
    /// A longer answer is a failure.
    std::size_t maxAnswerSize = std::size_t{8} << 20;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    std::vector<HttpHeader> headers = {};
    /// Also that of an error status.
    std::string body = {};
    /// Why it failed, in words that hold nothing of the request or the answer and so may be traced.
    std::string error = {};

    bool ok() const { return error.empty(); }
    /// The first header of that name, in any case.
    std::optional<std::string> header(std::string_view name) const;
};

/// Asynchronous HTTP and HTTPS, with certificates verified. Nothing is set up until the first request.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using TransferId = std::uint64_t;

    /// `onDone` is called once, between frames and never inside this call, unless `owner` is gone by then. With a null
    /// owner it is always called. An address that is empty or not http(s) fails without a connection.
    static TransferId send(HttpRequest request, const Object* owner = nullptr, Callback onDone = {});
    /// Stops a transfer without calling back. One that has ended, or 0, is ignored.
    static void cancel(TransferId transfer);
    /// Whether every request has been answered.
    static bool isIdle();
};

} // namespace platform
