#pragma once

#include "cadenzo/Prelude.h"
#include "vantor/display/responseBoxes/ContentBox.h"
#include "vantor/display/screens/TemplateScreen.h"

namespace cadenzo {

/// Offers the licence, help with trouble and the credits, and a way to report a fault. A web build offers the maker's
/// page and the credits.
class AboutScreen : public InBetweenScreen {
public:
    explicit AboutScreen(std::string name, const UiText& title = {}, DefaultTemplate* prototype = nullptr,
                         GUIDesigner* designer = nullptr, bool isWeb = false, ITransitionListener* listener = nullptr);

    void templateInitializeHandler() override;

    void openEULAHandler() { _licenceBox->show(); }
    void openTroubleShootingHandler() { _troubleshootingBox->show(); }
    void openCreditsHandler() { _creditsBox->show(); }
    /// Opens the feedback dialog, in place of the troubleshooting one if that is open.
    void reportHandler();
    static void followUsHandler();

protected:
    void initialize() override;
    void draw() override;

private:
    std::vector<Ref<Button>> createContentButtons();

    bool _isWeb;
    Ref<SimpleBox> _licenceBox;
    Ref<SimpleBox> _troubleshootingBox;
    Ref<SimpleBox> _creditsBox;
};

} // namespace cadenzo
