/*
 * Keeps recycled items in one map of lists: recycleItem appends to the list of the item's key, and
 * reuseItem takes the last one back and resets it on request. The isStacking flag holds back reuse
 * before init and after destroy.
 */
#include "vantor/game/cycle/pool/RecycleUtils.h"

#include <map>

namespace vantor {
namespace {

auto& pools() {
    static std::map<std::string, RecycleUtils::Pool, std::less<>> byKey;
    return byKey;
}

} // namespace

void RecycleUtils::init() {
    isStacking = false;
}

void RecycleUtils::destroy(bool validateDispose) {
    isStacking = true;
    // The map is emptied before the walk, so an item that is recycled during its destruction lands
    // in a new pool, not in the one being walked.
    for (const auto& [key, pool] : std::exchange(pools(), {})) {
        for (IRecycle* item : pool) {
            item->destroy(validateDispose);
        }
    }
}

RecycleUtils::Pool& RecycleUtils::getPool(std::string_view key) {
    const auto found = pools().find(key);
    return found != pools().end() ? found->second : pools()[std::string(key)];
}

int RecycleUtils::recycleItem(IRecycle* item) {
    if (!item->canRecycle()) {
        return -1;
    }
    Pool& pool = getPool(item->recycleKey());
    pool.emplace_back(item);
    return static_cast<int>(pool.size());
}

Ref<IRecycle> RecycleUtils::reuseItem(std::string_view key, bool autoReset, std::string_view resetType) {
    if (isStacking || getPool(key).empty()) {
        return nullptr;
    }
    Pool& pool = getPool(key);
    Ref<IRecycle> item = pool.back();
    pool.pop_back();
    if (autoReset) {
        item->reset(resetType);
    }
    return item;
}

} // namespace vantor
