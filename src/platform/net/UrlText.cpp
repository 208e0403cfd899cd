/*
 * Encodes and decodes form text and takes addresses apart with libcurl's URL parser. Queries are
 * split into fields before their codes are resolved, so that an encoded separator stays part of
 * its value. Checks on an address then use the parsed parts.
 */
#include "platform/net/UrlText.h"

#include <algorithm>
#include <charconv>
#include <curl/curl.h>
#include <fmt/core.h>
#include <memory>

#include "platform/core/Strings.h"

namespace platform {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.~").find(c) != std::string_view::npos;
}

// Needs exactly two hexadecimal digits: "4G" stops at the "G", and a code cut off by the end of
// the text is too short.
std::optional<unsigned char> readHexByte(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end) {
        return std::nullopt;
    }
    return byte;
}

// A part that the address lacks gives an empty string. curl allocates the text, so curl has to
// free it.
std::string urlPart(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK) {
        return {};
    }
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

} // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // Without the cast, bytes above 127 could be formatted as negative numbers.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string decodeFormValue(std::string_view text, PercentCodes codes) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (const auto byte = text[i] == '%' ? readHexByte(text.substr(i + 1, 2)) : std::nullopt) {
            // As Latin-1, "%E9" is the character U+00E9 and becomes two bytes of UTF-8. Otherwise
            // it is the single byte E9.
            decoded += codes == PercentCodes::LATIN_1 ? encodeUtf8(std::u32string(1, *byte)) : std::string(1, *byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string encodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += (text.empty() ? "" : "&") + percentEncode(name) + "=" + percentEncode(value);
    }
    return text;
}

FormFields decodeForm(std::string_view text) {
    FormFields fields;
    for (const std::string& pair : split(text, "&")) {
        // "a=1&&b" gives a with "1" and b with an empty value.
        if (pair.empty()) {
            continue;
        }
        // Only the first "=" separates, so "a=b=c" has the value "b=c".
        const size_t equals = pair.find('=');
        fields.emplace_back(decodeFormValue(pair.substr(0, equals)),
                            equals == std::string::npos ? "" : decodeFormValue(pair.substr(equals + 1)));
    }
    return fields;
}

std::optional<ParsedUrl> ParsedUrl::parse(std::string_view url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    // A null would cut the text short in c_str(), and only the part before it would be checked.
    if (url.find('\0') != std::string_view::npos ||
        curl_url_set(parts.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    // A port that is the scheme's default is left empty, so https with and without 443 gives the
    // same resource.
    return ParsedUrl{
        .scheme = toLower(urlPart(parts.get(), CURLUPART_SCHEME)),
        .host = toLower(urlPart(parts.get(), CURLUPART_HOST)),
        .port = urlPart(parts.get(), CURLUPART_PORT, CURLU_NO_DEFAULT_PORT),
        .path = urlPart(parts.get(), CURLUPART_PATH),
        .query = decodeForm(urlPart(parts.get(), CURLUPART_QUERY)),
        .fragment = urlPart(parts.get(), CURLUPART_FRAGMENT),
    };
}

std::string ParsedUrl::resource() const {
    return scheme + "://" + host + (port.empty() ? "" : ":" + port) + path;
}

std::optional<std::string> ParsedUrl::parameter(std::string_view name) const {
    const auto found = std::ranges::find(query, name, &FormFields::value_type::first);
    return found == query.end() ? std::nullopt : std::optional(found->second);
}

bool ParsedUrl::isLoopback() const {
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

bool isWebAddress(std::string_view url) {
    const auto parsed = ParsedUrl::parse(url);
    return parsed && parsed->isWeb();
}

} // namespace platform
