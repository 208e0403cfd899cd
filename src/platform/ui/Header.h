#pragma once

#include "platform/ui/SkinnedControl.h"
#include "platform/ui/TextRenderer.h"

namespace platform {

/// A bar with a title in its middle and items at its ends.
class Header : public SkinnedControl {
public:
    static inline StyleProvider globalStyleProvider;

    using Items = std::vector<Ref<DisplayObject>>;

    const std::string& title() const { return _title; }
    void setTitle(std::string value) { change(_title, std::move(value)); }
    void setTitleFormats(const LabelFormats& formats) { change(_titleFormats, formats); }
    /// Each from left to right.
    void setItems(Items left, Items right);
    /// Between items.
    double gap() const { return _gap; }
    void setGap(double value) { change(_gap, value); }
    /// Between the title and the items.
    double titleGap() const { return _titleGap; }
    void setTitleGap(double value) { change(_titleGap, value); }

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void initialize() override;
    void commit() override;
    Size measureContent() override;
    void layout() override;
    void onChildResized() override { invalidate(); }

private:
    /// The room that the items of one end take, with their gap to the title.
    Size endSize(const Items& items) const;

    std::string _title;
    LabelFormats _titleFormats;
    Ref<TextRenderer> _titleRenderer;
    Items _leftItems;
    Items _rightItems;
    double _gap = 0;
    double _titleGap = 0;
};

} // namespace platform
