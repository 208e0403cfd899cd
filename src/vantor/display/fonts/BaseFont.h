#pragma once

#include "platform/text/TextFormat.h"
#include "vantor/Prelude.h"

#include <optional>

namespace vantor {

/// A font with two faces: a device font for any script and, optionally, a bitmap font.
class BaseFont : public virtual Object {
public:
    /// Without a description, `fontName` is looked up among the bundled fonts.
    BaseFont(std::string key, const std::string& fontName, BitmapFont* font = nullptr,
             const std::optional<FontDescription>& fontDescription = {});

    const std::string& key() const { return _key; }
    bool hasBitmapFont() const { return _bitmapFont != nullptr; }
    /// Throws when there is none.
    BitmapFont* bitmapFont() const;
    const FontDescription& fontDescription() const { return _fontDescription; }

private:
    std::string _key;
    Ref<BitmapFont> _bitmapFont;
    FontDescription _fontDescription;
};

} // namespace vantor
