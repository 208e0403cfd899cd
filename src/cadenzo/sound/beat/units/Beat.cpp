/*
 * Derives a beat's figures from its samples, chains beats into series and converts them to and
 * from XML. Refreshing needs the sample list, whereas a clone or a beat read from XML has only the
 * stored figures. In a series each beat owns a copy of the next, and its count covers the chain
 * from itself on, so linking and dropping beats adjust the count and clear any fixed span.
 */
#include "cadenzo/sound/beat/units/Beat.h"

#include "cadenzo/Prelude.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace cadenzo {

namespace {

double numberIn(const pugi::xml_node& element, const char* name) {
    const std::string_view text = element.attribute(name).value();
    return text.empty() ? 0 : textToNumber(text);
}

auto storedValues(const Beat& beat) {
    return std::tuple(beat.isReduced(), beat.numBeats(), beat.startTimeIndex(), beat.timeIndexSpan(),
                      beat.seriesTimeIndexSpan(), beat.peakEnergy());
}

} // namespace

int32_t Beat::seriesTimeIndexSpan() const {
    // A negative span means none was fixed, so the chain is walked to its last beat. A head at
    // step 100 and a last beat at 130 give 31, as both ends count.
    if (_seriesTimeIndexSpan >= 0) {
        return _seriesTimeIndexSpan;
    }
    const Beat* last = this;
    while (!last->_nextBeat.empty()) {
        last = &last->_nextBeat.front();
    }
    return static_cast<int32_t>(last->_startTimeIndex - _startTimeIndex + 1);
}

void Beat::setIsValid(bool value) {
    _isValid = value;
    BaseGroup::setIsValid(value);
}

void Beat::setBeatProperty(bool isReduced, uint32_t numBeats, uint32_t timeIndex, uint32_t timeIndexSpan,
                           double peakEnergy, int32_t seriesTimeIndexSpan) {
    _isReduced = isReduced;
    _numBeats = numBeats;
    _startTimeIndex = timeIndex;
    // The end is inclusive: a start of 10 and a span of 4 end at 13.
    _endTimeIndex = timeIndex + timeIndexSpan - 1;
    _seriesTimeIndexSpan = seriesTimeIndexSpan;
    _peakEnergy = peakEnergy;
}

void Beat::refreshBeatProperty(double roundFactor) {
    // This also marks every sample in the list valid again.
    setIsValid(true);
    _isReduced = !_samples.empty() && _samples.front().isReduced();

    double sum = 0;
    double peak = 0;
    _minEnergy = std::numeric_limits<double>::max();
    _startTimeIndex = std::numeric_limits<uint32_t>::max();
    _endTimeIndex = 0;
    for (const SampleData& sample : _samples) {
        sum += sample.energy();
        // Of equal peaks, the latest one sets the peak's step.
        if (sample.energy() >= peak) {
            peak = sample.energy();
            _peakTimeIndex = static_cast<int32_t>(sample.timeIndex());
        }
        _minEnergy = std::min(_minEnergy, sample.energy());
        _startTimeIndex = std::min(_startTimeIndex, sample.timeIndex());
        _endTimeIndex = std::max(_endTimeIndex, sample.timeIndex());
    }
    _avgEnergy = sum / static_cast<double>(_samples.size());
    // Cuts rather than rounds: a peak of 3.27 with a factor of 10 is stored as 3.2.
    _peakEnergy = std::trunc(peak * roundFactor) / roundFactor;

    const auto noticeable =
        std::ranges::find_if(_samples, [this](const SampleData& sample) { return !(sample.energy() <= _avgEnergy); });
    // When no sample qualifies, the field keeps its earlier value.
    if (noticeable != _samples.end()) {
        _noticableStartTimeIndex = static_cast<int32_t>(noticeable->timeIndex());
    }
}

void Beat::setNextBeat(Beat& beat) {
    // Done before the copy below, so the copy held in the series is marked invalid too.
    beat.setIsValid(false);
    _numBeats += beat._numBeats;
    _seriesTimeIndexSpan = -1;
    _nextBeat = {beat};
}

const Beat* Beat::removeHeaderBeat() const {
    return _nextBeat.empty() ? nullptr : &_nextBeat.front();
}

bool Beat::removeTailBeat() {
    if (_nextBeat.empty()) {
        return false;
    }
    // The recursion ends at the last beat, which returns false and is then cleared by the beat
    // before it. In a series of three, the second drops the third, and the counts of the first two
    // go from 3 and 2 to 2 and 1.
    if (!_nextBeat.front().removeTailBeat()) {
        _nextBeat.clear();
    }
    --_numBeats;
    _seriesTimeIndexSpan = -1;
    return true;
}

bool Beat::mergeIntoSingleBeat(Beat& beat) {
    if (_numBeats != 1 || beat._numBeats != 1) {
        return false;
    }
    _endTimeIndex = beat._endTimeIndex;
    beat.setIsValid(false);
    return true;
}

void Beat::delayStartTimeIndex(uint32_t steps) {
    // The sum is taken in 64 bits so that it cannot wrap, and stops at the end step, which leaves
    // a span of at least one.
    _startTimeIndex = static_cast<uint32_t>(std::min<int64_t>(int64_t{_startTimeIndex} + steps, _endTimeIndex));
}

void Beat::shortenEndTimeIndex(uint32_t steps) {
    _endTimeIndex = static_cast<uint32_t>(std::max<int64_t>(int64_t{_endTimeIndex} - steps, _startTimeIndex));
}

Beat Beat::clone() const {
    Beat beat;
    // The series span is worked out now and stored as fixed, because the clone has no chain to
    // walk.
    beat.setBeatProperty(_isReduced, _numBeats, _startTimeIndex, timeIndexSpan(), _peakEnergy, seriesTimeIndexSpan());
    return beat;
}

void Beat::fromXML(const pugi::xml_node& element) {
    const auto whole = [&](const char* name) { return toUint32(numberIn(element, name)); };
    setBeatProperty(whole("ir") == 1, whole("b"), whole("t"), whole("s"), numberIn(element, "e"),
                    toInt32(numberIn(element, "st")));
}

pugi::xml_node Beat::toXML(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("beat");
    element.append_attribute("ir") = _isReduced ? 1 : 0;
    element.append_attribute("b") = _numBeats;
    element.append_attribute("t") = _startTimeIndex;
    element.append_attribute("s") = timeIndexSpan();
    element.append_attribute("st") = seriesTimeIndexSpan();
    element.append_attribute("e") = numberToText(_peakEnergy).c_str();
    return element;
}

void Beat::validateXML(const pugi::xml_node& element) {
    const auto before = storedValues(*this);
    fromXML(element);
    // An energy that reads as NaN throws as well, since NaN equals nothing. The values read stay
    // in the beat even then.
    if (storedValues(*this) != before) {
        throw Error("INVALID XML");
    }
}

} // namespace cadenzo
