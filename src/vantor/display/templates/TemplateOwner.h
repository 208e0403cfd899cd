#pragma once

#include "vantor/display/templates/DefaultTemplate.h"

namespace vantor {

/// The owner of a template.
class ITemplateListener : public virtual Object {
public:
    /// Runs once, when the template's areas exist: the moment to place the content.
    virtual void templateInitializeHandler() = 0;
    virtual DisplayObject* addChildWithResize(DisplayObject* child, const AreaNames& names = {},
                                              const Resize& resize = {}) = 0;
};

/// A `Base` control whose first child is a template, into which go all children that are added to it.
template <class Base, class Template>
class TemplateOwner : public Base, public ITemplateListener {
public:
    using Base::Base;

    Template* getTemplate() const { return _template; }
    GUIDesigner* designer() const { return _template->designer(); }

    void templateInitializeHandler() override {}
    void addChild(DisplayObject* child) override { _template->addChild(child); }
    void addChildAt(DisplayObject* child, int index) override { _template->addChildAt(child, index); }
    DisplayObject* addChildWithResize(DisplayObject* child, const AreaNames& names = {},
                                      const Resize& resize = {}) override {
        return _template->addChildWithResize(child, names, resize);
    }

protected:
    /// Takes a clone of `prototype`, or else of the default one. Throws `failure` when there is neither.
    void cloneTemplate(const Template* prototype, GUIDesigner* layout, const char* failure) {
        const Template* source = prototype ? prototype : DefaultTemplate::PROTOTYPE.get();
        if (!source) {
            throw Error(failure);
        }
        _template = source->clone(this, layout);
        _template->addEventListener(ControlEvent::INITIALIZE, this, [this] { templateInitializeHandler(); });
        Base::addChildAt(_template, 0);
    }

    Ref<Template> _template;
};

} // namespace vantor
