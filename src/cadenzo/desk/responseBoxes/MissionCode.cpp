/*
 * Draws a random daily mission and turns its bits back into numbers. One random number picks the
 * kind. A song mission then gets a hit ratio and a combo from two lists, except for the day's
 * first, which is fixed. The getters test the same bits, so a value added to a list needs its case
 * there too.
 */
#include "cadenzo/desk/responseBoxes/MissionCode.h"

#include "cadenzo/Prelude.h"
#include "vantor/util/Shuffle.h"

#include <array>

namespace cadenzo {

namespace {

/// From the easiest up.
constexpr std::array HIT_RATIOS = {MissionCode::HIT_RATIO_70, MissionCode::HIT_RATIO_80, MissionCode::HIT_RATIO_90};
constexpr std::array COMBOS = {MissionCode::COMBO_25, MissionCode::COMBO_75, MissionCode::COMBO_100,
                               MissionCode::COMBO_150};

/// The upper ends of the bands into which a draw from 0 to 1 falls.
constexpr double FACEBOOK_BAND = 0.13;
constexpr double TWITTER_BAND = 0.26;
constexpr double VIDEO_BAND = 0.4;

MissionCode drawSongMission(bool skipsHardest) {
    // Leaves out the last entry of each list, which is the hardest only while both lists stay in
    // rising order.
    const size_t skipped = skipsHardest ? 1 : 0;
    const uint32_t ratio = HIT_RATIOS[Shuffle::randomIndex(HIT_RATIOS.size() - skipped)];
    const uint32_t combo = COMBOS[Shuffle::randomIndex(COMBOS.size() - skipped)];
    return MissionCode(MissionCode::MISSION_PLAY_SONG | ratio | combo | MissionCode::REWARD_15);
}

} // namespace

MissionCode MissionCode::draw(int missionID) {
    // The bands share this one number, so a kind that is ruled out passes its band on. With
    // sharing and videos on, 0.2 gives a tweet; with sharing off it gives a video.
    const double chance = Runtime::current().random();
    // The second mission is gentle only if videos can be drawn.
    const bool isGentle = missionID == 0 || (missionID == 1 && hasVideoMissions);
    if (hasShareMissions && !isGentle && chance <= TWITTER_BAND) {
        return MissionCode((chance <= FACEBOOK_BAND ? MISSION_SHARE_FB : MISSION_SHARE_TWITTER) | REWARD_30);
    }
    if (hasVideoMissions && chance <= VIDEO_BAND) {
        return MissionCode(MISSION_VIDEO | REWARD_30);
    }
    if (missionID == 0) {
        return MissionCode(MISSION_PLAY_SONG | HIT_RATIO_70 | COMBO_25 | REWARD_10);
    }
    return drawSongMission(isGentle);
}

double MissionCode::passingRatio() const {
    if (has(HIT_RATIO_90)) {
        return 0.9;
    }
    return has(HIT_RATIO_80) ? 0.8 : 0.7;
}

int MissionCode::targetCombo() const {
    for (const auto& [bit, combo] : {std::pair{COMBO_150, 150}, {COMBO_100, 100}, {COMBO_75, 75}}) {
        if (has(bit)) {
            return combo;
        }
    }
    return 50;
}

int MissionCode::reward() const {
    for (const auto& [bit, energy] : {std::pair{REWARD_10, 10}, {REWARD_15, 15}, {REWARD_30, 30}}) {
        if (has(bit)) {
            return energy;
        }
    }
    throw Error("Unknown reward amount.");
}

} // namespace cadenzo
