/*
 * Signs request parameters with HMAC-SHA1 and formats them for a header. The protocol parameters
 * are set first, then the method, address and all parameters form one text, whose keyed digest is
 * added as the last parameter.
 */
#include "platform/net/OAuthSigner.h"

#include <algorithm>
#include <array>
#include <openssl/hmac.h>

#include "platform/core/Strings.h"
#include "platform/net/Base64.h"

namespace platform {
namespace {

// Removes earlier values of the name, so that it occurs once.
void setParameter(FormFields& parameters, const std::string& name, const std::string& value) {
    std::erase_if(parameters, [&](const auto& parameter) { return parameter.first == name; });
    parameters.emplace_back(name, value);
}

std::string signatureBase(const std::string& method, const std::string& url, FormFields parameters) {
    const auto address = ParsedUrl::parse(url);
    if (address) {
        // The query is signed too, but is added only to this function's own copy.
        parameters.insert(parameters.end(), address->query.begin(), address->query.end());
    }
    // The order is that of the encoded text: "[" comes after "A", but "%5B" comes before it.
    std::ranges::sort(parameters, {}, [](const auto& parameter) {
        return std::pair(percentEncode(parameter.first), percentEncode(parameter.second));
    });
    // Values are encoded twice: "b c" becomes "b%20c" and then "b%2520c".
    return method + "&" + percentEncode(address ? address->resource() : url) + "&" +
           percentEncode(encodeForm(parameters));
}

std::string hmacSha1(const std::string& key, const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest.data(), &length);
    // The digest is 20 raw bytes, which may include nulls, so the length comes from HMAC.
    return {digest.begin(), digest.begin() + length};
}

} // namespace

void OAuthSigner::sign(const std::string& method, const std::string& url, FormFields& parameters) const {
    setParameter(parameters, "oauth_nonce", nonce);
    setParameter(parameters, "oauth_timestamp", std::to_string(timestamp));
    setParameter(parameters, "oauth_consumer_key", consumer.key);
    setParameter(parameters, "oauth_signature_method", "HMAC-SHA1");
    setParameter(parameters, "oauth_version", "1.0");
    if (!token.key.empty()) {
        setParameter(parameters, "oauth_token", token.key);
    }
    // The "&" stays even when there is no token secret.
    const std::string key = percentEncode(consumer.secret) + "&" + percentEncode(token.secret);
    setParameter(parameters, "oauth_signature", encodeBase64(hmacSha1(key, signatureBase(method, url, parameters))));
}

std::string OAuthSigner::authorization(const FormFields& parameters) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : parameters) {
        // Other parameters are left out, as they travel in the query or body.
        if (name.starts_with("oauth")) {
            entries.push_back(percentEncode(name) + "=\"" + percentEncode(value) + "\"");
        }
    }
    return "OAuth " + join(entries, ", ");
}

} // namespace platform
