#pragma once

#include "cadenzo/sound/beat/units/SampleData.h"

#include <vector>

namespace cadenzo {

/// A list of samples that counts how many were added.
class BaseGroup {
public:
    BaseGroup() = default;
    BaseGroup(const BaseGroup&) = default;
    BaseGroup(BaseGroup&&) = default;
    BaseGroup& operator=(const BaseGroup&) = default;
    BaseGroup& operator=(BaseGroup&&) = default;
    virtual ~BaseGroup() = default;

    uint32_t numSample() const { return _numSample; }
    uint32_t getNumSample(bool validOnly) const;

    const std::vector<SampleData>& samples() const { return _samples; }
    /// Replaces the list; `numSample` stays as it is.
    void setSamples(std::vector<SampleData> samples) { _samples = std::move(samples); }

    virtual void addSample(const SampleData& sample);
    /// Sets the flag of every sample.
    virtual void setIsValid(bool value = false);

protected:
    std::vector<SampleData> _samples;

private:
    uint32_t _numSample = 0;
};

} // namespace cadenzo
