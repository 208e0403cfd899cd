#pragma once

#include "platform/display/Image.h"
#include "platform/ui/Placement.h"
#include "platform/ui/StyleProvider.h"
#include "vantor/Prelude.h"

#include <variant>

namespace platform {
class Control;
}

namespace vantor {

/// An image that the theme styles like a control: once, by the tokens that it carries when it first enters the stage
/// or is first validated.
class StyledImage : public Image, public IControl {
public:
    static inline StyleProvider globalStyleProvider;

    explicit StyledImage(Texture* texture) : Image(texture) {}

    StyleNameList& styleNameList() override { return _styleNameList; }
    void validate() override;
    bool isInitialized() const override { return _isInitialized; }
    bool isEnabled() const override { return _isEnabled; }
    void setIsEnabled(bool value) override { _isEnabled = value; }
    StyleProvider* styleProvider() const { return _styleProvider; }
    void setStyleProvider(StyleProvider* provider);

    void move(double x, double y) { setPosition(x, y); }
    void setSize(double width, double height);

    /// Kept for whoever lays the image out; they do not limit its size.
    double minWidth = NaN;
    double minHeight = NaN;
    double maxWidth = NaN;
    double maxHeight = NaN;

protected:
    void onCreated() override;
    virtual StyleProvider* defaultStyleProvider() const { return &globalStyleProvider; }

private:
    void onFirstAddedToStage();

    StyleNameList _styleNameList;
    StyleProvider* _styleProvider = nullptr;
    bool _isInitialized = false;
    bool _isEnabled = true;
};

/// An image at a given scale, or else at the theme's icon scale.
class ScaledImage : public StyledImage {
public:
    explicit ScaledImage(Texture* texture, double scale = NaN);
};

/// A badge that moves to its place on a sibling control whenever it is validated.
class StickyIcon : public StyledImage {
public:
    static inline StyleProvider globalStyleProvider;
    static constexpr auto STICK_TO_BUTTON = "vantor-stick-to-button";
    static constexpr auto STICK_TO_ITEM_RENDERER = "vantor-stick-to-item-renderer";

    /// None, fractions of the target's size, or distances from its edges (of which left and top go first, and 0 does
    /// not count).
    using Offset = std::variant<std::monostate, Point, Insets>;
    using ValidateFunc = std::function<void(StickyIcon*)>;

    /// `validateFunc` runs after each move.
    StickyIcon(Texture* texture, Control* stickyTo, ValidateFunc validateFunc = {});

    void additionalOffset(double x, double y);
    void validate() override;

    Offset offset;
    double additionalOffsetX = 0;
    double additionalOffsetY = 0;

protected:
    StyleProvider* defaultStyleProvider() const override { return &globalStyleProvider; }

private:
    Point offsetWithin(Size target) const;

    Weak<Control> _stickyTo;
    ValidateFunc _validateFunc;
};

} // namespace vantor
