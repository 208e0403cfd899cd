/*
 * Lays out one song's details and refills them whenever another row is chosen. The constructor
 * divides the view into named areas, fills them with renderers and captions, and binds the
 * accuracy rows and the combo caption to a StatProxy. From then on showDetails loads the row's
 * record into that proxy and sets the cover, title, duration and difficulty directly.
 */
#include "cadenzo/desk/components/SongDetailView.h"

#include "cadenzo/data/Translation.h"
#include "cadenzo/data/game/DifficultyCode.h"
#include "cadenzo/data/proxy/StatProxy.h"
#include "cadenzo/desk/components/AccuracyRows.h"
#include "cadenzo/desk/components/SongListItem.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "platform/display/Engine.h"
#include "vantor/game/binders/TextBinder.h"

namespace cadenzo {

namespace {

// 245 seconds give "04:05". Minutes wrap at 100 to stay two digits wide, so 6000 seconds give
// "00:00".
std::string durationText(double seconds) {
    return fmt::format("{:02}:{:02}", toInt32(seconds / 60) % 100, toInt32(std::fmod(seconds, 60)));
}

} // namespace

SongDetailView::SongDetailView(Texture* defaultTexture, double height, double rowHeight, double margin, double gap)
    : BaseView(height, margin), _defaultTexture(defaultTexture), _statProxy(make<StatProxy>()),
      _title(GUIUtil::createGUIRendererWithFormat(false, " ")) {
    const double coverSize = NUM_ACCURACY_ROWS * rowHeight;
    const LayoutCell spacer{LayoutCell::SPACE, gap};
    const LayoutCell info{"info", 80};
    // The cover is a square as tall as the accuracy rows together, which lets both share the
    // bottom row. The info width is repeated in the upper rows to keep the right-hand column
    // aligned.
    _designer->buildStructure(
        {{rowHeight + 4, {{"title"}, {"duration", info.width}}},
         {gap, {{"rule"}, {"durationFoot", info.width}}},
         {coverSize, {{"cover", coverSize}, spacer, {"labels", 60}, spacer, {"bars", 75}, {LayoutCell::SPACE}, info}}});
    // Splits the info cell, so it has to follow the call that creates that cell.
    _designer->buildStructure({{3 * rowHeight, {{"difficulty"}}}, {NaN, {{"combo"}}}}, {"info"});

    _title->setTruncateToFit(true);
    addText(_title, {"title"});
    // The padding above and below leaves a line one unit thick: a gap of 9 loses 4 on either side.
    fill(createPatch(0xFFFFFF), {"rule"}, {0, (gap - 1) / 2, gap, (gap - 1) / 2});
    fill(_coverArt, {"cover"});
    fill(createPatch(0xFFFFFF, 0.2), {"labels", "bars"}, {0, -2, 0, -2});
    addAccuracyRows(this, *_statProxy, _designer->getRect({"labels"}), _designer->getRect({"bars"}));

    _duration = addFact({"duration", "durationFoot"}, "icons/counter", FontsManager::NORMAL_TEXT_FORMAT_RIGHT);
    _difficulty = addFact({"difficulty"}, "icons/skull", FontsManager::DEFAULT_DESCRIPTIVE_TEXT_RIGHT_FORMAT);
    TextBinder::createButtonBinder(_statProxy->proCombo,
                                   addFact({"combo"}, "icons/combo", FontsManager::NORMAL_TEXT_FORMAT_RIGHT));

    // The proxy is on the juggler only while the view is on the stage, so a hidden view costs no
    // updates.
    addEventListener(Event::ADDED_TO_STAGE, this, [this] { mainJuggler()->add(_statProxy); });
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { mainJuggler()->remove(_statProxy); });
    // Comes last because it writes to the title, cover and captions created above.
    showDetails();
}

void SongDetailView::showDetails(Texture* coverArt, SongListItem* item) {
    // First, as it also brings the row's record up to date.
    _statProxy->fromSaveData(item ? item->getSlotData() : nullptr);
    _coverArt->setTexture(coverArt ? coverArt : _defaultTexture.get());
    _title->setText(item ? item->title() : "< " + Translation::_LOCALE_WORD_SELECT_A_SONG() + " >");
    _duration->setLabel(item ? durationText(item->duration()) : "--:--");
    _difficulty->setLabel(DifficultyCode::getDifficultyLevel(item ? item->actualDifficulty() : 0));
}

// The caption starts as a blank, which showDetails or, for the combo, the binder replaces.
Ref<Button> SongDetailView::addFact(const AreaNames& names, const char* picture, const char* format) {
    auto caption = createCaption(createIcon(picture, 0.45), " ", format);
    fill(caption, names);
    return caption;
}

} // namespace cadenzo
