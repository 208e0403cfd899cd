#pragma once

namespace cadenzo {

/// A beat measured against the others of its song: 0 is the least, 1 the mean.
class INormBeatProperty {
public:
    virtual double normPeakEnergy() const = 0;
    virtual double normTimeIndexSpan() const = 0;
    virtual bool isValid() const = 0;

protected:
    ~INormBeatProperty() = default;
};

} // namespace cadenzo
