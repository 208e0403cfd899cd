#pragma once

#include "platform/ui/Control.h"
#include "vantor/game/binders/IVisualNumeric.h"

#include <array>

namespace vantor {

/// What the straight and the round bar share: four numbers, a change of which asks for a redraw.
class BaseNumericBar : public Control, public IVisualNumeric {
public:
    double value() const override { return _value; }
    void setValue(double value) override { change(_value, value); }
    double delayValue() const override { return _delayValue; }
    void setDelayValue(double delayValue) override { change(_delayValue, delayValue); }
    double maximum() const override { return _maximum; }
    void setMaximum(double maximum) override { change(_maximum, maximum); }
    double ceiling() const override { return _ceiling; }
    void setCeiling(double ceiling) override { change(_ceiling, ceiling); }

protected:
    /// In the order in which they are stacked, bottom first.
    enum Layer { MAXIMUM, CEILING, DELAY, MAIN, LAYER_COUNT };

    explicit BaseNumericBar(double full) : _value(full), _delayValue(full), _maximum(full), _ceiling(full) {}

    double numberOf(Layer layer) const { return std::array{_maximum, _ceiling, _delayValue, _value}.at(layer); }

private:
    double _value;
    double _delayValue;
    double _maximum;
    double _ceiling;
};

} // namespace vantor
