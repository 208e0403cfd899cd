/*
 * Keeps the installed extensions by id and carries their status reports to listeners through the
 * runtime's queue.
 */
#include "platform/device/ExtensionContext.h"

#include "platform/core/Runtime.h"

namespace platform {
namespace {

std::map<std::string, Ref<ExtensionContext>>& extensions() {
    static auto* installed = new std::map<std::string, Ref<ExtensionContext>>();
    return *installed;
}

} // namespace

void ExtensionContext::install(const std::string& extensionID, ExtensionContext* context) {
    // Installing an id again replaces its context. A null stays as an entry, which `create`
    // answers like an unknown id.
    extensions()[extensionID] = context;
}

Ref<ExtensionContext> ExtensionContext::create(const std::string& extensionID) {
    const auto found = extensions().find(extensionID);
    // Callers get the installed object itself, so they share its listeners and the effect of
    // `dispose`.
    return found == extensions().end() ? nullptr : found->second;
}

void ExtensionContext::sendStatus(std::string code, std::string level) {
    // The closure takes over both texts, because the event is built only when the post runs.
    Runtime::current().post(this, [this, code = std::move(code), level = std::move(level)] {
        StatusEvent event(code, level);
        dispatchGuarded(event);
    });
}

} // namespace platform
