#pragma once

#include "cadenzo/Prelude.h"
#include "cadenzo/data/game/Rank.h"
#include "vantor/game/cycle/NodeCycle.h"
#include "vantor/game/properties/DelayNumericProperty.h"

namespace cadenzo {

class BaseBeatAnchor;
class BaseGameMode;
class Beat;
class CoreScript;

/// The statistics of one play: its judgements, combo, score and progress, and in the end its rank.
class GameStat : public NodeCycle {
public:
    using enum Rank;

    /// The checkpoint lies `checkPointRatio` of the way through the beats, and asks for `passingRatio` of them hit.
    GameStat(CoreScript* script, double passingRatio, double checkPointRatio = 0.5);

    /// Counts the hits that the whole song requires.
    void interpreteBeats(const std::vector<Beat>& beats, BaseGameMode* gameMode);
    /// The note's hits are due from now on.
    void interpreteCurrentBeat(const BaseBeatAnchor* anchor);
    /// A press or a freeze. Without a judgement it is a mistake.
    void recordUserAction(bool hasBeatInteraction);
    void addScore(double value);
    /// The play is over: whatever happens on the lanes from now on changes nothing here.
    void close() { _isClosed = true; }

    /// Each change of these three adds one to the combo.
    unsigned totalPerfect() const { return _totalPerfect; }
    void setTotalPerfect(unsigned count) { countHit(_totalPerfect, count); }
    unsigned totalNice() const { return _totalNice; }
    void setTotalNice(unsigned count) { countHit(_totalNice, count); }
    unsigned totalOK() const { return _totalOK; }
    void setTotalOK(unsigned count) { countHit(_totalOK, count); }
    unsigned totalMiss() const { return _totalMiss; }
    void setTotalMiss(unsigned count) { change(_totalMiss, count); }
    /// The hits that unlimited notes had left, which count as progress.
    unsigned totalUnlimitedMiss() const { return _totalUnlimitedMiss; }
    void setTotalUnlimitedMiss(unsigned count) { change(_totalUnlimitedMiss, count); }
    /// A change ends the combo.
    unsigned totalMistake() const { return _totalMistake; }
    void setTotalMistake(unsigned count);

    unsigned bestCombo() const;
    unsigned currentSuccessInteraction() const;
    /// The hits that the song requires, in all and up to its checkpoint.
    unsigned totalMaxInteraction() const { return _totalMaxInteraction; }
    unsigned totalAction() const { return _totalMaxInteraction; }
    unsigned passingMaxInteraction() const { return _passingMaxInteraction; }
    /// Whether too few notes were hit. Only the first call after the checkpoint can answer true.
    bool isFailToPass();
    Rank calculateRank(std::int32_t difficulty) const;

    const Ref<NumericProperty> totalScore = make<NumericProperty>();
    /// The score as it counts up on the screen.
    const Ref<NumericProperty> totalDelayScore;
    /// The progress. Its ceiling is the hits that have been due so far.
    const Ref<NumericProperty> totalInteraction = make<NumericProperty>();
    const Ref<NumericProperty> totalCombo = make<NumericProperty>();
    /// The best of the combos that have ended.
    const Ref<NumericProperty> proBestCombo = make<NumericProperty>();
    double multiplierDifficulties = 0;

private:
    /// Answers whether the counter took a new value.
    bool change(unsigned& counter, unsigned count) const;
    void countHit(unsigned& counter, unsigned count);

    Weak<CoreScript> _script;
    double _passingRatio;
    double _checkPointRatio;
    unsigned _totalPerfect = 0;
    unsigned _totalNice = 0;
    unsigned _totalOK = 0;
    unsigned _totalMiss = 0;
    unsigned _totalUnlimitedMiss = 0;
    unsigned _totalMistake = 0;
    unsigned _totalMaxInteraction = 0;
    unsigned _passingMaxInteraction = 0;
    unsigned _currentMaxInteraction = 0;
    bool _hasCheckPassing = false;
    bool _isClosed = false;
};

} // namespace cadenzo
