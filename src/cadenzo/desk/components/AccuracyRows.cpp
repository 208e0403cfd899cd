/*
 * Lays out a caption and a bar for each kind of result, centred on the same line. ROWS pairs each
 * caption with the StatProxy method that makes its bar. addAccuracyRows() walks it from the top,
 * and addCentred() places both controls.
 */
#include "cadenzo/desk/components/AccuracyRows.h"

#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/StatProxy.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/components/HorizontalBar.h"
#include "vantor/display/fonts/FontsManager.h"

namespace cadenzo {

namespace {

// A missing row would leave a null method that the loop still calls.
constexpr std::pair<SharedText, decltype(&StatProxy::createPerfectBar)> ROWS[NUM_ACCURACY_ROWS] = {
    {Translation::_LOCALE_LABEL_PERFECT, &StatProxy::createPerfectBar},
    {Translation::_LOCALE_LABEL_NICE, &StatProxy::createNiceBar},
    {Translation::_LOCALE_LABEL_OK2, &StatProxy::createOKBar},
    {Translation::_LOCALE_LABEL_MISS, &StatProxy::createMissBar},
    {Translation::_LOCALE_LABEL_MISTAKE, &StatProxy::createMistakeBar},
};

void addCentred(DisplayObjectContainer* container, Control* control, Point centre) {
    container->addChild(control);
    // The size read below is known only after this.
    control->validate();
    control->setPosition(centre.x - control->width() / 2, centre.y - control->height() / 2);
}

} // namespace

void addAccuracyRows(DisplayObjectContainer* container, StatProxy& stats, const Rectangle& captions,
                     const Rectangle& bars) {
    // The rows share out the height of `bars`; `captions` gives only a width and a centre across.
    // Bars 100 high from y 10 give middles at 20, 40, 60, 80 and 100.
    const double rowHeight = bars.height / NUM_ACCURACY_ROWS;
    double middle = bars.y + rowHeight / 2;
    for (const auto& [word, createBar] : ROWS) {
        const auto caption = GUIUtil::createGUIRenderer(word(), FontsManager::DEFAULT_DESCRIPTIVE_TEXT_RIGHT_FORMAT);
        caption->setWidth(captions.width);
        addCentred(container, caption, {captions.center().x, middle});
        addCentred(container, (stats.*createBar)(bars.width, rowHeight, -1), {bars.center().x, middle});
        middle += rowHeight;
    }
}

} // namespace cadenzo
