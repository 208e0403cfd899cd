#include "vantor/display/responseBoxes/ScoreSubmissionBox.h"

#include "vantor/display/InterfaceTexts.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

Ref<ItemRenderer> ScoreRow::createRenderer() {
    auto renderer = make<DefaultListItemRenderer>();
    renderer->styleNameList().add(DefaultTheme::TRANSPARENT_SKIN);
    renderer->labelFunction = [](Object* item) {
        const auto& row = dynamic_cast<const ScoreRow&>(*item);
        return row.rank == 0 ? row.name : fmt::format("{}. {}", row.rank, row.name);
    };
    renderer->accessoryLabelFunction = [](Object* item) { return dynamic_cast<const ScoreRow&>(*item).score; };
    return renderer;
}

ScoreSubmissionBox::ScoreSubmissionBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title,
                                       ListCollection* scoreData, const UiText& defaultMessage,
                                       const UiText& confirmButtonLabel, const UiText& cancelButtonLabel)
    : InputBox(prototype, designer, title, defaultMessage.orElse(InterfaceTexts::_LOCALE_PROMPT_NAME()),
               confirmButtonLabel, cancelButtonLabel) {
    _list->setDataProvider(scoreData);
    _list->setItemRendererFactory(ScoreRow::createRenderer);
}

void ScoreSubmissionBox::templateInitializeHandler() {
    splitContent(4);
    addChildWithResize(_list, {"CONTENT_0", "CONTENT_2"});
    addChildWithResize(textInput(), {"CONTENT_3"});
}

} // namespace vantor
