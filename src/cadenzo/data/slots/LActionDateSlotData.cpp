/*
 * Keeps a short log of local times and answers, in whole days, how far back it reaches and how
 * many entries fall on one day. Times are appended in the order they are given, so the front is
 * taken as the oldest; trimming and the longest offset both rely on that.
 */
#include "cadenzo/data/slots/LActionDateSlotData.h"

#include <algorithm>

namespace cadenzo {

namespace {

constexpr const char* TIMES_MEMBER = "_actionLocalTimes";

double dayOf(double localTime) {
    return std::trunc(localTime / LActionDateSlotData::NUM_SECONDS_PER_DAY);
}

} // namespace

std::int32_t LActionDateSlotData::getLongestOffset(double estimateLocalTime) const {
    if (_actionLocalTimes.empty()) {
        return 0;
    }
    const double midnight = std::floor(_actionLocalTimes.front() / NUM_SECONDS_PER_DAY) * NUM_SECONDS_PER_DAY;
    // Measuring from midnight lets the cut toward zero drop the hours of the present day: an entry
    // at 01:00 on day 10, asked about at 02:00 on day 13, gives -3.08 and so -3.
    return toInt32((midnight - estimateLocalTime) / NUM_SECONDS_PER_DAY);
}

unsigned LActionDateSlotData::getNumActionsWith(double estimateLocalTime, std::int32_t offset) const {
    return static_cast<unsigned>(std::ranges::count(_actionLocalTimes, dayOf(estimateLocalTime) + offset, dayOf));
}

void LActionDateSlotData::addLocalTime(double estimateLocalTime, std::size_t maxLen) {
    _actionLocalTimes.push_back(estimateLocalTime);
    while (_actionLocalTimes.size() > maxLen) {
        _actionLocalTimes.erase(_actionLocalTimes.begin());
    }
}

void LActionDateSlotData::removeLastLocalTIme() {
    if (!_actionLocalTimes.empty()) {
        _actionLocalTimes.pop_back();
    }
}

Value::Map LActionDateSlotData::members() const {
    Value::Map members = LBaseSlotData::members();
    members[TIMES_MEMBER] = Value::Array(_actionLocalTimes.begin(), _actionLocalTimes.end());
    return members;
}

void LActionDateSlotData::setMembers(const Value& members) {
    LBaseSlotData::setMembers(members);
    // Clearing first makes a second load replace the entries instead of adding to them.
    _actionLocalTimes.clear();
    for (const Value& time : members[TIMES_MEMBER].array()) {
        _actionLocalTimes.push_back(time.toNumber());
    }
}

} // namespace cadenzo
