#pragma once

#include "vantor/game/cycle/ICycle.h"

#include <vector>

namespace vantor {

/// Things that are destroyed together, in the order of the list.
class BatchDestroy : public virtual IDestroy {
public:
    IDestroy* addChild(IDestroy* item);
    IDestroy* removeChild(IDestroy* item);
    bool destroy(bool validateDispose = false) override;
    bool isDestroy() const { return _isDestroy; }

private:
    bool _isDestroy = false;
    std::vector<Ref<IDestroy>> _children;
};

} // namespace vantor
