#pragma once

#include "cadenzo/game/CoreScript.h"

namespace cadenzo {

class TutorialPages;

/// The play of the tutorial song. It starts after its pages of instructions, costs nothing, earns nothing, and can be
/// continued as often as the player likes.
class TutorialScript : public CoreScript {
public:
    /// The type under which the pages count their finished runs.
    static constexpr const char* RECORD_TYPE = "Tutorial";

    TutorialScript(IGameScreen* gameScreen, const BaseSongData* songData, BaseGameMode* gameMode,
                   double passingRatio = 0.7, double targetCombo = NaN);

    void dispose() override;

protected:
    void onCoundDownCompleted() override;
    bool spendCoin() override { return true; }
    void onTimerCompleted() override;
    void onContinue() override { continuePlay(); }
    void showCongrad() override { endLesson(true); }
    void showFailure() override { endLesson(false); }

private:
    void tutorialCompletedHandler();
    void endLesson(bool isVictory);

    Ref<TutorialPages> _instructions;
};

} // namespace cadenzo
