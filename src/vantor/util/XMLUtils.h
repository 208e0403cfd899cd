#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// Copies texts out of a parsed document, so that they outlive it.
class XMLUtils {
public:
    static const XMLUtils& CURRENT_UTILS() {
        static const XMLUtils instance;
        return instance;
    }

    std::string cleanMasterString(std::string_view str) const { return std::string(str); }
    std::string getUTF(std::string_view value) const { return cleanMasterString(value); }

    /// Nothing for the empty text.
    std::optional<std::string> getUTFBytes(std::string_view value) const {
        return value.empty() ? std::nullopt : std::optional(cleanMasterString(value));
    }
};

} // namespace vantor
