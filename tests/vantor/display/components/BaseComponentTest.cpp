/*
 * Checks that a BaseSheet keeps its skins below its children and resizes only the skin it is told
 * to fill.
 */
#include "vantor/display/components/BaseComponent.h"

#include "platform/display/Quad.h"
#include "support/ThemedStage.h"

using namespace support;
using namespace vantor;
using testing::ElementsAre;

namespace {

TEST(BaseSheet, KeepsItsSkinsUnderItsChildrenAndFillsThemOnRequest) {
    startEngine();
    const auto sheet = onStage(make<BaseSheet>());
    const auto child = make<Sprite>();
    const auto front = make<Quad>(1, 1);
    const auto back = make<Quad>(1, 1);
    sheet->addChild(child);
    sheet->setBackgroundSkin(make<Quad>(1, 1));
    sheet->setForegroundSkin(front);
    // The replacement must go back to the very bottom, not above the foreground or the child added
    // earlier.
    sheet->setBackgroundSkin(back);
    EXPECT_THAT(sheet->children(), ElementsAre(back.get(), front.get(), child.get()));

    sheet->autoFillForegroundSkin = true;
    sheet->setSize(30, 20);
    advanceFrames();
    EXPECT_EQ(boxOf(front), (Rectangle{0, 0, 30, 20}));
    // Only the foreground's fill flag is set, so the background keeps its own size.
    EXPECT_EQ(back->width(), 1);
}

} // namespace
