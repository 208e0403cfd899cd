/*
 * Converts between bytes and Base64 text with OpenSSL's block coders. Both directions share one
 * helper that sizes the buffer and turns a negative length into no result.
 */
#include "platform/net/Base64.h"

#include <algorithm>
#include <openssl/evp.h>

namespace platform {
namespace {

/// Runs one of OpenSSL's block coders, which never make more than 4 characters of 3 and a terminator.
std::optional<std::string> recode(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input) {
    // Encoding 4 bytes needs (4 + 2) / 3 * 4 + 1 = 9 places, two groups and the terminator.
    // Decoding needs fewer.
    std::string output((input.size() + 2) / 3 * 4 + 1, '\0');
    const int length = coder(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (length < 0) {
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(length));
    return output;
}

} // namespace

std::string encodeBase64(std::string_view bytes) {
    return recode(EVP_EncodeBlock, bytes).value();
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // Everything from the first "=" on counts as padding, so a digit after it makes the text
    // invalid.
    const size_t paddingStart = std::min(digits.find('='), digits.size());
    const size_t padding = digits.size() - paddingStart;
    if (padding > 2 || digits.find_first_not_of('=', paddingStart) != std::string::npos) {
        return std::nullopt;
    }
    auto bytes = recode(EVP_DecodeBlock, digits);
    // Eight digits must give 6 bytes. Fewer mean that OpenSSL dropped characters at an end.
    if (!bytes || bytes->size() != digits.size() / 4 * 3) {
        return std::nullopt;
    }
    // "TQ==" gives three bytes, of which one is left.
    bytes->resize(bytes->size() - padding); // OpenSSL decodes the padding as zeros
    return bytes;
}

} // namespace platform
