#pragma once

#include "platform/ui/SkinnedControl.h"
#include "platform/ui/TextRenderer.h"
#include "platform/ui/TouchTracker.h"

namespace platform {

/// An icon and a label on a skin. A finger that goes down and up on it dispatches "triggered".
class Button : public SkinnedControl {
public:
    static inline StyleProvider globalStyleProvider;

    const std::string& label() const { return _label; }
    void setLabel(std::string value) { change(_label, std::move(value)); }
    /// A text shown in one state instead of the label; nothing removes it.
    void setLabelFor(ControlState state, bool isSelected, std::optional<std::string> text);
    void setSelectedLabel(std::optional<std::string> text);
    /// The text that it shows in its present state.
    std::string currentLabel() const;

    void setDefaultLabelFormat(const LabelFormat& format);
    void setLabelFormatFor(ControlState state, bool isSelected, const LabelFormat& format);
    /// Without one, the label comes from `TextRenderer::create`.
    const TextRendererFactory& labelFactory() const { return _labelFactory; }
    void setLabelFactory(TextRendererFactory factory);
    bool hasLabelTextRenderer() const { return _hasLabelTextRenderer; }
    void setHasLabelTextRenderer(bool value) { change(_hasLabelTextRenderer, value); }
    /// Overrides what the label's factory chose.
    void setTruncateLabel(bool value) { change(_truncateLabel, value); }
    /// Exists from the first draw on.
    TextRenderer* labelTextRenderer() const { return _labelTextRenderer; }

    DisplayObject* defaultIcon() const;
    void setDefaultIcon(DisplayObject* icon);
    DisplayObject* defaultSelectedIcon() const;
    void setDefaultSelectedIcon(DisplayObject* icon);
    DisplayObject* iconFor(ControlState state, bool isSelected = false) const;
    void setIconFor(ControlState state, bool isSelected, DisplayObject* icon);
    void setIconSelector(std::optional<SkinSelector> selector);
    DisplayObject* currentIcon() const { return _currentIcon; }

    RelativePosition iconPosition() const { return _iconPosition; }
    void setIconPosition(RelativePosition value) { change(_iconPosition, value); }
    /// Between icon and label; `Infinity` pushes them to opposite edges.
    double gap() const { return _gap; }
    void setGap(double value) { change(_gap, value); }
    HorizontalAlign horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign value) { change(_horizontalAlign, value); }
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VerticalAlign value) { change(_verticalAlign, value); }

    /// Offsets move a part after it has been placed, and move nothing else.
    Point iconOffset() const { return _iconOffset; }
    void setIconOffsetX(double value) { change(_iconOffset.x, value); }
    void setIconOffsetY(double value) { change(_iconOffset.y, value); }
    Point labelOffset() const { return _labelOffset; }
    void setLabelOffsetX(double value) { change(_labelOffset.x, value); }
    void setLabelOffsetY(double value) { change(_labelOffset.y, value); }

    ControlState currentState() const override;
    void setIsEnabled(bool value) override;

protected:
    /// Parts that stand together and are placed as one.
    struct Cluster {
        struct Member {
            DisplayObject* object;
            Point position;
        };

        std::vector<Member> members;
        Size size;
    };

    void onCreated() override;
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void layout() override;
    void onChildResized() override { invalidate(); }

    /// A completed tap.
    virtual void trigger();
    virtual DisplayObject* chooseIcon();
    /// The content, put together for a room of the given size. An unlimited gap spreads it over `spread`.
    virtual Cluster arrangeContent(Size room, Size spread);

    /// The label, kept within `maxWidth`; empty when there is no text.
    Cluster labelCluster(double maxWidth);
    static Cluster clusterOf(DisplayObject* object);
    /// `base` with `addition` beside it. An unlimited gap spreads the two over `spread`.
    Cluster join(Cluster base, Cluster addition, RelativePosition position, double gap, Size spread) const;
    /// The width that `object` and its gap take from the label.
    static double widthBeside(DisplayObject* object, RelativePosition position, double gap);
    /// Moves a placed part by its offset, from the origin if it is placed manually.
    static void applyOffset(DisplayObject* object, RelativePosition position, Point offset);

private:
    void onTouch(TouchEvent& event);
    void resetTouch();
    void commitLabel();

    std::string _label;
    StateValues<std::string> _stateLabels;
    StateValues<LabelFormat> _labelFormats;
    TextRendererFactory _labelFactory;
    bool _hasLabelTextRenderer = true;
    std::optional<bool> _truncateLabel;
    Ref<TextRenderer> _labelTextRenderer;

    StateImages _icons;
    Ref<DisplayObject> _currentIcon;

    RelativePosition _iconPosition = RelativePosition::Left;
    double _gap = 0;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    Point _iconOffset;
    Point _labelOffset;

    ControlState _touchState = ControlState::Up;
    TouchTracker _touch;
};

using ButtonFactory = std::function<Ref<Button>()>;

} // namespace platform
