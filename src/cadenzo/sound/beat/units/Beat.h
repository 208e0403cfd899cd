#pragma once

#include "cadenzo/sound/beat/units/BaseGroup.h"
#include "cadenzo/sound/beat/units/INormBeatProperty.h"

namespace pugi {
class xml_node;
}

namespace cadenzo {

/// One detected beat, from which the game makes a note. Times are analysis steps. A plain value.
class Beat final : public BaseGroup, public INormBeatProperty {
public:
    double peakEnergy() const { return _peakEnergy; }
    double avgEnergy() const { return _avgEnergy; }
    double minEnergy() const { return _minEnergy; }

    uint32_t startTimeIndex() const { return _startTimeIndex; }
    uint32_t endTimeIndex() const { return _endTimeIndex; }
    uint32_t timeIndexSpan() const { return _endTimeIndex - _startTimeIndex + 1; }
    /// From this beat's start to the start of the last beat of its series, unless a fixed span was given.
    int32_t seriesTimeIndexSpan() const;
    int32_t peakTimeIndex() const { return _peakTimeIndex; }
    /// The first step whose energy is above the mean.
    int32_t noticableStartTimeIndex() const { return _noticableStartTimeIndex; }
    /// The length of the series that this beat heads.
    uint32_t numBeats() const { return _numBeats; }

    double normPeakEnergy() const override { return _normPeakEnergy; }
    void setNormPeakEnergy(double value) { _normPeakEnergy = value; }
    double normTimeIndexSpan() const override { return _normTimeIndexSpan; }
    void setNormTimeIndexSpan(double value) { _normTimeIndexSpan = value; }

    bool isValid() const override { return _isValid; }
    void setIsValid(bool value = false) override;

    /// A reduced beat is left out of a play unless the song counts as intense.
    bool isReduced() const { return _isReduced; }
    void setIsReduced(bool value = false) { _isReduced = value; }

    void setBeatProperty(bool isReduced, uint32_t numBeats, uint32_t timeIndex, uint32_t timeIndexSpan,
                         double peakEnergy, int32_t seriesTimeIndexSpan = -1);
    /// Works the beat out from its samples; the peak is cut to multiples of 1 / `roundFactor`.
    void refreshBeatProperty(double roundFactor);

    /// Takes `beat` and its series into this one's. The original is left invalid.
    void setNextBeat(Beat& beat);
    /// The series without this beat, or null for a single beat. Changes nothing.
    const Beat* removeHeaderBeat() const;
    /// Drops the last beat of the series; false for a single beat.
    bool removeTailBeat();
    /// Stretches this beat to the end of `beat`, which is left invalid; false unless both are single beats.
    bool mergeIntoSingleBeat(Beat& beat);
    void delayStartTimeIndex(uint32_t steps);
    void shortenEndTimeIndex(uint32_t steps);

    /// A beat with the stored values only: no samples, series or chord.
    Beat clone() const;

    /// Missing or unreadable attributes never fail: they read as 0, or as NaN for an unreadable energy.
    void fromXML(const pugi::xml_node& element);
    /// Appends this beat to `parent` as a `beat` element, and gives that element.
    pugi::xml_node toXML(pugi::xml_node parent) const;
    /// Reads the element, and throws if that changed any stored value.
    void validateXML(const pugi::xml_node& element);

    /// The play adds chord notes to this beat.
    bool hasChord = false;

private:
    double _peakEnergy = 0;
    double _avgEnergy = 0;
    double _minEnergy = 0;
    uint32_t _startTimeIndex = 0;
    uint32_t _endTimeIndex = 0;
    int32_t _seriesTimeIndexSpan = -1;
    int32_t _peakTimeIndex = -1;
    int32_t _noticableStartTimeIndex = std::numeric_limits<int32_t>::max();
    double _normPeakEnergy = 0;
    double _normTimeIndexSpan = 0;
    /// Holds one beat or none; a vector, because a class cannot hold an optional of itself.
    std::vector<Beat> _nextBeat;
    uint32_t _numBeats = 1;
    bool _isValid = true;
    bool _isReduced = false;
};

using BeatList = std::vector<Beat>;

} // namespace cadenzo
