/*
 * Arranges a song's row around a separator at a fixed height. The constructor scales the rank
 * picture to the row and reserves room for it on the left; commitData swaps the picture when the
 * row gets new data. layout lets the base class do its work first and then places the title above
 * the separator and the description below it, so the positions set here have the last word.
 */
#include "cadenzo/desk/components/SongListItemRenderer.h"

#include "cadenzo/FrameResource.h"
#include "cadenzo/data/game/Rank.h"
#include "cadenzo/desk/components/SongListItem.h"
#include "vantor/display/GUIUtil.h"

namespace cadenzo {

namespace {

constexpr double MARGIN = 10;
constexpr double SEPARATOR_Y = 30;
/// Between the title's bottom and the separator.
constexpr double TITLE_GAP = 5;
/// Between the separator's middle and the description.
constexpr double TEXT_GAP = 3;

// The table is indexed by rank, so its order must follow the rank numbers. An entry left out would
// still compile, shifting the later pictures and leaving a null at the end. A rank outside the
// table shows the unknown picture.
Texture* rankTexture(int32_t rank) {
    const FrameResource& pictures = FrameResource::instance();
    const std::array<Texture*, RANK_SSS + 1> byRank = {
        pictures.rankTexture_texture_rank_unsupport, pictures.rankTexture_texture_rank_unknown,
        pictures.rankTexture_texture_rank_f,         pictures.rankTexture_texture_rank_d,
        pictures.rankTexture_texture_rank_c,         pictures.rankTexture_texture_rank_b,
        pictures.rankTexture_texture_rank_a,         pictures.rankTexture_texture_rank_s,
        pictures.rankTexture_texture_rank_ss,        pictures.rankTexture_texture_rank_sss,
    };
    return byRank[rank >= 0 && rank <= RANK_SSS ? rank : RANK_UNKNOWN];
}

} // namespace

SongListItemRenderer::SongListItemRenderer(DisplayObject* separator, bool hasBubbleTrigger)
    : SimpleListItemRenderer(hasBubbleTrigger), _songIcon(GUIUtil::createImage(rankTexture(RANK_UNKNOWN), false)),
      _separator(separator) {
    // Fits the picture to the row's height: one 110 high is scaled by 0.5.
    _songIcon->setScale(ROW_HEIGHT / _songIcon->height());
    setHeight(ROW_HEIGHT);
    setHorizontalAlign(HorizontalAlign::Left);
    setVerticalAlign(VerticalAlign::Bottom);
    setPadding(MARGIN);
    // Has to follow the scaling, since it uses the icon's width as shown.
    setPaddingLeft(_songIcon->width() + 3);
    setAccessarySize(NaN, NaN, KEEP_ACCESSORY_PLACE, true);
    setLabelFactory(&SongListItemRenderer::lblFactory);
    setTruncateLabel(true);
}

Ref<TextRenderer> SongListItemRenderer::lblFactory() {
    return GUIUtil::createGUIRenderer({}, SongListItem::FONT_SONG_NAME_LEFT);
}

void SongListItemRenderer::commitData() {
    SimpleListItemRenderer::commitData();
    // Data that is null or of another type leaves the icon as it was.
    if (const auto* song = as<SongListItem>(data())) {
        _songIcon->setTexture(rankTexture(song->rank()));
    }
}

void SongListItemRenderer::layout() {
    const Rectangle texts = contentArea();
    auto* description = as<TextRenderer>(accessory());
    if (description) {
        // Set before the base layout, so that the base class already meets the description at its
        // final width.
        description->setWidth(texts.width);
    }
    SimpleListItemRenderer::layout();

    // The separator stays put, so that rows line up whichever font their script needs.
    const double separatorTop = SEPARATOR_Y - (_separator ? _separator->height() / 2 : 0);
    if (TextRenderer* title = labelTextRenderer()) {
        // Measured up from the separator by the title's own height, so a taller font grows
        // upwards. With a separator 2 high its top is at 29, and a title 20 high starts at 29 - 5
        // - 20 = 4.
        title->setPosition(texts.x, separatorTop - TITLE_GAP - title->height());
    }
    if (description) {
        description->setPosition(texts.x, SEPARATOR_Y + TEXT_GAP);
    }
    if (_separator) {
        _separator->setPosition(texts.x, separatorTop);
        _separator->setWidth(texts.width);
        addChild(_separator);
    }
    addChild(_songIcon);
}

} // namespace cadenzo
