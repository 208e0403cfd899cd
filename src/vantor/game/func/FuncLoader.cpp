/*
 * Gives a single call the interface of a loading step: apply runs and times it through FuncObject,
 * then sets the progress to 1.
 */
#include "vantor/game/func/FuncLoader.h"

#include "platform/core/Runtime.h"

namespace vantor {

FuncLoader* FuncLoader::BREAK() {
    // One shared instance, which groups recognise by its address.
    static const Ref<FuncLoader> marker = make<FuncLoader>();
    return marker;
}

double FuncLoader::DEFAULT_TIME_LIMIT() {
    // At 60 frames a second this is 0.3 / 60 = 0.005 seconds.
    return 0.3 / Runtime::current().frameRate();
}

FuncLoader::FuncLoader(std::string debugMsg, Func func)
    : FuncObject(std::move(func)), progressFunc([this] { return defaultProgressFunc(); }),
      _debugMsg(std::move(debugMsg)) {}

double FuncLoader::progress() const {
    return progressFunc ? progressFunc() : 1;
}

double FuncLoader::timeLimit() const {
    // NaN means that no limit was set; the default is worked out at the first read and then kept.
    if (std::isnan(_timeLimit)) {
        _timeLimit = DEFAULT_TIME_LIMIT();
    }
    return _timeLimit;
}

double FuncLoader::apply(double duration) {
    if (isDebugMode && !_debugMsg.empty()) {
        trace("[Vantor] Script Loading... {} ...", _debugMsg);
    }
    duration = FuncObject::apply(duration);
    _progress = 1;
    return duration;
}

bool FuncLoader::destroy(bool validateDispose) {
    progressFunc = nullptr;
    return FuncObject::destroy(validateDispose);
}

} // namespace vantor
