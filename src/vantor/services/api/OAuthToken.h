#pragma once

#include "vantor/data/local/ILocalData.h"

namespace vantor {

/// A token of a sign-in, with its secret if it has one.
class OAuthToken : public ILocalData {
public:
    static constexpr const char* CLASS_ALIAS_NAME = "LocalData OAuth Token";

    explicit OAuthToken(std::string key = {}, std::string secret = {})
        : secret(std::move(secret)), _key(std::move(key)) {}

    /// Reads the form pairs of a service's reply, as they stand. A reply without any gives an empty token.
    static Ref<OAuthToken> fromReply(const std::string& body);

    const std::string& key() const override { return _key; }
    void setKey(std::string key) { _key = std::move(key); }
    bool isEmpty() const { return _key.empty() && secret.empty(); }

    bool isSecret() const override { return true; }
    bool hasSavedRevision() const override { return false; }
    void setRevisionSaved() override {}
    void setRevisionUnsaved() override {}
    ClassAlias classAlias() const override { return ClassAlias::of<OAuthToken>(); }
    Value::Map members() const override;
    void setMembers(const Value& members) override;

    std::string secret;
    /// The service confirmed the callback address in its request-token reply.
    bool hasAuthCallback = false;

private:
    std::string _key;
};

} // namespace vantor
