#pragma once

#include "cadenzo/Prelude.h"
#include "platform/ui/LayoutGroup.h"
#include "vantor/constants/Border.h"
#include "vantor/display/layout/GUIDesigner.h"

namespace cadenzo {

/// One of the views in the song list's top drawer: as wide as the stage and `height` high, less a margin all round.
class BaseView : public LayoutGroup {
public:
    BaseView(double height, double margin);

    /// With the margins.
    double outerHeight() const { return _outerHeight; }

protected:
    /// Adds the child, stretched over the areas.
    void fill(DisplayObject* child, const AreaNames& names, const Resize& resize = {});
    /// Adds a text as wide as the areas, in the middle of their height.
    void addText(TextRenderer* text, const AreaNames& names);

    const Ref<GUIDesigner> _designer;

private:
    double _outerHeight;
};

} // namespace cadenzo
