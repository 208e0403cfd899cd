#pragma once

#include "cadenzo/game/CoreScript.h"

namespace cadenzo {

class DailyQuestResponseBox;
class StartQuestResponseBox;

/// The play of a daily mission: free, without experience, and reported to the daily-mission dialog, which opens again
/// when the play is left.
class MissionScript : public CoreScript {
public:
    MissionScript(IGameScreen* gameScreen, DailyQuestResponseBox* missionBox, StartQuestResponseBox* startQuest,
                  BaseGameMode* gameMode);

    void dispose() override;

protected:
    void onNotEnoughBeats() override;
    bool spendCoin() override { return true; }
    void saveResult(bool isVictory) override;

private:
    Ref<DailyQuestResponseBox> _missionBox;
    Ref<StartQuestResponseBox> _startQuest;
};

} // namespace cadenzo
