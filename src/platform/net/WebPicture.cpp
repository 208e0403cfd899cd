/*
 * Limits pictures twice, by bytes while they are downloaded and by dimensions before they are
 * decoded.
 */
#include "platform/net/WebPicture.h"

#include "platform/core/Error.h"

#include <stb_image.h>

namespace platform {

HttpRequest WebPicture::request(std::string url) {
    return {.url = std::move(url), .maxAnswerSize = MAX_BYTES};
}

std::optional<Bitmap> WebPicture::decode(const HttpResponse& response) {
    const Bytes bytes(response.body.begin(), response.body.end());
    int width = 0;
    int height = 0;
    // Only the picture's header is read here, so a side of 1025 is refused before memory is taken
    // for its pixels.
    if (!response.ok() ||
        !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr) ||
        width > MAX_SIDE || height > MAX_SIDE) {
        return std::nullopt;
    }
    try {
        return Bitmap::decode(bytes);
    } catch (const IOError&) {
        return std::nullopt;
    }
}

} // namespace platform
