/*
 * Puts a score table above the name field of an input dialog, leaving focus, confirmation and the
 * stored message to the base class and replacing only its layout.
 */
#include "vantor/display/responseBoxes/ScoreSubmissionBox.h"

#include "vantor/display/InterfaceTexts.h"
#include "vantor/services/gameCenter/LocalGameCenterManager.h"

namespace vantor {

ScoreSubmissionBox::ScoreSubmissionBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                                       ListCollection* scoreData, const UiText& defaultMessage,
                                       const UiText& confirmButtonLabel, const UiText& cancelButtonLabel)
    : InputBox(prototype, designer, title, defaultMessage.orElse(InterfaceTexts::_LOCALE_PROMPT_NAME()),
               confirmButtonLabel, cancelButtonLabel) {
    _list->setDataProvider(scoreData);
    _list->setItemRendererFactory(LocalGameCenterManager::defaultLeaderboardItemRendererFactory);
}

void ScoreSubmissionBox::templateInitializeHandler() {
    splitContent(4);
    // Of four equal rows, the first and third bound the table and the fourth holds the field. The
    // base layout is not called, since it would place the field a second time.
    addChildWithResize(_list, {"CONTENT_0", "CONTENT_2"});
    addChildWithResize(textInput(), {"CONTENT_3"});
}

} // namespace vantor
