#pragma once

#include "cadenzo/Prelude.h"
#include "platform/display/TextureAtlas.h"
#include "platform/ui/SlicedImage.h"
#include "vantor/display/templates/DefaultTemplate.h"

// What all screens and dialogs of the game have in common.
namespace cadenzo {

/// The theme's colour and scales, which hold before there are any pictures.
void setUpThemeConstants();
/// Registers the fonts, the named pictures and the theme, with its backgrounds.
void setUpTheme(TextureAtlas* atlas);

/// The ribbon behind a title; only its middle stretches.
Ref<Scale3Image> createBanner();

double dialogWidth();
/// The middle of the stage, as wide as a dialog.
Ref<GUIDesigner> createDialogArea(double height);
Ref<DefaultTemplate> createDialogTemplate();
Ref<DefaultTemplate> createScreenTemplate();

} // namespace cadenzo
