#pragma once

#include "cadenzo/Prelude.h"
#include "platform/ui/Button.h"
#include "vantor/data/records/BaseRecord.h"
#include "vantor/display/layout/GUIDesigner.h"

namespace vantor {
class EffectJuggler;
class FeedList;
} // namespace vantor

namespace cadenzo {

/// Pages of instructions over a screen, with Prev and Next, and a highlight that flashes on what a page is about. After
/// the last page it dispatches `Event::CLOSE`, removes itself, and counts the run in a record named after its type.
class BaseFeedContainer : public Sprite {
public:
    static constexpr const char* RECORD_FEED = "RECORD_FEED";

    /// By default the areas "msg", "prev" and "next" lie in the middle of the stage.
    explicit BaseFeedContainer(const std::string& type, GUIDesigner* designer = nullptr,
                               const std::vector<LayoutRow>& rows = {});

    /// It exists once the pages have been read to their end. Reading its value would create it.
    const BaseRecord& recorder() const { return _recorder; }

    /// Gives the container every part but its pages, in the game's usual look, and answers the renderer of the
    /// messages. `flash` is what the highlight does.
    TextRenderer* buildUsualParts(EffectJuggler* flash);

    /// Stretched over the stage.
    BaseFeedContainer* setBackground(DisplayObject* background, bool touchable = true);
    BaseFeedContainer* setAnimateTarget(EffectJuggler* effect, DisplayObject* highlight);
    BaseFeedContainer* setForeground(DisplayObject* foreground, const AreaNames& names = {"msg", "next"},
                                     const Resize& resize = {-10, -10, -10, -10});
    BaseFeedContainer* addDisplayObject(DisplayObject* object, const AreaNames& names, const Resize& resize = {});
    /// Each button can be set once.
    BaseFeedContainer* setBtnPrev(Button* button, const AreaNames& names = {"prev"}, const Resize& resize = {});
    BaseFeedContainer* setBtnNext(Button* button, const AreaNames& names = {"next"}, const Resize& resize = {});
    BaseFeedContainer* setFeeds(FeedList* feeds);

    /// Brings the buttons in line with the current page.
    void redraw();
    /// Lets the highlight flash over the object, and `inflate` beyond it on every side.
    void resizeAnimateTarget(const DisplayObject* object, double inflate = 4);
    void resizeAnimateTargetWithResize(const DisplayObject* object, const Resize& resize);
    /// Only moves the highlight; its flashing goes on.
    void moveAnimateTarget(const DisplayObject* object, const Resize& resize);
    void clearAnimateTarget();

    /// Takes the highlight's effect off the clock too.
    void dispose() override;

private:
    void nextHandler();

    BaseRecord _recorder;
    Ref<GUIDesigner> _designer;
    Ref<EffectJuggler> _effectJuggler;
    Ref<DisplayObject> _animateTarget;
    Ref<Button> _btnPrev;
    Ref<Button> _btnNext;
    Ref<FeedList> _feeds;
};

} // namespace cadenzo
