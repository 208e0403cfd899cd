#pragma once

#include "vantor/game/func/GroupFuncLoader.h"

namespace vantor {

/// Runs a group of loaders, one slice in each frame, and destroys itself when all of them are complete.
class FuncLoaderManager : public GroupFuncLoader {
public:
    explicit FuncLoaderManager(FuncLoaders loaders = {}, double timeLimit = NaN);

    /// Starts the manager; its first slice comes with the next frame.
    double apply(double duration = 0) override;
    bool destroy(bool validateDispose = false) override;

    /// The seconds that the latest slice took.
    double duration() const { return _duration; }

private:
    void runSlice();

    double _duration = 0;
};

} // namespace vantor
