#pragma once

#include "vantor/display/renderers/SimpleListItemRenderer.h"

namespace vantor {

/// Draws a `FacebookUserData`: the user's picture and name, and optionally the rank.
class FacebookListItemRenderer : public SimpleListItemRenderer {
public:
    explicit FacebookListItemRenderer(bool hasBubbleTrigger = false);

    /// Adds the rank label, which is hidden for rows without a rank.
    void showIndex(double offsetX = 7, double offsetY = 7, std::string_view style = "TITLE_TEXT_FORMAT_RIGHT");

protected:
    void commitData() override;
    void layout() override;

private:
    Ref<TextRenderer> _txtIndex;
};

} // namespace vantor
