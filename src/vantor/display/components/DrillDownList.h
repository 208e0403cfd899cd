#pragma once

#include "platform/ui/List.h"
#include "vantor/Prelude.h"
#include "vantor/constants/Style.h"

namespace vantor {

/// A list that two arrows step through: a page at a time and round the ends when it snaps to pages, else by a little
/// less than its own length. The arrows are not its children; an arrow that is no button only shows.
class DrillDownList : public List {
public:
    /// Each arrow is given the width and height. With arrows, the list starts horizontal.
    explicit DrillDownList(DisplayObject* preIcon = nullptr, DisplayObject* nextIcon = nullptr, double width = 100,
                           double height = 100);

    DisplayObject* preIcon() const { return _preIcon; }
    DisplayObject* nextIcon() const { return _nextIcon; }
    bool isHorizontal() const { return horizontalScrollPolicy() != ScrollPolicy::Off; }
    bool isVertical() const { return !isHorizontal() && verticalScrollPolicy() != ScrollPolicy::Off; }
    /// A `Style` direction.
    void setStyle(std::string_view style = Style::HORIZONTAL);

    /// A disabled list hides its arrows.
    void setIsEnabled(bool value) override;
    bool isListItemEnable() const { return _isListItemEnable; }
    /// Enables or disables every row.
    void setIsListItemEnable(bool value);

    void scrollToPageIndex(int horizontalIndex, int verticalIndex, double animationDuration = NaN) override;

    /// How much of what was in view a free step keeps in view.
    double scrollGap = 50;
    /// Hides an arrow at the end that it points to.
    bool autoHideIcon = true;
    /// Centres the arrows on the list's edges, as children of its parent.
    bool autoIconPosition = false;
    /// Selects the row whose index is the page turned to.
    bool autoSelection = false;
    /// Keeps both arrows of a paged list in view, so that the player can step round the ends.
    bool isLoop = false;
    /// Along the list's direction the offset moves the arrows apart; across it, both the same way.
    double iconOffsetX = 0;
    double iconOffsetY = 0;

protected:
    void onCreated() override;
    void draw() override;

    virtual void preHandler() { step(-1); }
    virtual void nextHandler() { step(1); }
    virtual void showIcons();

private:
    struct Travel;

    Travel travel() const;
    void step(int direction);
    bool canStep(int direction) const;
    void placeArrow(DisplayObject* arrow, int direction);

    Ref<DisplayObject> _preIcon;
    Ref<DisplayObject> _nextIcon;
    bool _isListItemEnable = true;
};

} // namespace vantor
