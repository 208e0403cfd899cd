/*
 * Fills the screen while a song is being analysed and then offers to start or go back. The
 * constructor lays out all parts at once, with both buttons hidden, and schedules the loading
 * music. showChoice ends the wait: it reveals the buttons and replaces the music with a closing
 * sound. _startLoop, the pending music call, ties the two together and is removed in showChoice as
 * well as in dispose.
 */
#include "cadenzo/game/AnalysisPanel.h"

#include "cadenzo/data/Pictures.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/game/BaseGameMode.h"
#include "cadenzo/desk/theme/Look.h"
#include "cadenzo/sound/MainSoundManager.h"
#include "platform/display/Engine.h"
#include "vantor/constants/Border.h"
#include "vantor/data/lists/ResponseData.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/display/layout/GUIDesigner.h"

namespace cadenzo {

namespace {

constexpr double LOOP_DELAY = 2;

std::string _LOCALE_MESSAGE_ANALYSE() {
    return paragraphs(
        {"Analyse a song may take a minute.", "Song analysis will be skipped next time you play this song."});
}

} // namespace

AnalysisPanel::AnalysisPanel(const std::string& songTitle, const BaseGameMode* gameMode, std::function<void()> onReady,
                             std::function<void()> onBack)
    : _designer(GUIDesigner::createScreenGUI(24, 20, 24, 20)) {
    // The names are the keys by which getRect, align and addText find an area, so they have to
    // agree with the calls below. The rows with a height add up to 498.
    _designer->buildStructure({
        {60, {{"banner"}}},
        {},
        {22, {{"song"}}},
        {50, {{"title"}}},
        {24, {{"difficulty"}}},
        {24, {{"intensity"}}},
        {},
        {180, {{"cartoon"}}},
        {},
        {90, {{"message"}}},
        {},
        {48, {{"back"}, {LayoutCell::SPACE, 16}, {"ready"}}},
    });

    // Added before the text for the same area, so that the text lies on top.
    addChild(_designer->getRect({"banner"}, {}, createBanner()));
    addText("banner", GUIUtil::_LOCALE_MESSAGE_PROCESSING(), "FONT_TITLE");
    addText("song", Translation::_LOCALE_WORD_SONG() + ":", FontsManager::NORMAL_TEXT_FORMAT);
    addText("title", songTitle, FontsManager::TITLE_TEXT_FORMAT);
    addText("difficulty", Translation::_LOCALE_LABEL_DIFFICULTY() + ": " + gameMode->difficultyLevel(),
            FontsManager::NORMAL_TEXT_FORMAT);
    addText("intensity", gameMode->getIntenseSettingStr(), FontsManager::NORMAL_TEXT_FORMAT);
    addChild(_designer->align({"cartoon"}, createIcon("loadingCartton", 1), Border::MIDDLE_CENTER));
    addText("message", _LOCALE_MESSAGE_ANALYSE(), FontsManager::NORMAL_TEXT_FORMAT);

    _btnBack = GUIUtil::createGUIButton(nullptr, GUIUtil::_LOCALE_LABEL_BACK(), ResponseData::LEFT_RESPONSE_STYLE,
                                        std::move(onBack));
    _btnReady = GUIUtil::createGUIButton(nullptr, GUIUtil::_LOCALE_LABEL_READY() + "!", {}, std::move(onReady));
    addChild(_designer->getRect({"back"}, {}, _btnBack));
    addChild(_designer->getRect({"ready"}, {}, _btnReady));
    _btnBack->setVisible(false);
    _btnReady->setVisible(false);

    MainSoundManager::stopBGM();
    // A short analysis stays without music: if showChoice comes at 1.5, the call is removed
    // unheard; if it comes at 5, the music has run since 2 and is stopped there.
    _startLoop = mainJuggler()->delayCall(this, LOOP_DELAY, MainSoundManager::playLoadingBGM);
}

void AnalysisPanel::addText(const char* area, const std::string& text, const char* style) {
    const Ref<TextRenderer> renderer = GUIUtil::createGUIRenderer(verbatim(text), style);
    const Size room = _designer->getSize({area});
    renderer->setWidth(room.width);
    renderer->setWordWrap(true);
    renderer->validate();
    // A title that wraps to a height of 70 in its row of 50 falls back to one line, cut off at the
    // width; a text with line breaks of its own keeps wrapping.
    if (renderer->height() > room.height) {
        // Only a song's title can be that long.
        renderer->setWordWrap(text.find('\n') != std::string::npos);
        renderer->setTruncateToFit(true);
        renderer->validate();
    }
    addChild(_designer->align({area}, renderer, Border::MIDDLE_CENTER));
}

void AnalysisPanel::showChoice() {
    _btnBack->setVisible(true);
    _btnReady->setVisible(true);
    mainJuggler()->remove(_startLoop);
    MainSoundManager::playSFX(MainSoundManager::SFX_ANALYSIS_COMPLETE);
    MainSoundManager::stopBGM();
}

void AnalysisPanel::dispose() {
    // A panel closed during the wait would otherwise start the loading music after it is gone.
    mainJuggler()->remove(_startLoop);
    Sprite::dispose();
}

} // namespace cadenzo
