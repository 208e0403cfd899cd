/*
 * Offers a short menu of ways to support the game. The constructor creates the rows with their
 * actions, and templateInitializeHandler() later lays them out in equal parts of the content area.
 * Rating, sharing and promotion are handed on to their managers, which are looked up at the press
 * and not when the dialog is built.
 */
#include "cadenzo/desk/responseBoxes/HelpUsResponseBox.h"

#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "vantor/display/social/PromoteManager.h"
#include "vantor/display/social/SocialManager.h"

namespace cadenzo {

namespace {

Ref<Button> createRow(const char* picture, const std::string& label, const TriggerFunc& action) {
    return createMenuRow(createIcon(picture, 0.6), label, 25, action);
}

} // namespace

HelpUsResponseBox::HelpUsResponseBox(DefaultTemplate* prototype, GUIDesigner* designer, const UiText& title)
    : BaseResponseBox(prototype, designer ? designer : GUIDesigner::createCenterGUI(280, 280).get()) {
    getTemplate()->setTitle(title.orElse(GUIUtil::_LOCALE_LABEL_NEED_YOUR_SUPPORT()));
    getTemplate()->setResponseArea({leftResponse(GUIUtil::_LOCALE_LABEL_BACK())});

    const auto shareRow = [](const char* picture, const std::string& network) {
        // The network name is captured by value, because the press comes long after this call has
        // returned.
        return createRow(picture, GUIUtil::_LOCALE_TITLE_SHARE_TO() + " " + network, [network] { shareGame(network); });
    };
    btnRating =
        createRow("3 stars", GUIUtil::_LOCALE_LABEL_RATE_US(), [] { SocialManager::CURRENT_MANAGER()->rateHandler(); });
    btnFacebook = shareRow("facebook", ShareBox::FACEBOOK);
    btnTwitter = shareRow("twitter", ShareBox::TWITTER);
    btnMoreGame = createRow("game pad", GUIUtil::_LOCALE_LABEL_MORE_OUR_GAMES(),
                            [](Event& event) { PromoteManager::CurrentManager()->openPromoteHandler(event); });
}

void HelpUsResponseBox::templateInitializeHandler() {
    const Ref<Button> rows[] = {btnRating, btnFacebook, btnTwitter, btnMoreGame};
    // The number of parts is taken from the array, so a row added there gets its place, in array
    // order.
    designer()->splitVertical("row", std::size(rows), NaN, 2, {Highlight::CONTENT});
    for (size_t index = 0; const auto& row : rows) {
        addChildWithResize(row, {GUIDesigner::partName("row", index++)});
    }
}

} // namespace cadenzo
