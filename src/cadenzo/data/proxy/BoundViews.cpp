/*
 * Builds a ring, a bar and a text in one shared look, and binds the bar and the text to a property
 * before handing them back. The ring comes back unbound because its callers use different binders:
 * the experience ring takes an offset one, the progress ring a plain one.
 */
#include "cadenzo/data/proxy/BoundViews.h"

#include "cadenzo/FrameResource.h"
#include "cadenzo/data/Constants.h"
#include "cadenzo/data/Pictures.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/game/binders/NumericBinder.h"

namespace cadenzo {

Ref<RingBar> createRing(double size, std::uint32_t backgroundColor) {
    constexpr double SECTOR_RADIANS = 15 * PI / 180;
    const FrameResource& pictures = FrameResource::instance();
    auto ring = make<RingBar>(pictures.ring_texture_ring_sector, SECTOR_RADIANS, pictures.ring_texture_ring_base);
    ring->setMainBar(Constants::COLOR_GREEN);
    ring->background()->setColor(backgroundColor);
    // The scale brings the sector picture's width to `size`: a picture 200 wide, asked for at 50,
    // gets 0.25.
    ring->setScale(size / pictures.ring_texture_ring_sector->width());
    return ring;
}

Ref<HorizontalBar> createBoundBar(INumericProperty* property, Size size, std::uint32_t color,
                                  DisplayObject* background) {
    Ref<HorizontalBar> bar = HorizontalBar::createSophisticatedBar(size.width, size.height, createPatch(color),
                                                                   background, nullptr, nullptr, {0, -1, 0, 2});
    NumericBinder::createSingleSourceBinder(property, bar);
    return bar;
}

Ref<TextRenderer> createBoundText(IProperty* property, std::string_view style) {
    Ref<TextRenderer> text = GUIUtil::createGUIRenderer(" ", style);
    TextBinder::createTextRendererBinder(property, text);
    return text;
}

} // namespace cadenzo
