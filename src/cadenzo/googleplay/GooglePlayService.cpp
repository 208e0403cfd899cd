/*
 * Turns C++ calls into named calls on the extension's context, and the statuses that come back
 * into events. Most requests go through BaseANE's `call`, whose empty answer is replaced by a
 * default here. Saved states use `attempt` around a direct context call, so that packing errors
 * arise inside it too. Their contents come in two steps: a status says that something is ready,
 * then statusHandler fetches it with getLoadData or getConflictData. signIn and signOut need a
 * successful setUp first.
 */
#include "cadenzo/googleplay/GooglePlayService.h"

#include "cadenzo/googleplay/GooglePlayCodes.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Serialization.h"

namespace cadenzo {
namespace {

// Used by the static queries in place of extContext, which writes a trace line when there is no
// extension.
Ref<ExtensionContext> installedContext() {
    return ExtensionContext::create(GooglePlayService::EXTENSION_ID);
}

// Keeps the argument's place in the list: an absent text is passed as a null value instead of
// being left out.
Value orNull(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value();
}

/// Throws for a key or a size that the service would refuse.
Bytes packState(int stateKey, const Value& data) {
    // Serialized first because the limit applies to the packed bytes, not to the value in memory.
    Bytes bytes = serialize(data);
    if (stateKey < 0) {
        throw RangeError("Slot Key should be greater than 0.");
    }
    // Both bounds are inclusive: keys 0 to 3 pass, -1 and 4 throw.
    if (stateKey > GooglePlayService::MAX_SLOT_KEY) {
        throw RangeError(fmt::format("Slot Key should be less than {}.", GooglePlayService::MAX_SLOT_KEY));
    }
    // Exactly 262144 bytes still pass; one more throws.
    if (bytes.size() > GooglePlayService::MAX_SLOT_SIZE) {
        throw RangeError(fmt::format("Data size of{}, that exceed limitation of {}.", bytes.size(),
                                     GooglePlayService::MAX_SLOT_SIZE));
    }
    return bytes;
}

} // namespace

GooglePlayService::GooglePlayService(bool isDebugMode)
    : BaseANE(extContext(), isDebugMode, "[ANE Google Play Games]: ") {}

bool GooglePlayService::isInstalled() {
    return installedContext() != nullptr;
}

bool GooglePlayService::isSupported() {
    return askIsSupported(installedContext());
}

std::string GooglePlayService::AttributionID() {
    return ask(installedContext(), "AttributionID").value_or("").toText();
}

std::string GooglePlayService::AdvertiserID() {
    return ask(installedContext(), "AdvertiserID").value_or("").toText();
}

void GooglePlayService::setUp(int requestedClients, const std::string& clientID) {
    // Only the presence of an answer counts, not its content. A later setUp without an answer sets
    // the flag back to false.
    _isSetup = call("setUp", {requestedClients, clientID}).has_value();
}

bool GooglePlayService::isSignedIn() {
    return call("isSignedIn").value_or(false).toBool();
}

void GooglePlayService::signIn() {
    changeSignIn(true);
}

void GooglePlayService::signOut() {
    changeSignIn(false);
}

void GooglePlayService::changeSignIn(bool signsIn) {
    // Checked before isSignedIn, so the extension is not asked about sign-in until it has been set
    // up.
    if (!_isSetup) {
        debugTrace({"Need Setup."});
    } else if (isSignedIn() == signsIn) {
        debugTrace({signsIn ? "Already signed in." : "Already signed out."});
    } else {
        call(signsIn ? "signIn" : "signOut");
    }
}

std::string GooglePlayService::getPlayerDisplayName() {
    return call("getPlayerDisplayName").value_or("<Unknown>").toText();
}

void GooglePlayService::resolveState(int stateKey, const std::string& version, const Value& data) {
    // packState runs inside the lambda, before the context call, so a bad key or size sends
    // nothing to the extension.
    attempt([&] { context().call("GooglePlayResolveState", {stateKey, version, packState(stateKey, data)}); });
}

void GooglePlayService::updateState(int stateKey, const Value& data) {
    attempt([&] { context().call("GooglePlayUpdateState", {stateKey, packState(stateKey, data)}); });
}

Value GooglePlayService::showBanner(bool isPortrait, const std::string& size, std::uint32_t position,
                                    const std::optional<std::string>& adUnitID) {
    return call("ShowBanner", {isPortrait, size, position, orNull(adUnitID)}).value_or(Value());
}

Value GooglePlayService::showInterstitial(const std::optional<std::string>& adUnitID) {
    return call("ShowInterstitial", {orNull(adUnitID)}).value_or(Value());
}

void GooglePlayService::statusHandler(StatusEvent& event) {
    using Status = GooglePlayAppStateClientStatus;
    debugTrace({"Connection Status: ", event.code, event.level});
    // A missing key is also a completed load; its listener gets a LoadInfo without data rather
    // than an error code.
    if (event.code == Status::STATUS_OK || event.code == Status::STATUS_STATE_KEY_NOT_FOUND) {
        // The event goes out even if reading fails, so listeners must check `loadInfo` before
        // using it.
        LoadInfoEvent loaded(LoadInfoEvent::LOADED_INFO, getLoadData());
        dispatchEvent(loaded);
    } else if (event.code == Status::STATUS_NEED_RESOLVE_CONFLICT) {
        ConflictInfoEvent conflict(ConflictInfoEvent::RESOLVE_CONFLICT, getConflictData());
        dispatchEvent(conflict);
    } else {
        dispatchEventWith(event.code);
    }
}

void GooglePlayService::dispatchError(const std::string& message) {
    // Without a listener the message would go unnoticed, so it is raised to the runtime instead.
    if (hasEventListener(Event::ERROR)) {
        BaseANE::dispatchError(message);
    } else {
        Runtime::current().reportUncaughtError(message);
    }
}

std::optional<LoadInfo> GooglePlayService::getLoadData() {
    std::optional<LoadInfo> info;
    // If the call or the parsing throws, the assignment never happens and `info` stays empty.
    attempt([&] { info = LoadInfo::getLoadInfo(context().call("getLoadData", {})); });
    return info;
}

std::optional<ConflictInfo> GooglePlayService::getConflictData() {
    std::optional<ConflictInfo> info;
    attempt([&] { info = ConflictInfo::getConflictInfo(context().call("getConflictData", {})); });
    return info;
}

} // namespace cadenzo
