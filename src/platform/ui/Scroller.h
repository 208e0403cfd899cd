#pragma once

#include "platform/tween/Juggler.h"
#include "platform/ui/ScrollAxis.h"
#include "platform/ui/ScrollBar.h"

#include <array>

namespace platform {

/// `Auto` scrolls when the content does not fit; `On` lets even content that fits be pulled.
enum class ScrollPolicy { Auto, On, Off };

/// Scroll bars lie over the content: `Float` ones while it moves, `FixedFloat` ones whenever it can.
enum class ScrollBarDisplayMode { Float, FixedFloat, None };

/// A window onto content that is dragged, thrown and wheeled, freely or page by page. It dispatches "scroll"
/// whenever the position has changed, and "scrollComplete" when it has come to rest.
class Scroller : public SkinnedControl, public IAnimatable {
public:
    /// How far a finger moves before it drags, in inches.
    double minimumDragDistance = 0.04;
    /// How fast a flick must be to turn a page that was dragged less than half way, in inches a second.
    double minimumPageThrowVelocity = 1;
    /// Seconds that turning a page takes.
    double pageThrowDuration = 0.5;
    /// Whether the scroll bars can be dragged as well as the content.
    bool hasInteractiveScrollBars = false;

    ScrollPolicy horizontalScrollPolicy() const { return horizontal().policy; }
    ScrollPolicy verticalScrollPolicy() const { return vertical().policy; }
    void setHorizontalScrollPolicy(ScrollPolicy value) { change(_axes[0].policy, value); }
    void setVerticalScrollPolicy(ScrollPolicy value) { change(_axes[1].policy, value); }
    ScrollBarDisplayMode scrollBarDisplayMode() const { return _scrollBarDisplayMode; }
    void setScrollBarDisplayMode(ScrollBarDisplayMode value) { change(_scrollBarDisplayMode, value); }
    /// Makes the bars of both directions; without one there are none.
    void setScrollBarFactory(ScrollBarFactory factory);
    bool clipContent() const { return _clipContent; }
    void setClipContent(bool value) { change(_clipContent, value); }

    double horizontalScrollPosition() const { return horizontal().motion.position(); }
    double verticalScrollPosition() const { return vertical().motion.position(); }
    double maxHorizontalScrollPosition() const { return horizontal().motion.maximum(); }
    double maxVerticalScrollPosition() const { return vertical().motion.maximum(); }
    /// The length of a typical row or line.
    double horizontalScrollStep() const { return scrollStep().width; }
    double verticalScrollStep() const { return scrollStep().height; }
    bool isScrolling() const { return _isScrolling; }
    /// NaN leaves a position as it is. It takes effect at the next draw, when the content's size is known.
    void scrollToPosition(double horizontalPosition, double verticalPosition, double duration = 0);

    bool snapToPages() const { return _snapToPages; }
    void setSnapToPages(bool value) { change(_snapToPages, value); }
    /// The size of the window, unless one was set.
    double pageWidth() const { return horizontal().pageLength(); }
    double pageHeight() const { return vertical().pageLength(); }
    void setPageWidth(double value) { change(_axes[0].explicitPageLength, value); }
    void setPageHeight(double value) { change(_axes[1].explicitPageLength, value); }
    /// The page shown, or the one being turned to.
    int horizontalPageIndex() const { return horizontal().pageIndex; }
    int verticalPageIndex() const { return vertical().pageIndex; }
    int horizontalPageCount() const { return horizontal().pageCount(); }
    int verticalPageCount() const { return vertical().pageCount(); }
    /// A negative index leaves that direction as it is; NaN seconds are `pageThrowDuration`.
    virtual void scrollToPageIndex(int horizontalIndex, int verticalIndex, double animationDuration = NaN);

    void advanceTime(double seconds) override;
    void dispose() override;

protected:
    void onCreated() override;
    Size measureContent() override;
    void layout() override;

    /// Lays the content out for a window of this size, and answers the content's size. A dimension is NaN when the
    /// scroller would like to take it from the content.
    virtual Size arrangeViewPort(Size window) = 0;
    /// The part of the content that is in view has changed, or may have.
    virtual void showRegion(const Rectangle& /*region*/) {}
    virtual Size scrollStep() const;
    /// The window, within the scroller.
    virtual Rectangle windowArea() const { return contentArea(); }

    /// Holds the content, and moves as it scrolls.
    Sprite* viewPort() const { return _viewPort; }
    /// The part of the content that is in view.
    Rectangle visibleRegion() const;

private:
    struct Axis {
        explicit Axis(Direction direction) : direction(direction) {}

        Direction direction;
        ScrollAxis motion;
        ScrollPolicy policy = ScrollPolicy::Auto;
        double windowLength = 0;
        double explicitPageLength = NaN;
        int pageIndex = 0;
        /// A finger is dragging it, or has stopped it.
        bool isHeld = false;
        /// What was asked for since the last draw.
        double requestedPosition = NaN;
        bool isPageRequested = false;
        double requestedDuration = 0;
        Ref<SimpleScrollBar> bar;

        double of(Point point) const { return direction == Direction::Horizontal ? point.x : point.y; }
        bool canScroll() const;
        double pageLength() const { return orElse(explicitPageLength, windowLength); }
        int pageCount() const;
        int nearestPage(double position) const;
        void turnTo(int page, double duration);
        void applyRequest(bool snapsToPages);
    };

    const Axis& horizontal() const { return _axes[0]; }
    const Axis& vertical() const { return _axes[1]; }

    void onTouch(TouchEvent& event);
    void catchMotion();
    void dragTo(Point finger, double time);
    void endDrag(double time);
    void onWheel(WheelEvent& event);
    void layoutScrollBar(Axis& axis, const Rectangle& window);
    /// Shows the present position, and starts or ends the animation and the scroll as needed.
    void refreshPosition();
    void setIsScrolling(bool value);
    /// Brings everything to rest where it was heading.
    void halt();

    std::array<Axis, 2> _axes{Axis(Direction::Horizontal), Axis(Direction::Vertical)};
    Ref<Sprite> _window = make<Sprite>();
    Ref<Sprite> _viewPort = make<Sprite>();
    ScrollBarFactory _scrollBarFactory;
    ScrollBarDisplayMode _scrollBarDisplayMode = ScrollBarDisplayMode::Float;
    bool _clipContent = true;
    bool _snapToPages = false;
    bool _isScrolling = false;
    Point _shownPosition;
    Point _touchStart;
    TouchTracker _touch;
};

} // namespace platform
