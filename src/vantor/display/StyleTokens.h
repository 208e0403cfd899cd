#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor {

/// The style tokens for a control that is about to be made: none, one or a list. Empty ones are dropped.
class StyleTokens {
public:
    StyleTokens() = default;
    StyleTokens(const char* token) : StyleTokens(std::string(token)) {}
    StyleTokens(const std::string& token) : StyleTokens(std::vector{token}) {}
    StyleTokens(std::initializer_list<std::string> tokens) : StyleTokens(std::vector(tokens)) {}
    StyleTokens(std::vector<std::string> tokens) : _tokens(std::move(tokens)) { std::erase(_tokens, ""); }

    auto begin() const { return _tokens.begin(); }
    auto end() const { return _tokens.end(); }
    bool empty() const { return _tokens.empty(); }

private:
    std::vector<std::string> _tokens;
};

} // namespace vantor
