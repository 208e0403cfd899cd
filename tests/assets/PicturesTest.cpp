/*
 * Checks the picture atlas and the start-up movies against what the code expects of them. Names
 * are compared in both directions with the string literals of the sources, and further tests look
 * at pixels, spacing and sizes. The fixture loads the atlas for each of its tests, but the page's
 * bitmap is loaded just where pixels are read. The movie test does without the fixture and moves
 * the time on by itself.
 */
#include "assets/SourceLiterals.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Movie.h"
#include "platform/display/TextureAtlas.h"
#include "support/TestEnvironment.h"

#include <set>

using namespace support;

namespace {

/// The code may number the frames of an animation with a trailing "{}".
bool refersTo(const SourceLiteral& literal, const std::string& picture) {
    // Just the last character is exchanged: "walk7" fits "walk{}", but "walk12" fits "walk1{}"
    // instead.
    return literal.text == picture || literal.text == picture.substr(0, picture.size() - 1) + "{}";
}

class Pictures : public testing::Test {
protected:
    /// The pixel at a place in a picture, given as shares of its width and height.
    std::uint32_t pixelOf(const Bitmap& page, const std::string& name, double across, double down) const {
        // Shares below 0 or above 1 reach outside the picture, which the padding check uses.
        const Rectangle box = pixelBox(name);
        return page.pixel(toInt32(box.x + box.width * across), toInt32(box.y + box.height * down));
    }

    Rectangle pixelBox(const std::string& name) const {
        const Texture* picture = atlas->getTexture(name);
        const Rectangle& region = picture->region();
        // The region is in the texture's units and the page in pixels: 10.5 units at scale 2 are
        // pixel 21. Rounding removes what the conversion leaves over.
        const auto pixels = [&](double units) { return std::round(units * picture->scale()); };
        return {pixels(region.x), pixels(region.y), pixels(region.width), pixels(region.height)};
    }

    static Bitmap loadPage() { return Bitmap::load(assetPath("ui/atlas.png")); }

    Ref<TextureAtlas> atlas = TextureAtlas::load(assetPath("ui/atlas.xml"));
};

TEST_F(Pictures, TheAtlasHasEveryPictureThatTheCodeNames) {
    const std::set<std::string> lookups{"getTexture", "atlasPicture", "createIcon", "sliced"};
    const std::vector<std::string> names = atlas->getNames();
    std::set<std::string> folders;
    for (const std::string& name : names) {
        folders.insert(split(name, "/").front());
    }
    int checked = 0;
    for (const SourceLiteral& literal : sourceLiterals()) {
        const bool isInAtlasFolder = contains(literal.text, "/") && folders.contains(split(literal.text, "/").front());
        // The ".psd/" case catches a name whose folder is itself misspelt, which the folder test
        // would pass over.
        if (lookups.contains(literal.call) || isInAtlasFolder || contains(literal.text, ".psd/")) {
            EXPECT_TRUE(std::ranges::any_of(names, [&](const auto& name) { return refersTo(literal, name); }))
                << literal.text << " in " << literal.file;
            ++checked;
        }
    }
    // If the scan found nothing, the loop above would pass without checking a single name.
    EXPECT_GT(checked, 250) << "The scan no longer recognises how the code asks for pictures.";
}

// This also catches a misspelt name that reaches the atlas by a road that the test above doesn't know.
TEST_F(Pictures, TheCodeNamesEveryPictureOfTheAtlas) {
    const std::vector<SourceLiteral> literals = sourceLiterals();
    for (const std::string& name : atlas->getNames()) {
        EXPECT_TRUE(std::ranges::any_of(literals, [&](const auto& literal) { return refersTo(literal, name); }))
            << name;
    }
}

TEST_F(Pictures, NoneIsBlank) {
    const Bitmap page = loadPage();
    for (const std::string& name : atlas->getNames()) {
        const Rectangle box = pixelBox(name);
        bool isVisible = false;
        // Counts through the box row by row and stops at the first visible pixel: in a box 10
        // wide, 23 is column 3 of row 2.
        for (int i = 0; i < box.width * box.height && !isVisible; ++i) {
            const int width = toInt32(box.width);
            // The top byte is the alpha, so a pixel that is coloured but fully clear doesn't count
            // as visible.
            isVisible = page.pixel(toInt32(box.x) + i % width, toInt32(box.y) + i / width) >> 24 != 0;
        }
        EXPECT_TRUE(isVisible) << name;
    }
}

TEST_F(Pictures, FilteringMixesInNeitherNeighboursNorBlack) {
    const auto padded = [&](const std::string& name) {
        const Rectangle box = pixelBox(name);
        // Grown by 4 pixels on each side, two boxes stay apart only if their pictures are at least
        // 8 pixels from each other in one direction.
        return Rectangle{box.x - 4, box.y - 4, box.width + 8, box.height + 8};
    };
    const std::vector<std::string> names = atlas->getNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With `j` below `i` each pair is tested once, and no picture against itself.
        for (std::size_t j = 0; j < i; ++j) {
            ASSERT_FALSE(padded(names[i]).intersects(padded(names[j]))) << names[i] << " and " << names[j];
        }
    }
    const Bitmap page = loadPage();
    EXPECT_EQ(pixelOf(page, "pure", -0.5, -0.5), 0xFFFFFFFF) << "Edges repeat into the padding.";
    // Alpha 0 over white: filtering blends the colour of clear neighbours too, and black ones
    // would darken the edge.
    EXPECT_EQ(pixelOf(page, "effect.psd/effect/rect", 0.05, 0.5), 0x00FFFFFF) << "Clear pixels take the colour.";
}

TEST_F(Pictures, SlicedAndTurnedOnesHaveTheSizesThatTheCodePresumes) {
    for (const std::string& name : atlas->getNames()) {
        if (contains(name, "/tracks/")) {
            EXPECT_EQ(atlas->getTexture(name)->height(), 30) << name;
        } else if (contains(name, "/prolong/")) {
            EXPECT_GT(atlas->getTexture(name)->height(), 79 + 67) << name;
        }
    }
    const Texture* sector = atlas->getTexture("ring.psd/ring/sector");
    EXPECT_EQ(sector->width(), atlas->getTexture("ring.psd/ring/base")->width());
    // The frame's x is minus the columns trimmed off on the left, so for a sector 200 wide about
    // 100 must be missing.
    EXPECT_NEAR(-sector->frame().x, sector->width() / 2, 1) << "The trimmed sector starts at twelve o'clock.";
}

TEST(Movies, TheSplashLastsAboutASecondAndLoadingHasAFrameForEachPerCent) {
    // From 0 to 100 per cent there are 101 values.
    EXPECT_EQ(make<Movie>(assetPath("movies/loading.xml"))->totalFrames(), 101);
    const auto frame = [](const char* file) { return Bitmap::load(assetPath(file)).pixels; };
    EXPECT_NE(frame("movies/loading/100.png"), frame("movies/loading/101.png"));

    const auto splash = make<Movie>(assetPath("movies/splash.xml"));
    splash->play();
    // Still running after 0.8 seconds and over within another 0.6, so the splash lasts between 0.8
    // and about 1.4 seconds.
    advance(0.8);
    EXPECT_LT(splash->currentFrame(), splash->totalFrames());
    EXPECT_TRUE(advanceUntil([&] { return splash->currentFrame() == splash->totalFrames(); }, 0.6));
}

} // namespace
