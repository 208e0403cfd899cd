/*
 * Checks text by measuring it, by asking it about points and by looking at the pixels it leaves on
 * the screen. The shared cases run once for bitmap fonts and once for device fonts; the rest cover
 * what only one kind does, and the reading of HTML. Expected sizes are mostly taken from the same
 * text in a plainer state rather than written down, so the tests do not depend on a font's exact
 * measures. A view must be on the stage for a screenshot, but can be measured without it.
 */
#include "platform/display/TextureAtlas.h"
#include "platform/text/BitmapText.h"
#include "platform/text/DeviceText.h"
#include "platform/text/HtmlText.h"
#include "support/Driver.h"

using namespace support;

namespace {

/// The box around everything that is not black, in stage units.
Rectangle inkOnScreen() {
    const Bitmap shot = screenshot();
    std::optional<Rectangle> ink;
    // Looks at the top 400 rows only, which is 200 stage units, so text under that is not seen.
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            // A pixel counts once one of its channels reaches 128, so the faint edges of smoothed
            // letters do not widen the box.
            if (shot.pixel(x, y) & 0x808080) {
                // There are two pixels to a stage unit: the pixel at x = 699 covers 349.5 to 350.
                const Rectangle pixel{x / 2.0, y / 2.0, 0.5, 0.5};
                ink = ink.value_or(pixel).united(pixel);
            }
        }
    }
    // A black screen gives an empty rectangle at the origin.
    return ink.value_or(Rectangle{});
}

/// One of the bundled bitmap fonts, as the game loads it from its atlas.
Ref<BitmapFont> bundledFont(const std::string& name) {
    // The name serves twice, for the picture in the atlas and for the file that describes its
    // letters.
    const auto atlas = TextureAtlas::load(assetPath("ui/atlas.xml"));
    return BitmapFont::load(atlas->getTexture(name), assetPath("ui/" + name + ".xml"));
}

/// Both kinds of text, in white at size 20.
class AnyText : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            const auto bitmap = make<BitmapText>();
            bitmap->setFormat({bundledFont("SQUAREFONT"), 20, 0xFFFFFF, "right"});
            view = bitmap;
        } else {
            const auto device = make<DeviceText>();
            device->setFormat({.font = "GOTHICB", .size = 20, .color = 0xFFFFFF, .align = "right"});
            view = device;
        }
        startEngine()->addChild(view);
        view->setText("Tap along to your own songs");
    }

    Ref<TextView> view;
};

TEST_P(AnyText, AlignsWrapsAndTruncatesWithinItsBox) {
    // Measured before a box width is set, so this is the natural size of the text on one line, and
    // the yardstick for what follows.
    const Size line = view->textSize();
    view->setBoxWidth(350);
    EXPECT_NEAR(inkOnScreen().right(), 350, 3);
    EXPECT_NEAR(inkOnScreen().width, line.width, 4);
    EXPECT_LE(inkOnScreen().bottom(), line.height);
    EXPECT_GE(inkOnScreen().y, 0);
    // The whole box takes touches, also the room beside a short line.
    ASSERT_LT(line.width, 300);
    // The line is under 300 wide and stands at the right of 350, so it begins beyond 50. The point
    // at 5 is therefore empty room that must still take the touch.
    for (const double x : {5.0, 345.0}) {
        EXPECT_EQ(view->hitTest({x, line.height / 2}, true), view.get()) << x;
    }
    EXPECT_EQ(view->hitTest({355, line.height / 2}, true), nullptr);

    view->setOverflow(Overflow::Wrap);
    // A box of exactly the measured width must not wrap, which a small rounding difference between
    // measuring and wrapping would cause.
    view->setBoxWidth(line.width);
    EXPECT_EQ(view->textSize().height, line.height) << "it fits the box that it measured";
    view->setBoxWidth(line.width - 10);
    EXPECT_NEAR(view->textSize().height, 2 * line.height, 0.01);
    EXPECT_GT(inkOnScreen().bottom(), line.height * 1.5);
    // Two lines of this width have room for 1.3 times the text. A third line would show that a
    // line was broken too early.
    view->setBoxWidth(line.width * 0.65);
    EXPECT_NEAR(view->textSize().height, 2 * line.height, 0.01) << "as many words to a line as fit";

    view->setOverflow(Overflow::Truncate);
    view->setBoxWidth(100);
    EXPECT_LE(inkOnScreen().right(), 101);
    // With a limit of 100, ink wider than 70 shows that as much text as fits was kept, not merely
    // that it was cut.
    EXPECT_GT(inkOnScreen().width, 70);
    EXPECT_LE(view->textSize().width, 100.5);
    EXPECT_EQ(view->textSize().height, line.height);
}

INSTANTIATE_TEST_SUITE_P(, AnyText, testing::Bool(), [](const auto& kind) { return kind.param ? "Bitmap" : "Device"; });

TEST(DeviceText, StandsLeftCentredOrRightInItsBox) {
    const auto text = make<DeviceText>();
    startEngine()->addChild(text);
    text->setText("Tap along");
    text->setBoxWidth(350);
    for (const auto& [align, share] : {std::pair("left", 0.0), {"center", 0.5}, {"right", 1.0}}) {
        text->setFormat({.font = "GOTHICB", .size = 20, .color = 0xFFFFFF, .align = align});
        const Rectangle ink = inkOnScreen();
        // The room left over is 350 less the ink, and the share says how much of it lies on the
        // left. Ink 90 wide would have its centre at 45, 175 and 305.
        EXPECT_NEAR(ink.center().x, share * (350 - ink.width) + ink.width / 2, 3) << align;
    }
}

TEST(DeviceText, KeepsItsMarginsAndLeading) {
    DeviceText text;
    text.setText("Tap along to your own songs");
    text.setFormat({.font = "GOTHICB", .size = 20});
    const Size plain = text.textSize();
    // The same words with a line end give the height of two lines, against which the leading and
    // the wrapping are judged.
    text.setText("Tap along\nto your own songs");
    const Size twoLines = text.textSize();
    ASSERT_GT(twoLines.height, plain.height * 1.5);

    text.setFormat({.font = "GOTHICB", .size = 20, .leading = 10});
    EXPECT_NEAR(text.textSize().height, twoLines.height + 10, 0.01) << "the leading stands between the lines";
    text.setText("Tap along to your own songs");
    EXPECT_NEAR(text.textSize().height, plain.height, 0.01) << "and not under the last one";

    // A right margin alone widens the text by itself, and narrows the room in which it wraps.
    text.setFormat({.font = "GOTHICB", .size = 20, .rightMargin = 40});
    EXPECT_NEAR(text.textSize().width, plain.width + 40, 0.01);
    text.setOverflow(Overflow::Wrap);
    // The margin of 40 comes out of the box: this leaves 20 less than the text needs, so it wraps.
    // The box further down leaves 1 more than it needs, so it fits.
    text.setBoxWidth(plain.width + 20);
    EXPECT_NEAR(text.textSize().height, twoLines.height, 0.01);
    text.setBoxWidth(plain.width + 41);
    EXPECT_NEAR(text.textSize().height, plain.height, 0.01);
}

TEST(BitmapText, PairsOfLettersStandAsCloseAsTheFontKernsThem) {
    BitmapText text;
    text.setFormat({bundledFont("GOTHICB"), 32});
    // Measures in whatever format is set at the time, so it serves both sizes below.
    const auto widthOf = [&](const char* letters) {
        text.setText(letters);
        return text.textSize().width;
    };
    // The font's own size, so that its amounts are units: A then V closes by 3, V then A by 1.
    EXPECT_EQ(widthOf("AV"), widthOf("A") + widthOf("V") - 3);
    EXPECT_EQ(widthOf("VA"), widthOf("A") + widthOf("V") - 1);
    // At twice the size the pairs close by twice as much.
    text.setFormat({bundledFont("GOTHICB"), 64});
    EXPECT_NEAR(widthOf("AV"), widthOf("A") + widthOf("V") - 6, 1e-9);
    EXPECT_NEAR(widthOf("VA"), widthOf("A") + widthOf("V") - 2, 1e-9);
}

TEST(BitmapText, BreaksALineOnceAtEachKindOfLineEnd) {
    BitmapText text;
    text.setFormat({bundledFont("SQUAREFONT"), 20});
    text.setText("One\nTwo");
    const Size unix = text.textSize();
    text.setText("One");
    ASSERT_GT(unix.height, text.textSize().height * 1.5);
    // Were the two characters of "\r\n" taken as separate line ends, this text would be three
    // lines high.
    for (const char* lines : {"One\r\nTwo", "One\rTwo"}) {
        text.setText(lines);
        EXPECT_EQ(text.textSize().height, unix.height) << testing::PrintToString(lines);
    }
    text.setText("One\r\n\r\nTwo");
    EXPECT_GT(text.textSize().height, unix.height) << "an empty line between them stays";

    // Line ends are no glyphs that the font lacks, so a label of several lines keeps its bitmap font.
    for (const char* lines : {"One\nTwo", "One\r\nTwo", "One\rTwo"}) {
        EXPECT_TRUE(text.format().font->canShow(lines)) << testing::PrintToString(lines);
    }
    // Skipping line ends must not hide a letter that the font does lack.
    EXPECT_FALSE(text.format().font->canShow("One\n歌"));

    BitmapFontTextFormat spaced = text.format();
    spaced.leading = 10;
    text.setFormat(spaced);
    text.setText("One\nTwo");
    EXPECT_NEAR(text.textSize().height, unix.height + 10, 1e-9) << "the leading stands between the lines";
    text.setText("One");
    // Without leading two lines are twice as high as one, so half that height means none was
    // added.
    EXPECT_NEAR(text.textSize().height, unix.height / 2, 1e-9) << "and not under the last one";
}

TEST(BitmapText, WrapsAfterAOneLetterWordRatherThanWithinTheNext) {
    BitmapText text;
    text.setFormat({bundledFont("SQUAREFONT"), 20});
    text.setText("wonderful");
    const Size word = text.textSize();
    text.setText("I wonderful");
    text.setOverflow(Overflow::Wrap);
    // One unit less than the whole text needs still leaves room for "wonderful" alone. The right
    // break gives a text as wide as that word and two lines high.
    text.setBoxWidth(text.textSize().width - 1);
    EXPECT_EQ(text.textSize(), (Size{word.width, 2 * word.height}));
}

TEST(DeviceText, ShowsMarkupAndChineseAsTheyAreAndFindsItsCaret) {
    DeviceText text;
    text.setFormat({.font = "GOTHICB", .size = 20});
    text.setText("<b>歌曲 ♩♬");
    EXPECT_EQ(text.missingGlyphCount(), 0);
    // Positions count bytes of UTF-8: the shown "<b>" takes 0 to 2 and the first Chinese letter 3
    // to 5, so the next begins at 6. That letter is as wide as the font size, 20.
    const Rectangle caret = text.caretAt(6);
    EXPECT_NEAR(caret.x - text.caretAt(3).x, 20, 1);
    // A point just right of the caret is nearer to it than to the next one, so it gives the same
    // position back.
    EXPECT_EQ(text.positionAt({caret.x + 2, 10}), 6u);
}

TEST(DeviceText, ShowsAColouredSpanInItsOwnColour) {
    const auto text = make<DeviceText>();
    startEngine()->addChild(text);
    text->setFormat({.font = "GOTHICB", .size = 40, .color = 0xFFFFFF});
    text->setIsHtml(true);
    text->setText("<font color='#FF8000'>MW</font>");
    const Bitmap shot = screenshot();
    std::uint32_t inkiest = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            const std::uint32_t pixel = shot.pixel(x, y);
            const auto sum = [](std::uint32_t color) {
                return (color >> 16 & 0xFF) + (color >> 8 & 0xFF) + (color & 0xFF);
            };
            // Keeps the brightest pixel, since those at the edges are blended with the black
            // behind and would show a darker colour than the span's own.
            inkiest = sum(pixel) > sum(inkiest) ? pixel : inkiest;
        }
    }
    EXPECT_GE(inkiest >> 16 & 0xFF, 0xF0u) << std::hex << inkiest;
    // The format's own white would give 255 here, so a green near 128 shows that the span's colour
    // was used.
    EXPECT_NEAR(inkiest >> 8 & 0xFF, 0x80, 0x10) << std::hex << inkiest;
    EXPECT_LE(inkiest & 0xFF, 0x10u) << std::hex << inkiest;
}

TEST(HtmlText, ReadsTheSubsetAndSurvivesRubbish) {
    const HtmlText html("<p>One\n  <font size='30' color=\"#FF8000\">&lt;two&gt;</font></p>\n<br><li>x</i><q <");
    // The line end and spaces within the paragraph shrink to one space, and the entities become
    // signs. The paragraph and the break each add a line end, the stray closing tag vanishes, and
    // the unfinished tag stays as text.
    EXPECT_EQ(html.text, "One <two>\n\n• x<q <");
    ASSERT_EQ(html.spans.size(), 1u);
    EXPECT_EQ(html.text.substr(html.spans[0].begin, html.spans[0].end - html.spans[0].begin), "<two>");
    EXPECT_EQ(html.spans[0].size, 30);
    EXPECT_EQ(html.spans[0].color, 0xFF8000u);
    EXPECT_EQ(HtmlText("<li>one</li><li>two</li>after").text, "• one\n• two\nafter");
    EXPECT_EQ(HtmlText("<p>One</p>\n<br>  \n").text, "One") << "no empty line under the text";

    DeviceText text;
    text.setIsHtml(true);
    text.setText("<p>plain</p><textformat indent='10'><a href='https://example.org/'>link</a></textformat>");
    // The link is on the second line and indented by 10. The points after this one lie in the
    // indent and on the first line, where there is no link.
    EXPECT_EQ(text.linkAt({15, 22}), "https://example.org/");
    EXPECT_EQ(text.linkAt({5, 22}), "");
    EXPECT_EQ(text.linkAt({15, 5}), "");

    // A link ends with its last character, not with the space after it.
    text.setText("<a href='https://example.org/'>link</a> more");
    // Gives the middle of the character between two carets. In "link more", 3 to 4 is the "k", 4
    // to 5 the space and 5 to 6 the "m".
    const auto between = [&](std::size_t first, std::size_t second) {
        return Point{(text.caretAt(first).x + text.caretAt(second).x) / 2, 10};
    };
    EXPECT_EQ(text.linkAt(between(3, 4)), "https://example.org/");
    EXPECT_EQ(text.linkAt(between(4, 5)), "");
    EXPECT_EQ(text.linkAt(between(5, 6)), "");
}

} // namespace
