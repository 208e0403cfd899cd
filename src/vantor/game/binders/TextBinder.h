#pragma once

#include "platform/display/DisplayObject.h"
#include "vantor/game/properties/IProperty.h"

namespace platform {
class Button;
class Label;
class TextRenderer;
} // namespace platform

namespace vantor {

/// Writes a property's text, untranslated, into a member of a display object, such as "text". It does not keep
/// that object alive, so one that a factory makes has to be given a parent within the frame.
class TextBinder : public virtual IBinder {
public:
    // Each of these adds its binder to the property, which refreshes it at once.
    static DisplayObject* createNormalBinder(IProperty* property, DisplayObject* displayObject,
                                             std::string_view displayObjectPropertyName = "text");
    static TextBinder* createLabelBinder(IProperty* property, Label* label = nullptr);
    static TextBinder* createButtonBinder(IProperty* property, Button* button = nullptr);
    static TextBinder* createTextRendererBinder(IProperty* property, TextRenderer* renderer = nullptr,
                                                bool isBitmap = true);

    /// Throws when the object has no such member.
    explicit TextBinder(DisplayObject* displayObject, std::string_view displayObjectPropertyName = "text");

    DisplayObject* displayObject() const { return _displayObject; }
    /// Does nothing for a disposed property.
    void refresh(IProperty* property) override;
    bool destroy(bool) override { return true; }

    /// Called after each text that is written.
    std::function<void(IProperty*, DisplayObject*)> onRefreshFunc;

protected:
    /// For a subclass that writes something other than text.
    TextBinder(DisplayObject* displayObject, std::nullptr_t) : _displayObject(displayObject) {}

    [[noreturn]] static void throwMissingMember(std::string_view name);

private:
    Weak<DisplayObject> _displayObject;
    std::string _displayObjectPropertyName;
};

} // namespace vantor
