#pragma once

#include <cstdint>
#include <vector>

namespace vantor {

/// Mean and spread of the most recent numbers of a series.
///
/// Each number's deviation is taken against the average as it stood before the number arrived, so the variance lags
/// the window's exact one. Note charts depend on this arithmetic to the last bit.
class Statistic {
public:
    explicit Statistic(uint32_t maxLength);

    void addNumber(double number);

    uint32_t maxLength() const { return _maxLength; }
    double average() const { return _average; }
    double variance() const { return _variance; }
    double stdev() const { return _stdev; }

private:
    uint32_t _maxLength;
    std::vector<double> _numbers;
    std::vector<double> _sqDiffs;
    double _sumNumber = 0;
    double _sumSqDiff = 0;
    double _average = 0;
    double _variance = 0;
    double _stdev = 0;
};

} // namespace vantor
