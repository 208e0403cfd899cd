/*
 * Keeps the running count of a play and turns it into a pass decision and a rank. interpreteBeats
 * has to run first, because it sets the totals that the checkpoint and the rank are measured
 * against. During the play, interpreteCurrentBeat raises the number of hits due, while the setters
 * move the counters, the combo and the progress. The counters that those setters and
 * interpreteCurrentBeat write go through change, which refuses them once the play is closed.
 */
#include "cadenzo/data/game/GameStat.h"

#include "cadenzo/game/CoreScript.h"
#include "cadenzo/sound/beat/units/Beat.h"

#include <algorithm>

namespace cadenzo {

namespace {

constexpr double SHOWN_SCORE_STEP = 127;

} // namespace

// totalScore is declared earlier in the class, so it already exists when totalDelayScore is built
// on it. Moving the fields would break this.
GameStat::GameStat(CoreScript* script, double passingRatio, double checkPointRatio)
    : totalDelayScore(DelayNumericProperty::createNormalDelayNumeric(totalScore, "value", SHOWN_SCORE_STEP)),
      _script(script), _passingRatio(passingRatio), _checkPointRatio(checkPointRatio) {
    totalInteraction->setSubvalues();
    for (NumericProperty* number : {totalScore, totalDelayScore, totalInteraction, totalCombo, proBestCombo}) {
        registerCycle(number);
    }
}

void GameStat::interpreteBeats(const std::vector<Beat>& beats, BaseGameMode* gameMode) {
    // The fraction is cut off: 101 beats at a ratio of 0.5 give index 50, and the hits of that
    // beat still count towards the checkpoint.
    const auto checkPoint = static_cast<std::size_t>(static_cast<double>(beats.size()) * _checkPointRatio);
    // One anchor serves to measure all the beats. An empty list throws here, from at().
    const Ref<BaseBeatAnchor> probe = gameMode->createBeatAnchor(beats.at(0), false);
    for (std::size_t index = 0; index < beats.size(); ++index) {
        const unsigned hits = gameMode->getNumMissing(beats[index], probe);
        if (hits == 0) {
            trace("Error");
        }
        _totalMaxInteraction += hits;
        if (index == checkPoint) {
            _passingMaxInteraction = _totalMaxInteraction;
        }
    }
    totalInteraction->setSubvalues(0, 0, _totalMaxInteraction);
    totalInteraction->setAutoCeiling(false);
    if (_totalMaxInteraction < beats.size()) {
        trace("Error");
    }
    trace("Passing: {} Total: {}", _passingMaxInteraction, _totalMaxInteraction);
}

void GameStat::interpreteCurrentBeat(const BaseBeatAnchor* anchor) {
    if (change(_currentMaxInteraction, _currentMaxInteraction + anchor->numMissing())) {
        totalInteraction->setCeiling(_currentMaxInteraction);
    }
}

void GameStat::recordUserAction(bool hasBeatInteraction) {
    if (!hasBeatInteraction && !_isClosed) {
        setTotalMistake(_totalMistake + 1);
        if (_script) {
            _script->onMistake();
        }
    }
}

void GameStat::addScore(double value) {
    if (!_isClosed) {
        totalScore->setValue(totalScore->value() + value * multiplierDifficulties);
    }
}

void GameStat::setTotalMistake(unsigned count) {
    if (change(_totalMistake, count)) {
        // The ended combo must be stored before the reset, since bestCombo reads the running one.
        proBestCombo->setValue(bestCombo());
        totalCombo->setValue(0);
    }
}

bool GameStat::change(unsigned& counter, unsigned count) const {
    return !_isClosed && std::exchange(counter, count) != count;
}

// The combo grows by one for each change, however far the counter moves: from 3 to 5 is still one
// step.
void GameStat::countHit(unsigned& counter, unsigned count) {
    if (change(counter, count)) {
        totalCombo->setValue(totalCombo->value() + 1);
        totalInteraction->setValue(currentSuccessInteraction() + _totalUnlimitedMiss);
    }
}

unsigned GameStat::bestCombo() const {
    return toUint32(std::max(proBestCombo->value(), totalCombo->value()));
}

unsigned GameStat::currentSuccessInteraction() const {
    return std::min(_totalPerfect + _totalNice + _totalOK, _currentMaxInteraction);
}

bool GameStat::isFailToPass() {
    // The order matters: before the checkpoint the flag stays untouched, so early calls don't use
    // up the single check.
    if (_currentMaxInteraction < _passingMaxInteraction || std::exchange(_hasCheckPassing, true)) {
        return false;
    }
    // With 30 hits and 20 misses the share is 0.6, which fails a ratio of 0.7. With neither, 0 / 0
    // is NaN, the comparison is false and the play goes on.
    const double hits = currentSuccessInteraction();
    return hits / (hits + _totalMiss) < _passingRatio;
}

Rank GameStat::calculateRank(std::int32_t difficulty) const {
    if (_totalMaxInteraction == 0) {
        return RANK_F;
    }
    const double total = _totalMaxInteraction;
    return rankOf({.perfectRatio = _totalPerfect / total,
                   .goodRatio = (_totalPerfect + _totalNice) / total,
                   .successRatio = currentSuccessInteraction() / total,
                   .numFreeze = _script ? _script->numFreeze() : 0,
                   .numFreezeByMistake = _script ? _script->numFreezeByMistake() : 0,
                   .numMistake = _totalMistake},
                  difficulty);
}

} // namespace cadenzo
