/*
 * Works through a list of loaders in slices. The index of the current loader survives between
 * calls of apply, so each slice resumes where the last one stopped, and the progress is that index
 * over the number of entries.
 */
#include "vantor/game/func/GroupFuncLoader.h"

namespace vantor {

GroupFuncLoader::GroupFuncLoader(FuncLoaders loaders) : _loaders(std::move(loaders)) {
    shareTimeLimit();
}

void GroupFuncLoader::addFuncLoader(IFuncLoader* loader) {
    loader->setTimeLimit(timeLimit());
    _loaders.emplace_back(loader);
}

void GroupFuncLoader::addFuncObject(std::string debugMsg, const IFuncObject* object) {
    addFuncLoader(object->getLoader(std::move(debugMsg)));
}

void GroupFuncLoader::addFuncs(const std::string& debugMsg, const std::vector<Ref<IFuncObject>>& objects) {
    for (const auto& object : objects) {
        if (auto* loader = as<IFuncLoader>(object)) {
            _loaders.emplace_back(loader);
        } else {
            // Only the first object carries the message; those after it show dots.
            addFuncObject(&object == &objects.front() ? debugMsg : "...", object);
        }
    }
}

void GroupFuncLoader::setTimeLimit(double seconds) {
    if (seconds != timeLimit()) {
        FuncLoader::setTimeLimit(seconds);
        shareTimeLimit();
    }
}

void GroupFuncLoader::shareTimeLimit() {
    const double limit = FuncLoader::timeLimit();
    for (IFuncLoader* loader : _loaders) {
        loader->setTimeLimit(limit);
    }
}

double GroupFuncLoader::apply(double duration) {
    if (_loaders.empty()) {
        return 0;
    }
    const double limit = timeLimit();
    // The duration is a running total that each loader adds to. With a limit of 0.005 and loaders
    // of 0.003 each, the second one still starts at 0.003 and ends the slice at 0.006.
    while (_index < _loaders.size() && duration < limit) {
        IFuncLoader* loader = _loaders[_index];
        if (loader == BREAK()) {
            // The index passes the marker before the break, or the next slice would stop at it
            // again.
            ++_index;
            if (limit != NO_TIME_LIMIT) {
                break;
            }
            continue;
        }
        duration = loader->apply(duration);
        // The index stays, so the next slice applies the same loader again.
        if (!loader->isCompleted()) {
            break;
        }
        ++_index;
    }
    _progress = defaultProgressFunc();
    return duration;
}

bool GroupFuncLoader::destroy(bool validateDispose) {
    for (IFuncLoader* loader : std::exchange(_loaders, {})) {
        // The marker is shared by all groups and must outlive this one.
        if (loader != BREAK()) {
            loader->destroy(validateDispose);
        }
    }
    return FuncLoader::destroy(validateDispose);
}

double GroupFuncLoader::defaultProgressFunc() const {
    return _loaders.empty() ? 1 : static_cast<double>(_index) / static_cast<double>(_loaders.size());
}

} // namespace vantor
