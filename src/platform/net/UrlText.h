#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The names and values of a query or a form body, in order and not encoded.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// RFC 3986: letters, digits and "-_.~" stay, every other byte becomes "%XX".
std::string percentEncode(std::string_view text);

/// What the codes "%XX" stand for: bytes of UTF-8, or a whole character each.
enum class PercentCodes { UTF_8, LATIN_1 };
/// Reads one name or value of a form: "+" is a blank, and a stray "%" stays.
std::string decodeFormValue(std::string_view text, PercentCodes codes = PercentCodes::UTF_8);

std::string encodeForm(const FormFields& fields);
FormFields decodeForm(std::string_view text);

/// An absolute address, taken apart. Decisions about an address are made on its parts, never by searching its text.
struct ParsedUrl {
    std::string scheme; ///< lower case
    std::string host;   ///< lower case
    std::string port;   ///< empty for the scheme's default
    std::string path;   ///< at least "/"
    FormFields query;
    std::string fragment;

    /// Nothing for an address that is relative or malformed. Any scheme is accepted.
    static std::optional<ParsedUrl> parse(std::string_view url);

    /// The address without its query: two addresses name the same thing if these are equal.
    std::string resource() const;
    /// The first query value of that name.
    std::optional<std::string> parameter(std::string_view name) const;

    bool isWeb() const { return scheme == "http" || scheme == "https"; }
    bool isLoopback() const;
    /// Whether nobody else can read what is sent there: HTTPS, or traffic that never leaves this machine.
    bool isPrivateChannel() const { return scheme == "https" || (scheme == "http" && isLoopback()); }
};

/// Whether `url` is a well-formed http or https address.
bool isWebAddress(std::string_view url);

} // namespace platform
