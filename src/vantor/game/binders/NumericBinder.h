#pragma once

#include "vantor/game/binders/IVisualNumeric.h"
#include "vantor/game/binders/TextBinder.h"

namespace vantor {

/// Copies one number of a numeric property into one number of a bar.
class NumericBinder : public TextBinder {
public:
    /// The view shows the property's value, maximum and ceiling.
    static IVisualNumeric* createSingleSourceBinder(INumericProperty* value, IVisualNumeric* view,
                                                    INumericProperty* delayValue = nullptr);
    /// The same, measured from the property's minimum.
    static IVisualNumeric* createOffsetSingleSourceBinder(INumericProperty* value, IVisualNumeric* view,
                                                          INumericProperty* delayValue = nullptr);
    /// A property for each of the view's numbers; all but the first may be null.
    static IVisualNumeric* createDynamicSourceBinder(INumericProperty* value, INumericProperty* delayValue,
                                                     INumericProperty* ceiling, INumericProperty* max,
                                                     IVisualNumeric* view);

    explicit NumericBinder(IVisualNumeric* view, std::string_view displayObjectPropertyName = "value",
                           std::string_view propertyName = "value");

    void refresh(IProperty* property) override;

private:
    using Setter = void (IVisualNumeric::*)(double);

    static Setter setterNamed(std::string_view name);

    Weak<IVisualNumeric> _view;
    Setter _write;
    INumericProperty::Member _read;
};

} // namespace vantor
