#pragma once

#include "cadenzo/Prelude.h"
#include "platform/device/ExtensionContext.h"

#include <optional>

namespace cadenzo {

/// The base of a native extension's wrapper. Status codes arrive as events of that type. A call that fails is never
/// thrown at the caller: it is dispatched as `Event::ERROR`, whose data is the message.
class BaseANE : public EventDispatcher {
public:
    explicit BaseANE(ExtensionContext* extContext, bool isDebugMode = false, std::string debugTag = "[ANE Template:] ");

    /// Null, after a trace line, when the device has no such extension. No extension has more than one `contextType`.
    static Ref<ExtensionContext> createExtContext(const std::string& extensionID, std::string_view contextType = {});

    /// What the extension answered when this wrapper was made.
    bool isSupported() const { return _isSupported; }
    void dispose();

protected:
    /// The extension's answer, or nothing when it fails or is missing. There is no event.
    static std::optional<Value> ask(ExtensionContext* context, std::string_view function);
    static bool askIsSupported(ExtensionContext* context);

    void onCreated() override;
    virtual void statusHandler(StatusEvent& event);

    /// The extension's answer, or nothing after the error event.
    std::optional<Value> call(std::string_view function, const Value::Array& arguments = {});
    /// Runs `work`; what it throws becomes the error event, and the result is then false.
    bool attempt(const std::function<void()>& work);
    /// Throws when there is none.
    ExtensionContext& context() const;
    /// Traces the failure in debug mode, and sends it on with `dispatchError`.
    void reportError(const std::string& message);
    /// Dispatches `Event::ERROR` with the message.
    virtual void dispatchError(const std::string& message);
    /// In debug mode, traces the tag and the values, separated by blanks.
    void debugTrace(const Value::Array& values) const;

private:
    bool _isDebugMode;
    std::string _debugTag;
    Ref<ExtensionContext> _extContext;
    bool _isSupported = false;
};

} // namespace cadenzo
