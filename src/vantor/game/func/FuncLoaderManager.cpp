/*
 * Spreads a group of loaders over frames: apply only adds runSlice as a frame listener, and
 * runSlice applies the group until it is complete, then calls destroy, which removes the listener.
 */
#include "vantor/game/func/FuncLoaderManager.h"

#include "platform/core/Runtime.h"

namespace vantor {

FuncLoaderManager::FuncLoaderManager(FuncLoaders loaders, double timeLimit) : GroupFuncLoader(std::move(loaders)) {
    if (!std::isnan(timeLimit)) {
        GroupFuncLoader::setTimeLimit(timeLimit);
    }
}

double FuncLoaderManager::apply(double duration) {
    Runtime::current().addEventListener(Event::ENTER_FRAME, this, &FuncLoaderManager::runSlice);
    return duration;
}

bool FuncLoaderManager::destroy(bool validateDispose) {
    Runtime::current().removeEventListeners(Event::ENTER_FRAME, this);
    return GroupFuncLoader::destroy(validateDispose);
}

void FuncLoaderManager::runSlice() {
    // Starting from 0 gives each frame the full time limit.
    _duration = GroupFuncLoader::apply(0);
    if (isCompleted()) {
        destroy();
    }
}

} // namespace vantor
