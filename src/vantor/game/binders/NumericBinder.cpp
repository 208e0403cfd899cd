/*
 * Links numeric properties to the numbers of a bar, with one binder for each pair. The three
 * factory methods differ in which source member feeds which number, and each returns the view it
 * was given. A binder turns its two names into member pointers when it is built, so a refresh is
 * one read and one write.
 */
#include "vantor/game/binders/NumericBinder.h"

#include "vantor/game/properties/DelayNumericProperty.h"

namespace vantor {
namespace {

void bind(INumericProperty* property, std::string_view propertyName, IVisualNumeric* view, std::string_view viewName) {
    // A null property is skipped, which is what makes the delay and bound arguments optional; that
    // number of the view is then left alone.
    if (property) {
        property->addBinder(make<NumericBinder>(view, viewName, propertyName));
    }
}

/// A follower stands for the bound that it follows, so it gives its value.
void bindBound(INumericProperty* property, IVisualNumeric* view, std::string_view bound) {
    // For the view's maximum, a DelayNumericProperty is read through its value, while another
    // property is read through its own maximum.
    bind(property, as<DelayNumericProperty>(property) ? "value" : bound, view, bound);
}

} // namespace

IVisualNumeric* NumericBinder::createSingleSourceBinder(INumericProperty* value, IVisualNumeric* view,
                                                        INumericProperty* delayValue) {
    bind(value, "value", view, "value");
    bind(value, "maximum", view, "maximum");
    bind(value, "ceiling", view, "ceiling");
    bind(delayValue, "value", view, "delayValue");
    return view;
}

IVisualNumeric* NumericBinder::createOffsetSingleSourceBinder(INumericProperty* value, IVisualNumeric* view,
                                                              INumericProperty* delayValue) {
    // Value and bounds must share one origin. For a range of 20 to 100 at 50, measuring from the
    // minimum gives 30 out of 80.
    bind(value, "offset", view, "value");
    bind(value, "rangeMax", view, "maximum");
    bind(value, "rangeCeiling", view, "ceiling");
    bind(delayValue, "offset", view, "delayValue");
    return view;
}

IVisualNumeric* NumericBinder::createDynamicSourceBinder(INumericProperty* value, INumericProperty* delayValue,
                                                         INumericProperty* ceiling, INumericProperty* max,
                                                         IVisualNumeric* view) {
    bind(value, "value", view, "value");
    bindBound(max, view, "maximum");
    bind(delayValue, "value", view, "delayValue");
    bindBound(ceiling, view, "ceiling");
    return view;
}

NumericBinder::NumericBinder(IVisualNumeric* view, std::string_view displayObjectPropertyName,
                             std::string_view propertyName)
    : TextBinder(as<DisplayObject>(view), nullptr), _view(view), _write(setterNamed(displayObjectPropertyName)),
      _read(INumericProperty::memberNamed(propertyName)) {}

NumericBinder::Setter NumericBinder::setterNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Setter> SETTERS[] = {
        {"value", &IVisualNumeric::setValue},
        {"delayValue", &IVisualNumeric::setDelayValue},
        {"maximum", &IVisualNumeric::setMaximum},
        {"ceiling", &IVisualNumeric::setCeiling},
    };
    for (const auto& [setterName, setter] : SETTERS) {
        if (setterName == name) {
            return setter;
        }
    }
    // An unknown name fails while the binder is being built, not at a later refresh.
    throwMissingMember(name);
}

void NumericBinder::refresh(IProperty* property) {
    const auto* number = as<INumericProperty>(property);
    // If the view is gone, or the property is disposed or not numeric, the view keeps its last
    // number.
    if (_view && number && !number->isDisposed()) {
        (_view.get()->*_write)((number->*_read)());
    }
}

} // namespace vantor
