/*
 * Runs a song as a mission and passes its outcome to two boxes it holds: the result and the done
 * mark go to the mission box, and a victory also collects the reward from the start box. Leaving
 * the play disposes of both and shows a new dialog made from the player's completion dates.
 */
#include "cadenzo/game/MissionScript.h"

#include "cadenzo/data/proxy/PlayerProxy.h"
#include "cadenzo/data/songs/BaseSongData.h"
#include "cadenzo/desk/responseBoxes/DailyQuestResponseBox.h"
#include "cadenzo/desk/responseBoxes/StartQuestResponseBox.h"
#include "vantor/display/GUIUtil.h"

namespace cadenzo {

MissionScript::MissionScript(IGameScreen* gameScreen, DailyQuestResponseBox* missionBox,
                             StartQuestResponseBox* startQuest, BaseGameMode* gameMode)
    : CoreScript(gameScreen, startQuest->songData(), gameMode, startQuest->passingRatio(), startQuest->targetCombo()),
      _missionBox(missionBox), _startQuest(startQuest) {}

void MissionScript::onNotEnoughBeats() {
    GUIUtil::createAlert(
        fmt::format("This mission is cancelled for having too few notes.\n(Only {} notes were detected.)",
                    _songData->numBeats()),
        "Notice", {{GUIUtil::_LOCALE_LABEL_BACK(), tied(this, [this] { exitGame(); })}});
}

void MissionScript::saveResult(bool isVictory) {
    _missionBox->setMissionResult(isVictory);
    if (isVictory) {
        _startQuest->recieveReward();
    }
    CoreScript::saveResult(isVictory);
}

void MissionScript::dispose() {
    // Both boxes are null after the first call, so a second one must stop here.
    if (isDisposed()) {
        return;
    }
    // A play left before the player was ready is not marked as done.
    if (_isPlayerReady) {
        _missionBox->markDoneMission();
    }
    CoreScript::dispose();

    PlayerProxy* player = PlayerProxy::CURRENT_PROXY();
    make<DailyQuestResponseBox>(player->jServer, player->slot()->getQuestCompleteDates())->show();
    std::exchange(_missionBox, nullptr)->dispose();
    std::exchange(_startQuest, nullptr)->dispose();
}

} // namespace cadenzo
