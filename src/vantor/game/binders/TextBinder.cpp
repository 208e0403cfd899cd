/*
 * Shows a property as text in a named member of a display object. The factory methods create a
 * label, button or renderer when given none, then attach a binder to the property. From there
 * refresh carries the property's text across.
 */
#include "vantor/game/binders/TextBinder.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NamedProperties.h"
#include "vantor/display/GUIUtil.h"

namespace vantor {
namespace {

TextBinder* bindText(IProperty* property, DisplayObject* displayObject, std::string_view member) {
    // The constructor checks the member name and may throw, so a bad binder is never added to the
    // property.
    const auto binder = make<TextBinder>(displayObject, member);
    property->addBinder(binder);
    // The local reference ends here, so the caller's pointer depends on the property keeping the
    // binder.
    return binder;
}

} // namespace

DisplayObject* TextBinder::createNormalBinder(IProperty* property, DisplayObject* displayObject,
                                              std::string_view displayObjectPropertyName) {
    return bindText(property, displayObject, displayObjectPropertyName)->displayObject();
}

TextBinder* TextBinder::createLabelBinder(IProperty* property, Label* label) {
    return bindText(property, label ? label : make<Label>().get(), "text");
}

TextBinder* TextBinder::createButtonBinder(IProperty* property, Button* button) {
    return bindText(property, button ? button : make<Button>().get(), "label");
}

TextBinder* TextBinder::createTextRendererBinder(IProperty* property, TextRenderer* renderer, bool isBitmap) {
    return bindText(property, renderer ? renderer : GUIUtil::createGUIRendererWithFormat(isBitmap).get(), "text");
}

TextBinder::TextBinder(DisplayObject* displayObject, std::string_view displayObjectPropertyName)
    : _displayObject(displayObject), _displayObjectPropertyName(displayObjectPropertyName) {
    if (!namedProperty(displayObject, displayObjectPropertyName)) {
        throwMissingMember(displayObjectPropertyName);
    }
}

void TextBinder::throwMissingMember(std::string_view name) {
    throw Error(fmt::format("Cannot bind to a displayobject since it does not have \"{}\" property.", name));
}

void TextBinder::refresh(IProperty* property) {
    // A disposed property or a missing display object ends the refresh before anything is written
    // or called.
    if (property->isDisposed() || !_displayObject) {
        return;
    }
    setNamedProperty(_displayObject, _displayObjectPropertyName, property->toString());
    // Runs after the write, so the callback can adjust an object that already shows the new text.
    if (onRefreshFunc) {
        onRefreshFunc(property, _displayObject);
    }
}

} // namespace vantor
