#pragma once

#include "cadenzo/desk/responseBoxes/BaseDailyResponseBox.h"

namespace cadenzo {

class LActionDateSlotData;

/// Nine chests, of which the player opens three a day. The first one uses up the day; after that the chests only tease.
class DailyRewardResponseBox : public BaseDailyResponseBox {
public:
    /// An energy reward's value is its amount.
    enum Reward { GIFT_1 = -1, E_0 = 0, E_15 = 15, E_20 = 20, E_30 = 30, E_45 = 45 };

    /// `actionSlot` is the profile's list of the days on which rewards were taken.
    DailyRewardResponseBox(ServerTimeJuggler* timeJuggler, LActionDateSlotData* actionSlot,
                           DefaultTemplate* prototype = nullptr);

    const std::vector<Ref<Button>>& chests() const { return _choices; }

    void templateInitializeHandler() override;
    /// Refuses while the player has opened some chests but not all three.
    void close() override;

private:
    void buildAreas();
    void addDayStrip();
    void addChests();
    /// In place of the one before.
    void showMessage(TextRenderer* message);
    /// Whether the rewards were taken on the day that many days ago.
    bool isTaken(int daysBack = 0) const;

    void startTeasing();
    /// A chest that opens, or one that only teases.
    Ref<Button> createChoice(bool isFunctional);
    void openChestHandler(Button* chest);
    void fakeChestHandler();
    void saveDailyResult(Reward reward);
    void animateTreasure(Button* chest, Reward reward);
    void flashAround(Button* chest);
    void onCompleteAllChoices();

    Ref<LActionDateSlotData> _actionSlot;
    /// Chest by chest, row by row.
    std::vector<Ref<Button>> _choices;
    std::vector<Reward> _rewards;
    int _numChoice = 0;
    bool _isTeasing = false;
    std::vector<std::string> _fakeChestMsg;
    size_t _fakeChestIndex = 0;
    Ref<TextRenderer> _txtMsg;
};

} // namespace cadenzo
