/*
 * Reads dates with libcurl's parser, whose -1 for unreadable text becomes an empty result.
 */
#include "platform/net/HttpDate.h"

#include <curl/curl.h>

namespace platform {

std::optional<double> parseHttpDate(const std::string& text) {
    const time_t seconds = curl_getdate(text.c_str(), nullptr);
    return seconds < 0 ? std::nullopt : std::optional(static_cast<double>(seconds));
}

} // namespace platform
