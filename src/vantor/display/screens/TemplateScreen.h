#pragma once

#include "vantor/display/screens/BaseScreen.h"
#include "vantor/display/templates/TemplateOwner.h"

namespace vantor {

/// A screen that a template lays out, as it does a dialog. Subclasses place their content in
/// `templateInitializeHandler`.
class TemplateScreen : public TemplateOwner<BaseScreen, BaseTemplate> {
public:
    explicit TemplateScreen(std::string name, BaseTemplate* prototype = nullptr, GUIDesigner* designer = nullptr,
                            ITransitionListener* listener = nullptr);

    /// Above the template, outside its layout.
    void addChildToScreen(DisplayObject* child) { BaseScreen::addChildAt(child, numChildren()); }

    /// The screen's own animations run together with the template's, and leave its touches alone.
    bool isAnimating() const override;
    bool startShowAnimation() override;
    double startHideAnimation() override;
};

/// A screen on the standard template.
class WelcomeScreen : public TemplateScreen {
public:
    explicit WelcomeScreen(std::string name, DefaultTemplate* prototype = nullptr, GUIDesigner* designer = nullptr,
                           ITransitionListener* listener = nullptr)
        : TemplateScreen(std::move(name), prototype, designer, listener) {}

    DefaultTemplate* getTemplate() const { return as<DefaultTemplate>(_template); }
};

/// A screen with a back button and an optional next button as its responses.
class InBetweenScreen : public TemplateScreen {
public:
    InBetweenScreen(std::string name, const UiText& title, Button* btnBack, Button* btnNext = nullptr,
                    DefaultTemplate* prototype = nullptr, GUIDesigner* designer = nullptr,
                    ITransitionListener* listener = nullptr);

    DefaultTemplate* getTemplate() const { return as<DefaultTemplate>(_template); }
    Button* btnBack() const { return _btnBack; }
    Button* btnNext() const { return _btnNext; }

private:
    Ref<Button> _btnBack;
    Ref<Button> _btnNext;
};

} // namespace vantor
