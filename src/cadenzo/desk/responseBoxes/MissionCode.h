#pragma once

#include <cstdint>

namespace cadenzo {

/// One daily mission as bit fields: its kind, its two victory conditions and its reward.
class MissionCode {
public:
    static constexpr uint32_t MISSION_PLAY_SONG = 1U << 0;
    static constexpr uint32_t MISSION_VIDEO = 1U << 1;
    static constexpr uint32_t MISSION_SHARE_FB = 1U << 2;
    static constexpr uint32_t MISSION_SHARE_TWITTER = 1U << 3;

    static constexpr uint32_t HIT_RATIO = 1U << 10;
    static constexpr uint32_t HIT_RATIO_70 = HIT_RATIO;
    static constexpr uint32_t HIT_RATIO_80 = HIT_RATIO << 1;
    static constexpr uint32_t HIT_RATIO_90 = HIT_RATIO << 2;

    static constexpr uint32_t COMBO = 1U << 15;
    /// These two both ask for a combo of 50.
    static constexpr uint32_t COMBO_0 = COMBO;
    static constexpr uint32_t COMBO_25 = COMBO << 1;
    static constexpr uint32_t COMBO_75 = COMBO << 2;
    static constexpr uint32_t COMBO_100 = COMBO << 3;
    static constexpr uint32_t COMBO_150 = COMBO << 4;

    static constexpr uint32_t REWARD = 1U << 20;
    static constexpr uint32_t REWARD_10 = REWARD;
    static constexpr uint32_t REWARD_15 = REWARD << 1;
    static constexpr uint32_t REWARD_30 = REWARD << 2;

    /// Whether a draw may give something other than a song to play.
    static inline bool hasVideoMissions = false;
    static inline bool hasShareMissions = false;

    /// A random mission for a player who has done `missionID` of them today.
    static MissionCode draw(int missionID);

    explicit MissionCode(uint32_t code) : _rewardCode(code) {}

    uint32_t rewardCode() const { return _rewardCode; }
    bool isPlaySongMission() const { return has(MISSION_PLAY_SONG); }
    bool isVideoMission() const { return has(MISSION_VIDEO); }
    bool isShareFbMission() const { return has(MISSION_SHARE_FB); }
    bool isShareTwitterMission() const { return has(MISSION_SHARE_TWITTER); }

    /// The share of the notes to be hit by the checkpoint, as a fraction.
    double passingRatio() const;
    int targetCombo() const;
    /// In energy. Throws for a code without a reward.
    int reward() const;

private:
    bool has(uint32_t bit) const { return (_rewardCode & bit) != 0; }

    uint32_t _rewardCode;
};

} // namespace cadenzo
