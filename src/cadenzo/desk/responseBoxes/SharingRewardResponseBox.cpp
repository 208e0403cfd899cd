/*
 * Offers a gift for a tweet and grants it once the share reports success. The start response opens
 * the share and leaves the dialog as it is. The success callback then runs recieveReward, which
 * adds the gift, thanks the player and closes the dialog if it is still open.
 */
#include "cadenzo/desk/responseBoxes/SharingRewardResponseBox.h"

#include "cadenzo/FrameResource.h"
#include "cadenzo/data/Translation.h"
#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/desk/responseBoxes/DialogParts.h"
#include "vantor/display/social/ShareBox.h"

namespace cadenzo {

SharingRewardResponseBox::SharingRewardResponseBox(DefaultTemplate* prototype)
    : BaseResponseBox(prototype, GUIDesigner::createCenterGUI(300, 270)) {
    getTemplate()->setTitle(GUIUtil::_LOCALE_TITLE_SPREAD_THE_WORD());
    getTemplate()->setResponseArea(
        {leftResponse(GUIUtil::_LOCALE_LABEL_NO()),
         startResponse(GUIUtil::_LOCALE_LABEL_SURE(), [this] { rightButtonTriggerHandler(); })},
        35, 110);
}

void SharingRewardResponseBox::recieveReward() {
    // Sets the flag and reads its old value in one step, so a repeated success callback cannot add
    // a second gift.
    if (std::exchange(_hasRecieveReward, true)) {
        return;
    }
    HasShareOnce = true;
    PlayerProxy::CURRENT_PROXY()->addNewGift();
    GUIUtil::createAlertWithBack(GUIUtil::_LOCALE_MESSAGE_ON_SUCCESS_TO_SEND() + "\n\n" +
                                     Translation::_LOCALE_LABEL_NEW_GIFT(),
                                 GUIUtil::_LOCALE_TITLE_THANKS_FOR_SUPPORT());
    // The player may have closed the dialog while the share was under way, and then there is
    // nothing left to close.
    if (hasShown()) {
        // Calls the base version by name, since this class's own override would start another
        // share.
        BaseResponseBox::rightButtonTriggerHandler();
    }
}

void SharingRewardResponseBox::templateInitializeHandler() {
    constexpr double iconScale = 0.45;
    // The last row, 40 high, is split between the reward caption and the gift caption.
    designer()->buildStructure({{100, {{"picture"}}}, {30, {{"task"}}}, {7}, {40, {{"reward"}, {"gift"}}}},
                               {Highlight::CONTENT});
    addFitted(getTemplate(), GUIUtil::createImage(FrameResource::instance().missionPic_texture_mission_share, false),
              {"picture"});
    addChildWithResize(createCaption(nullptr, Translation::_LOCALE_MESSAGE_WRITE_A_TWEET()), {"task"});
    addChildWithResize(createCaption(createIcon("icons/treasure", iconScale), Translation::_LOCALE_WORD_REWARD()),
                       {"reward"});
    addChildWithResize(createCaption(createIcon("icons/gift", iconScale), Translation::_LOCALE_WORD_BONUS_GIFT()),
                       {"gift"});
}

void SharingRewardResponseBox::rightButtonTriggerHandler() {
    // The share keeps the dialog: a tweet may go through after the player has closed it.
    shareGame(ShareBox::TWITTER, [self = Ref<SharingRewardResponseBox>(this)] { self->recieveReward(); });
}

} // namespace cadenzo
