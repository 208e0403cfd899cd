/*
 * Turns a finished play or a saved record into numbers that views can follow. `fromStatResult` and
 * `fromSaveData` set the source properties, the delayed copies climb towards them as the juggler
 * advances, and the score text, ring and bars are bound to the copies. Difficulty and combo are
 * plain texts without a delayed copy. Views can be created before or after the data is loaded,
 * since they are bound to properties that last as long as this object.
 */
#include "cadenzo/data/proxy/StatProxy.h"

#include "cadenzo/data/Constants.h"
#include "cadenzo/data/Pictures.h"
#include "cadenzo/data/game/DifficultyCode.h"
#include "cadenzo/data/game/GameStat.h"
#include "cadenzo/data/proxy/BoundViews.h"
#include "cadenzo/data/slots/SongSlotData.h"
#include "vantor/display/InterfaceTexts.h"
#include "vantor/display/fonts/FontsManager.h"
#include "vantor/game/binders/NumericBinder.h"
#include "vantor/game/properties/DelayFactorNumericProperty.h"

#include <algorithm>

namespace cadenzo {

namespace {

Ref<TextProperty> createEmptyText() {
    return make<TextProperty>("- " + InterfaceTexts::_LOCALE_WORD_EMPTY() + " -");
}

std::string orDescriptive(const std::string& style) {
    return style.empty() ? FontsManager::DEFAULT_DESCRIPTIVE_TEXT_FORMAT : style;
}

} // namespace

// The delayed copies are already registered when this body starts, because the header's
// initialisers call `follow`. There, each source has to stay declared ahead of its copy.
StatProxy::StatProxy() : proDifficulty(createEmptyText()), proCombo(createEmptyText()) {
    delayScore->setToStringFunc(NumericProperty::buildRoundUpToStringFunc(delayScore));
    for (NumericProperty* completion : {proInteraction, delayInteraction}) {
        // Only a starting range; `fromStatResult` sets the real one for each play.
        completion->setSubvalues();
        completion->setToStringFunc(NumericProperty::buildPercentageToStringFunc(completion, 1));
        completion->suffix = "\n" + InterfaceTexts::_LOCALE_LABEL_COMPLETION();
    }
    registerCycle(proCombo);
    CycleJuggler::init();
}

Ref<NumericProperty> StatProxy::createShare() {
    return make<NumericProperty>()->setSubvalues(0, 1, 1);
}

Ref<NumericProperty> StatProxy::follow(NumericProperty* source, double factor, double snapThreshold) {
    auto follower = make<DelayFactorNumericProperty>(source, "value", factor, snapThreshold, NaN);
    registerCycle(follower);
    return follower;
}

// The threshold has to suit a range of 0 to 1: 0.001 is a tenth of a percent, while the 17 or 127
// used for counts would exceed the whole range.
Ref<NumericProperty> StatProxy::followShare(NumericProperty* share) {
    return follow(share, 20, 0.001)->setSubvalues(0, 1, 1);
}

// Leaves `rank` and `proDifficulty` as they were, since only `fromSaveData` sets them.
void StatProxy::fromStatResult(GameStat* stat) {
    proScore->setValue(stat->totalScore->value());

    const double total = stat->totalMaxInteraction();
    // After a failed play the ceiling is the number of hits needed to pass. If 140 of 200 are
    // needed, the bounds are 0, 140 and 200; after a pass they are 0, 200 and 200.
    const double ceiling = stat->isFailToPass() ? stat->passingMaxInteraction() : total;
    // The range is set ahead of the value, so that the value is not held against the bounds of an
    // earlier play. The delayed copy needs the same range to show the same percentage.
    proInteraction->setSubvalues(0, ceiling, total)->setValue(stat->totalInteraction->value());
    delayInteraction->setSubvalues(0, ceiling, total);

    setShares(stat->totalPerfect(), stat->totalNice(), stat->totalOK(), stat->totalMiss(), stat->totalMistake(), total);
    proCombo->setValue(stat->bestCombo());
}

// Doesn't touch `proInteraction`, so the progress ring and label keep what they last showed.
void StatProxy::fromSaveData(const SongSlotData* slot) {
    for (NumericProperty* shown : {delayScore, delayPerfect, delayNice, delayOK, delayMiss, delayMistake}) {
        shown->setValue(0);
    }
    // `record` may refer to this empty record, which therefore has to live until the end of the
    // method.
    const SongSlotData none;
    const SongSlotData& record = slot ? *slot : none;
    proScore->setValue(orElse(record._bestScore, 0));
    setShares(record._perfect, record._nice, record._ok, record._miss, record._mistake, record._action);
    proDifficulty->setValue(
        DifficultyCode::getDifficultyLevel(slot ? slot->_modeDifficulties : DifficultyCode::DIFFICULTY_UNKNOWN));
    rank = record._rank;
    proCombo->setValue(record._bestCombo);
}

void StatProxy::setShares(double perfect, double nice, double ok, double miss, double mistake, double total) {
    // An empty total counts as 1, so that the shares become 0 rather than the result of a division
    // by zero. With a total of 200, 150 perfect hits give 0.75.
    total = std::max(1.0, total);
    proPerfect->setValue(perfect / total);
    proNice->setValue(nice / total);
    proOK->setValue(ok / total);
    proMiss->setValue(miss / total);
    proMistake->setValue(mistake / total);
}

Ref<TextRenderer> StatProxy::createScoreTxt(const std::string& style) {
    return createBoundText(delayScore, orDescriptive(style));
}

Ref<TextRenderer> StatProxy::createProgressLabel(double width, const std::string& style) {
    Ref<TextRenderer> label = createBoundText(delayInteraction, orDescriptive(style));
    label->setWidth(width);
    label->validate();
    return label;
}

Ref<RingBar> StatProxy::createProgressBar(double size, std::int32_t bgcolor) {
    // Zero is a real colour, black, so only negative values select the default.
    Ref<RingBar> ring = createRing(size, bgcolor >= 0 ? bgcolor : 0x422C86);
    NumericBinder::createSingleSourceBinder(delayInteraction, ring);
    return ring;
}

Ref<HorizontalBar> StatProxy::createPerfectBar(double width, double height, std::int32_t bgcolor) {
    return createAccuracyBar(delayPerfect, width, height, bgcolor);
}

Ref<HorizontalBar> StatProxy::createNiceBar(double width, double height, std::int32_t bgcolor) {
    return createAccuracyBar(delayNice, width, height, bgcolor);
}

Ref<HorizontalBar> StatProxy::createOKBar(double width, double height, std::int32_t bgcolor) {
    return createAccuracyBar(delayOK, width, height, bgcolor);
}

Ref<HorizontalBar> StatProxy::createMissBar(double width, double height, std::int32_t bgcolor) {
    return createAccuracyBar(delayMiss, width, height, bgcolor);
}

Ref<HorizontalBar> StatProxy::createMistakeBar(double width, double height, std::int32_t bgcolor) {
    return createAccuracyBar(delayMistake, width, height, bgcolor);
}

// `paddingBar` is read once, here, so a change affects only bars created later. At 6, a bar asked
// for at 200 by 20 becomes 194 by 14.
Ref<HorizontalBar> StatProxy::createAccuracyBar(NumericProperty* property, double width, double height,
                                                std::int32_t bgcolor) const {
    return createBoundBar(property, {width - paddingBar, height - paddingBar}, Constants::COLOR_GREEN,
                          bgcolor >= 0 ? createPatch(bgcolor, 0.7) : createPatch(0x2F1E64, 0.8));
}

} // namespace cadenzo
