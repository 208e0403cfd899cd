#include "vantor/util/Statistic.h"

#include <algorithm>
#include <cmath>

namespace vantor {

Statistic::Statistic(uint32_t maxLength) : _maxLength(maxLength) {}

void Statistic::addNumber(double number) {
    _sumNumber += number;
    _numbers.push_back(number);

    const double deviation = number - _average;
    _sqDiffs.push_back(deviation * deviation);
    _sumSqDiff += _sqDiffs.back();

    // The windows are short, and a vector stops allocating once it is full.
    if (_numbers.size() > _maxLength) {
        _sumNumber -= _numbers.front();
        _numbers.erase(_numbers.begin());
        _sumSqDiff -= _sqDiffs.front();
        _sqDiffs.erase(_sqDiffs.begin());
    }

    const double count = std::max(static_cast<double>(_numbers.size()), 1.0);
    _average = _sumNumber / count;
    // Rounding in the running sum can leave a crumb below zero.
    _variance = std::max(_sumSqDiff / count, 0.0);
    _stdev = std::sqrt(_variance);
}

} // namespace vantor
