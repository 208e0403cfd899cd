#pragma once

namespace cadenzo {

/// The face of every language but English. The files are bundled assets.
struct FontCenturyGothic {
    static constexpr auto ATLAS_FONT_NAME = "GOTHICB";
    static constexpr auto FONT_NAME = "GOTHICB";
    static constexpr auto ATLAS_FONT_XML = "ui/GOTHICB.xml";
    static constexpr auto FONT_TTF_CLASS = "fonts/Quicksand-Bold.ttf";
};

/// The face of English texts, which are drawn from its glyphs in the atlas.
struct FontSquare {
    static constexpr auto ATLAS_FONT_NAME = "SQUAREFONT";
    static constexpr auto FONT_NAME = "Square";
    static constexpr auto ATLAS_FONT_XML = "ui/SQUAREFONT.xml";
    static constexpr auto FONT_TTF_CLASS = "fonts/Play-Bold.ttf";
};

} // namespace cadenzo
