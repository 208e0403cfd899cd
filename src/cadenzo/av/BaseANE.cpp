/*
 * Guards calls to a native extension: `context` throws when there is none, `attempt` turns what is
 * thrown into an `Event::ERROR`, and `call` joins the two. The constructor asks once for support,
 * then `onCreated` hooks up the status events, which are sent on under their own codes. `ask` is
 * the silent path for use without a wrapper. After `dispose` the context is gone, so later calls
 * end in the error event.
 */
#include "cadenzo/av/BaseANE.h"

#include "platform/core/Strings.h"

namespace cadenzo {

namespace {

constexpr const char* NO_CONTEXT = "Cannot Construct Context";

} // namespace

BaseANE::BaseANE(ExtensionContext* extContext, bool isDebugMode, std::string debugTag)
    : _isDebugMode(isDebugMode), _debugTag(std::move(debugTag)), _extContext(extContext) {
    // A missing context lands here as well: `_isSupported` stays false, and the error event waits
    // for `onCreated`.
    try {
        _isSupported = context().call("isSupported", {}) == Value(true);
    } catch (const std::exception& error) {
        debugTrace({error.what()});
    }
}

void BaseANE::onCreated() {
    EventDispatcher::onCreated();
    if (_extContext) {
        _extContext->addEventListener(StatusEvent::STATUS, this, &BaseANE::statusHandler);
    } else {
        dispatchError(NO_CONTEXT);
    }
}

Ref<ExtensionContext> BaseANE::createExtContext(const std::string& extensionID, std::string_view /*contextType*/) {
    Ref<ExtensionContext> context = ExtensionContext::create(extensionID);
    if (!context) {
        trace("[BaseANE] {}.", NO_CONTEXT);
    }
    return context;
}

void BaseANE::dispose() {
    attempt([this] {
        // The listener goes before the context is disposed of, and the reference is dropped last
        // because both calls need it.
        context().removeEventListeners(StatusEvent::STATUS, this);
        context().dispose();
        _extContext.reset();
    });
}

std::optional<Value> BaseANE::ask(ExtensionContext* context, std::string_view function) {
    try {
        return context ? std::optional(context->call(function, {})) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool BaseANE::askIsSupported(ExtensionContext* context) {
    return ask(context, "isSupported").value_or(false) == Value(true);
}

void BaseANE::statusHandler(StatusEvent& event) {
    debugTrace({"Connection Status: ", event.code, event.level});
    // The level is not passed on; it shows only in the debug trace.
    dispatchEventWith(event.code);
}

std::optional<Value> BaseANE::call(std::string_view function, const Value::Array& arguments) {
    // Stays empty when the work throws before the assignment, which is how callers tell a failure
    // from an answer.
    std::optional<Value> answer;
    const auto work = [&] { answer = context().call(function, arguments); };
    // By reference, since a copy would go on the heap, and a play asks for the music's position in every frame.
    attempt(std::cref(work));
    return answer;
}

bool BaseANE::attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        reportError(error.what());
        return false;
    }
}

ExtensionContext& BaseANE::context() const {
    if (!_extContext) {
        throw Error("The extension is not available.");
    }
    return *_extContext;
}

void BaseANE::reportError(const std::string& message) {
    debugTrace({message});
    dispatchError(message);
}

void BaseANE::dispatchError(const std::string& message) {
    dispatchEventWith(Event::ERROR, false, message);
}

void BaseANE::debugTrace(const Value::Array& values) const {
    // Checked first, so that no texts are built outside debug mode.
    if (_isDebugMode) {
        std::vector<std::string> texts;
        std::ranges::transform(values, std::back_inserter(texts), &Value::toText);
        traceLine(_debugTag + join(texts, " "));
    }
}

} // namespace cadenzo
