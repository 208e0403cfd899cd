#pragma once

#include <cstdint>
#include <string>

#include "platform/net/UrlText.h"

namespace platform {

/// A key and the secret that goes with it.
struct OAuthCredentials {
    std::string key;
    std::string secret;
};

/// The credentials by which a service knows this application.
using OAuthConsumer = OAuthCredentials;

enum class OAuthSignature { NONE, HMAC_SHA1 };

/// Signs one request as OAuth 1.0a (RFC 5849) asks, with HMAC-SHA1.
struct OAuthSigner {
    OAuthConsumer consumer;
    OAuthCredentials token; ///< empty while there is none
    std::string nonce;
    int64_t timestamp = 0; ///< seconds since 1970

    /// Adds the protocol parameters and the signature to `parameters`, which are the request's query or form fields.
    void sign(const std::string& method, const std::string& url, FormFields& parameters) const;

    /// The value of the "Authorization" header for parameters that have been signed.
    static std::string authorization(const FormFields& parameters);
};

} // namespace platform
