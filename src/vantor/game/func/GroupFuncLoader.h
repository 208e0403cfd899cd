#pragma once

#include "vantor/game/func/FuncLoader.h"

#include <vector>

namespace vantor {

using FuncLoaders = std::vector<Ref<IFuncLoader>>;

/// Runs its loaders in order. Each `apply` is one slice, which ends at the time limit, at `FuncLoader::BREAK()` or at
/// a loader that is not complete yet.
class GroupFuncLoader : public FuncLoader {
public:
    /// With this time limit, break markers are skipped too.
    static constexpr double NO_TIME_LIMIT = std::numeric_limits<double>::max();

    explicit GroupFuncLoader(FuncLoaders loaders = {});

    void addFuncLoader(IFuncLoader* loader);
    void addFuncObject(std::string debugMsg, const IFuncObject* object);
    void addFuncs(const std::string& debugMsg, const std::vector<Ref<IFuncObject>>& objects);

    /// The entries take the limit too.
    void setTimeLimit(double seconds) override;
    double apply(double duration = 0) override;
    bool destroy(bool validateDispose = false) override;

protected:
    /// The share of the entries that are done; 1 without entries.
    double defaultProgressFunc() const override;

private:
    void shareTimeLimit();

    FuncLoaders _loaders;
    std::size_t _index = 0;
};

} // namespace vantor
