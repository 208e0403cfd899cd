#pragma once

#include "cadenzo/desk/responseBoxes/BaseDailyResponseBox.h"
#include "vantor/data/records/ObjectRecord.h"

namespace vantor {
class NumericProperty;
}

namespace cadenzo {

class LActionDateSlotData;

/// Today's three missions: which were won or lost, and which is next. A mission's play keeps the dialog after it has
/// closed, and reports to it.
class DailyQuestResponseBox : public BaseDailyResponseBox {
public:
    /// `actionSlot` is the profile's list of the times at which missions were done.
    DailyQuestResponseBox(ServerTimeJuggler* timeJuggler, LActionDateSlotData* actionSlot,
                          DefaultTemplate* prototype = nullptr);

    /// Stores how the current mission ended.
    void setMissionResult(bool isVictory);
    /// Goes on to the next mission. One without a result counts as lost.
    void markDoneMission();

    void templateInitializeHandler() override;

protected:
    /// Opens the next mission, and stays open beneath it.
    void rightButtonTriggerHandler() override;

private:
    void addRemainingLine();
    void addMissionButtons();
    void addComeBackPanel();
    void refresh();
    void showMission(int index);
    /// The missions that the day list holds for the day.
    int numCounted() const;
    /// Enters the current mission in the day list, once.
    void countCurrentMission();

    Ref<LActionDateSlotData> _actionSlot;
    ObjectRecord _todayCompleteRecord{"MissionResults"};
    /// A moment of the day whose missions these are, even if one of them ends after midnight.
    double _missionDay = 0;
    int _numCompleted = 0;

    Ref<NumericProperty> _proQuest;
    std::vector<Ref<Button>> _btns;
    Weak<DisplayObject> _nextMissionBackdrop;
};

} // namespace cadenzo
