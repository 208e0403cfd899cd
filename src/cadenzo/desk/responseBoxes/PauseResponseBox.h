#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/responseBoxes/BaseResponseBox.h"

namespace vantor {
class Script;
}

namespace cadenzo {

/// The menu of a paused play. It closes first, and then resumes or leaves the play.
class PauseResponseBox : public BaseResponseBox {
public:
    /// From a dialog's creation until it leaves the stage; otherwise null.
    static inline Weak<PauseResponseBox> current;

    explicit PauseResponseBox(Script* script, DefaultTemplate* prototype = nullptr, GUIDesigner* designer = nullptr);

    void templateInitializeHandler() override;

protected:
    void leftButtonTriggerHandler() override;
    void rightButtonTriggerHandler() override;

private:
    Weak<Script> _script;
};

} // namespace cadenzo
