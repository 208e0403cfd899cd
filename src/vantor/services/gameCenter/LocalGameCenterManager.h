#pragma once

#include "platform/ui/Collections.h"
#include "platform/ui/List.h"
#include "vantor/data/records/ObjectRecord.h"
#include "vantor/services/gameCenter/DefaultGameCenterManager.h"

namespace vantor {

class AchievementListItemData;

/// The game centre that needs no service: achievements and leaderboards are kept on the device. They are registered
/// anew in each run; their progress and scores persist.
class LocalGameCenterManager : public DefaultGameCenterManager {
public:
    static constexpr const char* LOCAL_ACHIEVEMENT_RECORD = "LOCAL_ACHIEVEMENT_RECORD";
    static constexpr const char* LOCAL_LEADERBOARD_RECORD = "LOCAL_LEADERBOARD_RECORD";

    LocalGameCenterManager();

    /// Draws a `ScoreRow`: "3. Name" on the left, the score on the right.
    static Ref<ItemRenderer> defaultLeaderboardItemRendererFactory();
    /// "3. Name", or the name alone for a row without a rank.
    static std::string defaultLeaderboardLabelFunction(Object* item);

    void deleteServerSlot(int32_t) override {}

    void addAchievement(const std::string& achievementID, Texture* texture, const std::string& label,
                        const std::string& description);
    /// Without steps it unlocks the achievement; otherwise it adds `addSteps` of a total of `maxSteps`.
    bool submitAchievement(const std::string& achievementID, int32_t addSteps = -1, int32_t maxSteps = -1) override;
    bool showAchievementsView() override;

    /// With `isDescending` the highest score wins. The board keeps the best `numRecords` scores.
    void addLeaderboard(const std::string& name, const std::string& leaderboardID, bool isDescending = true,
                        uint32_t numRecords = 100);
    /// Asks the player for a name, and enters the score under it.
    bool submitScore(const std::string& leaderboardID, int32_t score) override;
    /// Always lets the player choose the board.
    bool showLeaderboardView(const std::string& leaderboardID = {}) override;

private:
    struct Leaderboard {
        std::string name;
        std::string id;
        bool isDescending = true;
        uint32_t numRecords = 100;
    };

    AchievementListItemData* findAchievement(const std::string& achievementID) const;
    /// The heading row, then the scores from the best down.
    Value::Array readBoard(const std::string& leaderboardID);
    void enterScore(const std::string& leaderboardID, const std::string& name, int32_t score);
    void showMinorLeaderboard(const Value::Array& data);

    Ref<ListCollection> _achievementData = make<ListCollection>();
    /// Every achievements view shows this one list.
    Ref<List> _achievementList = make<List>();
    std::vector<Leaderboard> _leaderboardData;
    ObjectRecord _achievementRecord{LOCAL_ACHIEVEMENT_RECORD};
    ObjectRecord _leaderboardRecord{LOCAL_LEADERBOARD_RECORD};
};

} // namespace vantor
