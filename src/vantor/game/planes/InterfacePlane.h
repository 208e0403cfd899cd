#pragma once

#include "vantor/display/layout/GUIDesigner.h"
#include "vantor/game/planes/BasePlane.h"

namespace platform {
class Button;
}

namespace vantor {

class IController;
class IKeyRecorder;
class IScript;

/// A plane that stays fixed on the screen, places controls in a designer's areas, and can make game keys of them.
class InterfacePlane : public BasePlane {
public:
    InterfacePlane(GUIDesigner* designer, IScript* script, IKeyRecorder* recorder, double scale = 1);

    GUIDesigner* designer() const { return _designer; }

    /// At the top right corner of the cell.
    DisplayObject* addGUIChildWithPoint(DisplayObject* ui, const std::string& cellName, const Resize& resize = {},
                                        bool touchable = false);
    /// With the position and size of the cells.
    DisplayObject* addGUIChild(DisplayObject* ui, const AreaNames& cellNames, const Resize& padding = {},
                               bool touchable = false);
    /// The same, but without names it stays where it is.
    DisplayObject* addGUIChildWithResize(DisplayObject* ui, const AreaNames& names = {}, const Resize& resize = {},
                                         bool touchable = false);
    /// With its own size, at a border of the cells; without names it stays where it is.
    DisplayObject* addGUIChildWithAlign(DisplayObject* ui, const AreaNames& names = {},
                                        std::uint32_t border = GUIDesigner::DEFAULT_BORDER, const Resize& resize = {},
                                        bool touchable = false);

    // These register a controller with the script.
    Button* addGameButton(Button* button, std::uint32_t keycode, const AreaNames& cellNames, const Resize& resize = {});
    DisplayObject* addGameTouchButton(DisplayObject* ui, std::uint32_t keycode, const AreaNames& cellNames,
                                      const Resize& resize = {}, bool canHold = false);
    DisplayObject* addGameCustomController(DisplayObject* ui, IController* controller, const AreaNames& cellNames,
                                           const Resize& resize = {});
    void addKeyboard();

private:
    DisplayObject* addAsItIs(DisplayObject* ui, bool touchable);

    Ref<GUIDesigner> _designer;
    Weak<IScript> _script;
    Ref<IKeyRecorder> _recorder;
};

} // namespace vantor
