#pragma once

#include "platform/display/Bitmap.h"
#include "platform/net/Http.h"

namespace platform {

/// Pictures from the web are logos and portraits. They are kept small, so that no server can stall a frame or fill
/// the memory.
struct WebPicture {
    static constexpr std::size_t MAX_BYTES = std::size_t{2} << 20;
    static constexpr int MAX_SIDE = 1024;

    static HttpRequest request(std::string url);
    /// Nothing for a failed request, and for an answer that is no picture or too large a one.
    static std::optional<Bitmap> decode(const HttpResponse& response);
};

} // namespace platform
