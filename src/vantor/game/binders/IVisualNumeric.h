#pragma once

#include "vantor/Prelude.h"

namespace vantor {

/// A bar-like view that draws three numbers as shares of a maximum. The four are written in any order, and the view
/// draws from what stands when it is next drawn.
class IVisualNumeric : public virtual Object {
public:
    virtual double value() const = 0;
    virtual void setValue(double value) = 0;
    virtual double delayValue() const = 0;
    virtual void setDelayValue(double delayValue) = 0;
    virtual double maximum() const = 0;
    virtual void setMaximum(double maximum) = 0;
    virtual double ceiling() const = 0;
    virtual void setCeiling(double ceiling) = 0;
};

} // namespace vantor
