/*
 * Empties the theme's own set first, then clears each provider.
 */
#include "platform/ui/Theme.h"

namespace platform {

void Theme::dispose() {
    for (StyleProvider* provider : std::exchange(_providers, {})) {
        provider->clear();
    }
}

} // namespace platform
