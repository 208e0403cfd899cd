#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/renderers/SimpleListItemRenderer.h"

namespace cadenzo {

/// Draws a song's row: its rank on the left, and its title over a separator and the line of artist and album.
class SongListItemRenderer : public SimpleListItemRenderer {
public:
    static constexpr double ROW_HEIGHT = 55;

    explicit SongListItemRenderer(DisplayObject* separator = nullptr, bool hasBubbleTrigger = false);

    Image* songIcon() const { return _songIcon; }
    DisplayObject* separator() const { return _separator; }
    /// The title's text.
    static Ref<TextRenderer> lblFactory();

protected:
    void commitData() override;
    void layout() override;

private:
    Ref<Image> _songIcon;
    Ref<DisplayObject> _separator;
};

} // namespace cadenzo
