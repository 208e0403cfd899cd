/*
 * Builds the picture table on first use and looks up each picture through the manager, which must
 * be set.
 */
#include "cadenzo/FrameResource.h"

namespace cadenzo {

const FrameResource& FrameResource::instance() {
    static const FrameResource table;
    return table;
}

Texture* FrameResource::find(const char* name) {
    if (!manager) {
        throw Error("The atlas must be loaded before its pictures are used.");
    }
    return manager->getTexture(name);
}

} // namespace cadenzo
