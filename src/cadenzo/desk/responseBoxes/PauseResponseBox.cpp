/*
 * Shows the pause menu, with three rows for settings, more games and feedback above the Exit and
 * Continue responses. The rows call plain functions that know nothing of the paused play. The two
 * responses go through the handlers, which let the base class act first and then tell the script
 * to exit or resume. An advert is requested each time the menu reaches the stage.
 */
#include "cadenzo/desk/responseBoxes/PauseResponseBox.h"

#include "cadenzo/data/Constants.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "cadenzo/desk/responseBoxes/OptionResponseBox.h"
#include "platform/display/Engine.h"
#include "vantor/display/social/PromoteManager.h"
#include "vantor/display/social/SocialParts.h"
#include "vantor/game/script/Script.h"
#include "vantor/services/ad/AdNetworkManager.h"

namespace cadenzo {

namespace {

constexpr int NUM_ROWS = 3;

Ref<GUIDesigner> defaultDesigner() {
    // Leaves 10 units of the stage's width free, up to a width of 330: a stage 320 wide gives 310,
    // and one 480 wide gives 330.
    return GUIDesigner::createCenterGUI(std::min(mainStage()->stageWidth() - 10.0, 330.0), 310);
}

void showSettings() {
    OptionResponseBox::CurrentBox()->show();
}

void showMoreGames() {
    if (!Constants::isWeb) {
        PromoteManager::CurrentManager()->openRandomPageHandler();
        return;
    }
    std::string site = Constants::SITE_LINK();
    // The path below starts with a slash of its own, so one at the end of the link would be
    // doubled.
    if (site.ends_with('/')) {
        site.pop_back();
    }
    openPageOrAlert(site + "/portfolio/games/");
}

void requestAdvert() {
    // Without an advert manager the menu opens just the same, with no request made.
    if (AdNetworkManager::hasManager()) {
        AdNetworkManager::CURRENT_MANAGER()->requestAdType(AdNetworkManager::STATUS_GAME_PAUSE);
    }
}

} // namespace

PauseResponseBox::PauseResponseBox(Script* script, DefaultTemplate* prototype, GUIDesigner* designer)
    : BaseResponseBox(prototype, designer ? designer : defaultDesigner().get()), _script(script) {
    const auto response = [](const std::string& label, const TriggerFunc& action) {
        return DefaultTemplate::getResponseData(nullptr, label, DefaultTheme::PRIMARY_SKIN, action);
    };
    getTemplate()->setTitle(GUIUtil::_LOCALE_WORD_GAME_PAUSED())->setContentResize({20, 20, 20, 20});
    getTemplate()->setResponseArea(
        {response(GUIUtil::_LOCALE_WORD_EXIT(), [this] { leftButtonTriggerHandler(); }),
         response(GUIUtil::_LOCALE_WORD_CONTINUE(), [this] { rightButtonTriggerHandler(); })},
        40, 130);

    current = this;
    addEventListener(Event::ADDED_TO_STAGE, this, [] { requestAdvert(); });
    addEventListener(Event::REMOVED_FROM_STAGE, this, [] { current = nullptr; });
}

void PauseResponseBox::templateInitializeHandler() {
    // The order here is the order of the rows. NUM_ROWS sizes both this table and the layout, so a
    // new row needs it raised; raising it alone would leave an entry with no label or action to
    // call.
    const struct {
        const char* picture;
        SharedText label;
        void (*action)();
    } rows[NUM_ROWS] = {
        {"setting", GUIUtil::_LOCALE_TITLE_SETTING, showSettings},
        {"game pad", GUIUtil::_LOCALE_LABEL_MORE_OUR_GAMES, showMoreGames},
        {"bug", GUIUtil::_LOCALE_LABEL_SUGGESTIONS, showFeedback},
    };
    designer()->splitVertical("row", NUM_ROWS, 40, 10, {Highlight::CONTENT});
    for (size_t index = 0; const auto& row : rows) {
        addChildWithResize(createMenuRow(createIcon(row.picture, 0.75), row.label(), 30, row.action),
                           {GUIDesigner::partName("row", index++)});
    }
}

void PauseResponseBox::leftButtonTriggerHandler() {
    BaseResponseBox::leftButtonTriggerHandler();
    // The script is held weakly: if it has gone while the menu was open, the response does no more
    // than the base class does.
    if (_script) {
        _script->exitGame();
    }
}

void PauseResponseBox::rightButtonTriggerHandler() {
    // A play does not resume while it believes its menu to be open.
    BaseResponseBox::rightButtonTriggerHandler();
    if (_script) {
        _script->resumeGame();
    }
}

} // namespace cadenzo
