#pragma once

#include "cadenzo/Prelude.h"
#include "platform/ui/TextRenderer.h"
#include "vantor/display/animation/juggler/CycleJuggler.h"
#include "vantor/game/properties/NumericProperty.h"
#include "vantor/game/properties/TextProperty.h"

namespace vantor {
class HorizontalBar;
class RingBar;
} // namespace vantor

namespace cadenzo {

class GameStat;
class SongSlotData;

/// A play's result or a song's record, as numbers that climb to their values and the views that show them. They move
/// only while a host keeps this on an animation clock. A negative `bgcolor` stands for the usual one.
class StatProxy : public CycleJuggler {
public:
    StatProxy();

    void fromStatResult(GameStat* stat);
    /// Null stands for a song without a record. The score and the shares climb from zero again.
    void fromSaveData(const SongSlotData* slot);

    Ref<TextRenderer> createScoreTxt(const std::string& style = {});
    Ref<TextRenderer> createProgressLabel(double width, const std::string& style = {});
    Ref<RingBar> createProgressBar(double size, std::int32_t bgcolor = -1);
    Ref<HorizontalBar> createPerfectBar(double width, double height, std::int32_t bgcolor = -1);
    Ref<HorizontalBar> createNiceBar(double width, double height, std::int32_t bgcolor = -1);
    Ref<HorizontalBar> createOKBar(double width, double height, std::int32_t bgcolor = -1);
    Ref<HorizontalBar> createMissBar(double width, double height, std::int32_t bgcolor = -1);
    Ref<HorizontalBar> createMistakeBar(double width, double height, std::int32_t bgcolor = -1);

    std::int32_t rank = -1;
    /// Taken off the width and the height of each accuracy bar.
    double paddingBar = 6;

    const Ref<NumericProperty> proScore = make<NumericProperty>();
    const Ref<NumericProperty> delayScore = follow(proScore, 9, 127);
    /// The hits made, out of those that the song requires.
    const Ref<NumericProperty> proInteraction = make<NumericProperty>();
    const Ref<NumericProperty> delayInteraction = follow(proInteraction, 20, 17);
    // Each kind of hit, as a share of those that the song requires.
    const Ref<NumericProperty> proPerfect = createShare();
    const Ref<NumericProperty> delayPerfect = followShare(proPerfect);
    const Ref<NumericProperty> proNice = createShare();
    const Ref<NumericProperty> delayNice = followShare(proNice);
    const Ref<NumericProperty> proOK = createShare();
    const Ref<NumericProperty> delayOK = followShare(proOK);
    const Ref<NumericProperty> proMiss = createShare();
    const Ref<NumericProperty> delayMiss = followShare(proMiss);
    const Ref<NumericProperty> proMistake = createShare();
    const Ref<NumericProperty> delayMistake = followShare(proMistake);
    const Ref<TextProperty> proDifficulty;
    const Ref<TextProperty> proCombo;

private:
    static Ref<NumericProperty> createShare();
    /// Registers a copy of `source` that rises gradually and falls at once.
    Ref<NumericProperty> follow(NumericProperty* source, double factor, double snapThreshold);
    Ref<NumericProperty> followShare(NumericProperty* share);
    void setShares(double perfect, double nice, double ok, double miss, double mistake, double total);
    Ref<HorizontalBar> createAccuracyBar(NumericProperty* property, double width, double height,
                                         std::int32_t bgcolor) const;
};

} // namespace cadenzo
