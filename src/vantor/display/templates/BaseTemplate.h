#pragma once

#include "vantor/constants/Border.h"
#include "vantor/constants/Highlight.h"
#include "vantor/display/components/BaseComponent.h"
#include "vantor/display/layout/GUIDesigner.h"
#include "vantor/display/templates/DisplayAnimation.h"

namespace platform {
class Juggler;
}

namespace vantor {

class GroupHighlighter;
class IHighlighter;
class TweenInfoSet;

/// A frame of named areas, in which a dialog or a screen lays out its parts.
class ITemplate : public virtual IDisplayAnimation, public virtual IBackgroundSkin, public virtual IForegroundSkin {
public:
    virtual GUIDesigner* designer() const = 0;
    virtual void setDesigner(GUIDesigner* designer) = 0;
    /// An animation clock that runs only while the template is on the stage.
    virtual Juggler* juggler() = 0;
    /// It is built when the template initialises.
    virtual void addHighlighter(IHighlighter* highlighter) = 0;

    /// Stretches the child over the named areas and adds it on top. Without names it is only added.
    virtual DisplayObject* addChildWithResize(DisplayObject* child, const AreaNames& names = {},
                                              const Resize& resize = {}) = 0;
    /// The child keeps its own size, and goes to that border of the areas.
    virtual DisplayObject* addChildWithAlign(DisplayObject* child, const AreaNames& names = {},
                                             std::uint32_t border = Border::TOP_LEFT, const Resize& resize = {}) = 0;
    /// Each child goes to the names at its index. The first ends on top.
    virtual void addChildrenWithResize(const std::vector<DisplayObject*>& children,
                                       const std::vector<AreaNames>& nameArray, const Resize& resize = {}) = 0;
    virtual void addChildrenWithAlign(const std::vector<DisplayObject*>& children,
                                      const std::vector<AreaNames>& nameArray, std::uint32_t border = Border::TOP_LEFT,
                                      const Resize& resize = {}) = 0;
};

/// The general frame. When it initialises it builds its highlighters into its designer; its skins then follow the
/// areas "BACKGROUND" and "FOREGROUND". It shows and hides by the tween sets pushed on it.
class BaseTemplate : public BaseSheet, public DisplayAnimation, public ITemplate {
public:
    /// `target` is the dialog or screen that owns the template; a prototype has none.
    BaseTemplate(Object* target, GUIDesigner* designer);

    /// A template of the same class with the same settings, over `designer` or else over a copy of this one's. Skins,
    /// tokens, highlighters and animations are not copied.
    Ref<BaseTemplate> clone(Object* target = nullptr, GUIDesigner* designer = nullptr) const;

    Object* target() const { return _target; }
    GUIDesigner* designer() const override { return _designer; }
    void setDesigner(GUIDesigner* designer) override { _designer = designer; }
    Juggler* juggler() override;
    void addHighlighter(IHighlighter* highlighter) override;
    void setBackgroundSkin(DisplayObject* skin) override;
    void setForegroundSkin(DisplayObject* skin) override;

    DisplayObject* addChildWithResize(DisplayObject* child, const AreaNames& names = {},
                                      const Resize& resize = {}) override;
    DisplayObject* addChildWithAlign(DisplayObject* child, const AreaNames& names = {},
                                     std::uint32_t border = Border::TOP_LEFT, const Resize& resize = {}) override;
    void addChildrenWithResize(const std::vector<DisplayObject*>& children, const std::vector<AreaNames>& nameArray,
                               const Resize& resize = {}) override;
    void addChildrenWithAlign(const std::vector<DisplayObject*>& children, const std::vector<AreaNames>& nameArray,
                              std::uint32_t border = Border::TOP_LEFT, const Resize& resize = {}) override;

    void pushTweenInfoSet(TweenInfoSet* tweenInfoSet);
    void defaultShowAnimationFunc(DisplayObject* displayObject);
    /// Answers the longest of the sets' durations.
    double defaultHideAnimationFunc(DisplayObject* displayObject);
    bool startShowAnimation() override;
    double startHideAnimation() override { return startHiding(this); }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

    /// A subclass answers a new object of its own class.
    virtual Ref<BaseTemplate> instantiate(Object* target, GUIDesigner* designer) const;
    virtual void copySettingsTo(BaseTemplate& copy) const;
    /// The two steps of initialising: the areas, then the template's own parts.
    virtual void buildStructure();
    virtual void initializeTemplate() {}

private:
    void fitSkins();
    void followStage();
    void stopJuggler();

    Weak<Object> _target;
    Ref<GUIDesigner> _designer;
    Ref<Juggler> _juggler;
    std::vector<Ref<TweenInfoSet>> _tweenInfoSets;
    Ref<GroupHighlighter> _highlighters;
};

} // namespace vantor
