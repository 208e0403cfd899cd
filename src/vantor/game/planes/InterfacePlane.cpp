/*
 * Puts display objects on the plane in areas that the designer looks up by name, and makes game
 * keys of some of them. Each placing method ends in `addAsItIs`, which sets whether the object
 * takes touches and makes it a child. The game methods register a controller with the script
 * first, so the script, which is only held weakly, must still exist at that point. The controllers
 * made here all write to the plane's one recorder.
 */
#include "vantor/game/planes/InterfacePlane.h"

#include "platform/ui/Button.h"
#include "vantor/constants/Border.h"
#include "vantor/game/controllers/ButtonController.h"
#include "vantor/game/controllers/KeyboardController.h"
#include "vantor/game/controllers/TouchController.h"
#include "vantor/game/script/IScript.h"

namespace vantor {

InterfacePlane::InterfacePlane(GUIDesigner* designer, IScript* script, IKeyRecorder* recorder, double scale)
    : BasePlane(scale, 0, 0), _designer(designer), _script(script), _recorder(recorder) {}

DisplayObject* InterfacePlane::addGUIChildWithPoint(DisplayObject* ui, const std::string& cellName,
                                                    const Resize& resize, bool touchable) {
    const Point corner = _designer->getPoint({cellName}, Border::TOP_RIGHT, resize);
    ui->setPosition(corner.x, corner.y);
    return addAsItIs(ui, touchable);
}

DisplayObject* InterfacePlane::addGUIChild(DisplayObject* ui, const AreaNames& cellNames, const Resize& padding,
                                           bool touchable) {
    // The object that `getRect` hands back is the one that is added and returned, so callers
    // should go on with the result.
    return addAsItIs(_designer->getRect(cellNames, padding, ui), touchable);
}

DisplayObject* InterfacePlane::addGUIChildWithResize(DisplayObject* ui, const AreaNames& names, const Resize& resize,
                                                     bool touchable) {
    return names.empty() ? addAsItIs(ui, touchable) : addGUIChild(ui, names, resize, touchable);
}

DisplayObject* InterfacePlane::addGUIChildWithAlign(DisplayObject* ui, const AreaNames& names, std::uint32_t border,
                                                    const Resize& resize, bool touchable) {
    // A control is validated before it is aligned, because the alignment works with the object's
    // own size, which must be up to date.
    if (auto* control = as<Control>(ui)) {
        control->validate();
    }
    if (!names.empty()) {
        _designer->align(names, ui, border, 0, resize);
    }
    return addAsItIs(ui, touchable);
}

Button* InterfacePlane::addGameButton(Button* button, std::uint32_t keycode, const AreaNames& cellNames,
                                      const Resize& resize) {
    // The placed object is dropped and the button itself returned, so that the caller keeps the
    // `Button` type.
    addGameCustomController(button, make<ButtonController>(button, _recorder, keycode), cellNames, resize);
    return button;
}

DisplayObject* InterfacePlane::addGameTouchButton(DisplayObject* ui, std::uint32_t keycode, const AreaNames& cellNames,
                                                  const Resize& resize, bool canHold) {
    return addGameCustomController(ui, make<TouchController>(ui, _recorder, keycode, canHold), cellNames, resize);
}

// An empty list of names still goes to the designer here, unlike in `addGUIChildWithResize`. Touch
// is switched on, since the placing methods leave it off by default.
DisplayObject* InterfacePlane::addGameCustomController(DisplayObject* ui, IController* controller,
                                                       const AreaNames& cellNames, const Resize& resize) {
    _script->registerCycle(controller);
    return addGUIChild(ui, cellNames, resize, true);
}

// There is nothing to display, so this only registers; each call adds another controller.
void InterfacePlane::addKeyboard() {
    _script->registerCycle(make<KeyboardController>(_recorder));
}

DisplayObject* InterfacePlane::addAsItIs(DisplayObject* ui, bool touchable) {
    ui->setTouchable(touchable);
    addChild(ui);
    return ui;
}

} // namespace vantor
