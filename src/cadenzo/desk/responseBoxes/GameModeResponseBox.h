#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/data/records/BaseRecord.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace vantor {
class DrillDownList;
}

namespace cadenzo {

class BaseGameMode;
class Stepper;

/// Lets the player pick the look of the game and the settings that all looks share. Edits go to a scratch mode, and
/// reach the selected mode and storage only with Save. One instance is shown again and again.
class GameModeResponseBox : public BaseResponseBox {
public:
    explicit GameModeResponseBox(DefaultTemplate* prototype = nullptr);

    /// The mode that a play is to use.
    BaseGameMode* currentMode() const;
    DrillDownList* listMode() const;

    void templateInitializeHandler() override;

protected:
    void rightButtonTriggerHandler() override;
    void leftButtonTriggerHandler() override;

private:
    void createSteppers();
    void connectSteppers();
    void onOpened();
    /// The scratch mode takes the settings of the mode in use.
    void reloadMode();
    void restoreCurrentMode();
    /// These two bring the steppers in line with the scratch mode: all of them, or those that follow the difficulty.
    void changeMode();
    void refreshMode();
    /// What an arrow press changes in the scratch mode.
    void changeInt();
    void changeTrack();
    void changeDiff();
    void changeOneFinger();
    void changeCustom();
    /// Those that make up the code of the Custom level, and are enabled only there.
    std::array<Stepper*, 4> detailSteppers() const;

    BaseRecord _modeRecord{"LastGameMode", "Selection", 0};
    Ref<BaseGameMode> _dummyMode;

    Ref<Stepper> _listMode;
    Ref<Stepper> _listInt;
    Ref<Stepper> _listTrack;
    Ref<Stepper> _listDiff;
    Ref<Stepper> _listSpeed;
    Ref<Stepper> _listAcc;
    Ref<Stepper> _listRan;
    /// These two are not offered to the player; they carry their setting through an edit.
    Ref<Stepper> _listCom;
    Ref<Stepper> _listOneFinger;
};

} // namespace cadenzo
