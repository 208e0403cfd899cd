#pragma once

#include "vantor/game/cycle/ICycle.h"

#include <functional>

namespace vantor {

class IProperty;

/// Carries a property's state into something on screen.
class IBinder : public virtual IDestroy {
public:
    virtual void refresh(IProperty* property) = 0;
};

/// A cycle that binders listen to.
class IBinded : public virtual IBasicCycle {
public:
    /// Takes the binder over and refreshes it at once.
    virtual void addBinder(IBinder* binder) = 0;
    virtual void removeBinder(IBinder* binder) = 0;
    virtual void removeAllBinders() = 0;
    virtual void refreshBinders() = 0;
};

using ToStringFunc = std::function<std::string()>;

/// An observable value. Writing only marks it changed; its next update refreshes the binders, once.
class IProperty : public virtual IBinded, public virtual IChange {
public:
    virtual void setToStringFunc(ToStringFunc func) = 0;
    virtual std::string toString() const = 0;
};

/// The members of a property that depend on the type of its value.
template <class T>
class IValueProperty : public virtual IProperty {
public:
    /// What `reset`, and so `init`, restores.
    virtual T defaultValue() const = 0;
    virtual void setDefaultValue(T value) = 0;
    /// The value that the binders were last refreshed with.
    virtual T oldValue() const = 0;
    virtual T value() const = 0;
    virtual void setValue(T value) = 0;
};

/// A number that keeps minimum <= value <= ceiling <= maximum.
class INumericProperty : public virtual IValueProperty<double> {
public:
    using Member = double (INumericProperty::*)() const;
    /// The getter of the number called `name`, such as "value" or "offset"; throws when there is none.
    static Member memberNamed(std::string_view name);

    /// Whether setting the maximum also sets the ceiling.
    virtual bool autoCeiling() const = 0;
    virtual void setAutoCeiling(bool autoCeiling) = 0;
    virtual double minimum() const = 0;
    virtual void setMinimum(double minimum) = 0;
    virtual double maximum() const = 0;
    virtual void setMaximum(double maximum) = 0;
    /// The highest value allowed for now.
    virtual double ceiling() const = 0;
    virtual void setCeiling(double ceiling) = 0;
    /// Pulls the ceiling and the value into their bounds.
    virtual void validateValue() = 0;

    double rangeMax() const { return maximum() - minimum(); }
    double rangeCeiling() const { return ceiling() - minimum(); }
    double delta() const { return value() - oldValue(); }
    double offset() const { return value() - minimum(); }

private:
    // A pointer to a member of a virtual base cannot become a `Member`.
    double currentNumber() const { return value(); }
    double oldNumber() const { return oldValue(); }
    double defaultNumber() const { return defaultValue(); }
};

} // namespace vantor
