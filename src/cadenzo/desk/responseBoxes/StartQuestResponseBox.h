#pragma once

#include "cadenzo/Prelude.h"
#include "cadenzo/desk/responseBoxes/MissionCode.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace cadenzo {

class BaseSongData;
class DailyQuestResponseBox;

/// Draws one mission, shows what it asks and pays, and starts it. A mission's play keeps the dialog after it has
/// closed, for its conditions and its reward.
class StartQuestResponseBox : public BaseResponseBox, public MissionCode {
public:
    /// Bubbles up to the stage when a song is to be played; the data is the daily-missions dialog.
    static constexpr const char* EVENT_MISSION_START = "EVENT_MISSION_START";

    /// `missionID` is the number of missions done today.
    StartQuestResponseBox(int missionID, DailyQuestResponseBox* missionBox, DefaultTemplate* prototype = nullptr);
    StartQuestResponseBox(const MissionCode& mission, DailyQuestResponseBox* missionBox,
                          DefaultTemplate* prototype = nullptr);

    /// Null for a mission of another kind, or when there is no song to be had.
    BaseSongData* songData() const { return _songData; }
    /// Credits the reward; later calls do nothing.
    void recieveReward();

    void templateInitializeHandler() override;

protected:
    void leftButtonTriggerHandler() override;
    void rightButtonTriggerHandler() override;

private:
    void addGameModeButton();
    void startSong();
    void startVideo();
    /// Wins a mission that has no play to do so. It keeps the dialog, which has closed by then.
    std::function<void()> completion();

    Ref<DailyQuestResponseBox> _missionBox;
    Ref<BaseSongData> _songData;
    int _incentiveAdIndex = -1;
    bool _hasRecieveReward = false;
};

} // namespace cadenzo
