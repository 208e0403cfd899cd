#pragma once

#include "cadenzo/googleplay/GooglePlayService.h"
#include "platform/storage/Json.h"
#include "support/TestEnvironment.h"

namespace support {

/// The native side of the games service: it notes each call and answers from a table.
class FakeGamesService : public ExtensionContext {
public:
    FakeGamesService() { install(cadenzo::GooglePlayService::EXTENSION_ID, this); }

    Value call(std::string_view function, const Value::Array& arguments) override {
        if (isBroken) {
            throw Error("Refused.");
        }
        if (!function.starts_with("is")) {
            calls.push_back(std::string(function) + toJson(arguments));
            lastArguments = arguments;
        }
        return answers[std::string(function)];
    }
    /// Sends a status, and runs the frame that delivers it.
    void report(const std::string& code) {
        sendStatus(code);
        advanceFrames();
    }

    Value::Map answers{{"isSupported", true}};
    /// Every call but the questions, such as `submitScore["board",5]`.
    std::vector<std::string> calls;
    Value::Array lastArguments;
    bool isBroken = false;
};

} // namespace support
