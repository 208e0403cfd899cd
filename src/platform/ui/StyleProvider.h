#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The style tokens of a control, each once, in the order they were added.
class StyleNameList {
public:
    /// An empty name is ignored.
    void add(std::string_view name);
    void remove(std::string_view name);
    bool contains(std::string_view name) const;

    const std::vector<std::string>& names() const { return _names; }
    auto begin() const { return _names.begin(); }
    auto end() const { return _names.end(); }

private:
    std::vector<std::string> _names;
};

/// What a theme and a layout need of a control. Images that take part in styling implement it too.
class IControl : public virtual Object {
public:
    virtual StyleNameList& styleNameList() = 0;
    /// Styles the control if that has not happened yet, and lays it out now instead of before the next picture.
    virtual void validate() = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isEnabled() const = 0;
    virtual void setIsEnabled(bool value) = 0;
};

/// The looks of one class of control: a default style function, and others that a token selects instead.
class StyleProvider {
public:
    using StyleFunction = std::function<void(IControl*)>;

    /// An empty `styleName` sets the default function.
    void setFunction(std::string_view styleName, StyleFunction function);
    /// Runs the function of the control's first token that has one, or else the default function.
    void applyStyles(IControl* control) const;
    void clear();

private:
    std::map<std::string, StyleFunction, std::less<>> _functions;
};

} // namespace platform
