#pragma once

#include "vantor/game/cycle/ICycle.h"

#include <vector>

namespace vantor {

/// The shared pools of recyclable cycles, one for each recycle key.
class RecycleUtils {
public:
    using Pool = std::vector<Ref<IRecycle>>;

    /// While true the pools take items in but hand none out.
    static inline bool isStacking = true;

    /// Opens the pools.
    static void init();
    /// Closes the pools and destroys what is in them.
    static void destroy(bool validateDispose = false);

    static Pool& getPool(std::string_view key);
    /// Answers the new size of the item's pool, or -1 for an item that may not be recycled.
    static int recycleItem(IRecycle* item);
    /// The item pooled last under `key`, if any.
    static Ref<IRecycle> reuseItem(std::string_view key, bool autoReset = true, std::string_view resetType = {});
};

} // namespace vantor
