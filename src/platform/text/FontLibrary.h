#pragma once

#include "platform/text/TextFormat.h"

#include <map>
#include <memory>

using PangoContext = struct _PangoContext;
using PangoFontDescription = struct _PangoFontDescription;

namespace platform {

/// The bundled fonts under the game's names for them, with the system's fonts behind them for other scripts.
class FontLibrary {
public:
    using Description = std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)>;

    static FontLibrary& current();

    /// Measures without hinting, so that a layout holds at any scale.
    PangoContext* context() const { return _context; }
    Description describe(const TextFormat& format) const;

private:
    struct Face {
        std::string family;
        int weight = 400;
    };

    FontLibrary();

    std::map<std::string, Face, std::less<>> _faces;
    std::string _fallbackFamilies;
    PangoContext* _context;
};

} // namespace platform
