#include "vantor/services/api/OAuthToken.h"

#include "platform/core/Strings.h"

namespace vantor {

Ref<OAuthToken> OAuthToken::fromReply(const std::string& body) {
    const auto token = make<OAuthToken>();
    for (const std::string& piece : split(body, "&")) {
        const auto pair = split(piece, "=");
        if (pair.size() != 2) {
            continue;
        }
        if (contains(pair[0], "secret")) {
            token->secret = pair[1];
        } else if (contains(pair[0], "token")) {
            token->_key = pair[1];
        }
    }
    token->hasAuthCallback = contains(body, "oauth_callback_confirmed=true");
    return token;
}

Value::Map OAuthToken::members() const {
    return {{"key", _key}, {"secret", secret}, {"hasAuthCallback", hasAuthCallback}};
}

void OAuthToken::setMembers(const Value& members) {
    _key = members["key"].toText();
    secret = members["secret"].toText();
    hasAuthCallback = members["hasAuthCallback"].toBool();
}

} // namespace vantor
