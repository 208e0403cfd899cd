#pragma once

#include "cadenzo/desk/responseBoxes/BaseDailyResponseBox.h"
#include "vantor/data/records/ObjectRecord.h"

namespace vantor {
class DelayNumericProperty;
class NumericProperty;
} // namespace vantor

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
    /// The line that counts the missions left today.
    std::string onRemainingChangeFunc() const;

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
    /// A mission's button: its number under its icon, for show only.
    void setupButton(Button* btn);
    Ref<DisplayObject> createStartIcon() const;
    /// Marks the button's mission won or lost, and with `withSave` stores that too.
    void setVictory(Button* btn, bool withSave);
    void setLoss(Button* btn, bool withSave);
    /// Whether the button's mission was won, as stored.
    bool getMissionResult(Button* btn);
    void saveMissionResult(int index, bool isVictory);
    int missionIndex(Button* btn) const;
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
    Ref<DelayNumericProperty> _delayNumQuest;
    std::vector<Ref<Button>> _btns;
    Weak<DisplayObject> _nextMissionBackdrop;
};

} // namespace cadenzo
