/*
 * Reads deployment settings at each call, without caching them, and filters out web addresses
 * whose channel is not private. Callers see a rejected address as an empty string, just like an
 * unset one.
 */
#include "vantor/constants/ServiceSettings.h"

#include "platform/core/Runtime.h"
#include "platform/net/UrlText.h"
#include "vantor/Prelude.h"

namespace vantor {

std::string ServiceText::operator()() const {
    return deploymentSetting(name);
}

std::string ServiceAddress::operator()() const {
    std::string address = deploymentSetting(name);
    if (address.empty()) {
        return {};
    }
    const auto parsed = ParsedUrl::parse(address);
    if (!parsed || !parsed->isPrivateChannel()) {
        trace("[WARNING] CADENZO_{} is ignored: it must be an HTTPS address, or plain HTTP on loopback.", name);
        return {};
    }
    return address;
}

std::string ServiceAddress::operator()(std::string_view path) const {
    const std::string base = (*this)();
    // Adds a slash only if the base lacks one: "x/a" and "x/a/" both give "x/a/b" for "b". `path`
    // should not begin with a slash.
    return base.empty() ? "" : base + (base.ends_with('/') ? "" : "/") + std::string(path);
}

} // namespace vantor
