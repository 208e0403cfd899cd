#pragma once

#include "vantor/game/cycle/LeafCycle.h"
#include "vantor/game/properties/IProperty.h"

#include <vector>

namespace vantor {

/// What all properties share: the binders, the changed mark and the text form.
class BaseProperty : public LeafCycle, public virtual IProperty {
public:
    bool hasChanged() const override { return _hasValueChanged; }
    void setChanged(bool hasChanged) override { _hasValueChanged = hasChanged; }

    /// An empty function stands for `defaultToStringFunc`.
    void setToStringFunc(ToStringFunc func) override { _toStringFunc = std::move(func); }
    virtual std::string defaultToStringFunc() const = 0;
    /// The prefix, the rendered value and the suffix.
    std::string toString() const override;

    void addBinder(IBinder* binder) override;
    void removeBinder(IBinder* binder) override;
    void removeAllBinders() override { _binderList.clear(); }
    /// The binder added last is refreshed first.
    void refreshBinders() override;

    bool update() override;
    void dispose() override;
    bool destroy(bool validateDispose = false) override;

    std::string prefix;
    std::string suffix;

protected:
    /// Runs first in every update, for properties that work out their own value.
    virtual void computeValue() {}
    /// The binders have just been refreshed with the present value.
    virtual void onValuePublished() = 0;

private:
    bool _hasValueChanged = false;
    ToStringFunc _toStringFunc;
    std::vector<Ref<IBinder>> _binderList;
};

/// A property whose value is a `T`.
template <class T>
class ValueProperty : public BaseProperty, public virtual IValueProperty<T> {
public:
    explicit ValueProperty(const T& value) : _value(value), _oldValue(value), _defaultValue(value) {}

    T defaultValue() const override { return _defaultValue; }
    void setDefaultValue(T value) override { _defaultValue = std::move(value); }
    T oldValue() const override { return _oldValue; }
    T value() const override { return _value; }
    void setValue(T value) override {
        if (value != _value) {
            _value = std::move(value);
            setChanged(true);
        }
    }

    std::string defaultToStringFunc() const override { return Value(_value).toText(); }

    void reset(std::string_view type = {}) override {
        BaseProperty::reset(type);
        _value = _oldValue = _defaultValue;
        setChanged(true);
    }

protected:
    void onValuePublished() override { _oldValue = _value; }

    T _value;

private:
    T _oldValue;
    T _defaultValue;
};

} // namespace vantor
