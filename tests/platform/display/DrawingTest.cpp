/*
 * Builds small scenes on the stage, renders them and compares chosen points with expected colours.
 * A test adds its objects through add, and expectPixels then takes one screenshot for its whole
 * list of points; bounds, hit tests and the draw count are asserted beside it. twoSquares supplies
 * an atlas of known pixels where trimming or changing frames matter. The stage comes anew from
 * startEngine for each test, so scenes cannot disturb each other.
 */
#include "platform/display/Display.h"
#include "platform/display/Graphics.h"
#include "platform/display/Movie.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"
#include "support/Driver.h"

using namespace support;

namespace {

constexpr std::uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF, BLACK = 0x000000;

struct Expected {
    Point point;
    std::uint32_t color;
};

class Drawing : public testing::Test {
protected:
    template <class T, class... Args>
    T* add(Args&&... args) {
        // The local reference ends with this function, so the returned pointer is good only while
        // the stage or someone else holds the object.
        const auto object = make<T>(std::forward<Args>(args)...);
        stage->addChild(object);
        return object;
    }

    /// Points are in stage units.
    static void expectPixels(std::initializer_list<Expected> expectations) {
        const Bitmap shot = screenshot();
        for (const auto& [point, color] : expectations) {
            // The screenshot has two pixels to a stage unit, so half units can be addressed: 199.5
            // reads row 399.
            const std::uint32_t seen = shot.pixel(toInt32(point.x * 2), toInt32(point.y * 2));
            for (const int shift : {16, 8, 0}) {
                // A channel may be off by 5, which absorbs rounding. A failed ASSERT leaves only
                // this helper, and the calling test goes on.
                ASSERT_NEAR(seen >> shift & 0xFF, color >> shift & 0xFF, 5)
                    << fmt::format("{:06X} at {}, {}", seen & WHITE, point.x, point.y);
            }
        }
    }

    /// A red and a green square side by side. The green one is the trimmed middle of a 30-unit picture.
    static Ref<TextureAtlas> twoSquares() {
        Bitmap page(40, 20, 0xFF000000 | RED);
        for (int i = 0; i < 400; ++i) {
            page.setPixel(20 + i % 20, i / 20, 0xFF000000 | GREEN);
        }
        // Numbers here are page pixels, and scale 2 halves them to units. The green picture is 60
        // / 2 = 30 units wide and its square starts at 20 / 2 = 10, so it covers 10 to 20 both
        // ways.
        return make<TextureAtlas>(Texture::fromBitmap(page), R"(<TextureAtlas>
            <SubTexture name="red" x="0" y="0" width="20" height="20" scale="2"/>
            <SubTexture name="green" x="20" y="0" width="20" height="20" scale="2"
                        frameX="-20" frameY="-20" frameWidth="60" frameHeight="60"/>
            <SubTexture name="low green" x="20" y="0" width="20" height="20" scale="2"
                        frameX="0" frameY="-20" frameWidth="20" frameHeight="40"/></TextureAtlas>)");
    }

    Stage* stage = startEngine();
};

TEST_F(Drawing, PivotSignedScaleRotationAndSkewPlaceAnObject) {
    Quad* mirrored = add<Quad>(20, 10, RED);
    mirrored->setPosition(100, 100);
    mirrored->setPivotX(5);
    // Scaling works around the pivot: the left edge lands at 100 + (0 - 5) * -2 = 110 and the
    // right one at 100 + (20 - 5) * -2 = 70.
    mirrored->setScaleX(-2);
    Quad* turned = add<Quad>(40, 10, GREEN);
    turned->setPosition(200, 100);
    turned->setRotation(PI / 2);
    Quad* skewed = add<Quad>(10, 40, BLUE);
    skewed->setPosition(100, 200);
    // The side leans left by as much as it descends: 25 units down, the quad covers 75 to 85.
    skewed->setSkewX(PI / 4);

    Quad* stretched = add<Quad>(10, 10, WHITE);
    stretched->setPosition(300, 300);
    stretched->setHeight(40);

    EXPECT_EQ(mirrored->bounds(), (Rectangle{70, 100, 40, 10}));
    EXPECT_EQ(stretched->bounds(), (Rectangle{300, 300, 10, 40}));
    expectPixels({{{72, 105}, RED},
                  {{108, 105}, RED},
                  {{112, 105}, BLACK},
                  {{195, 135}, GREEN},
                  {{205, 105}, BLACK},
                  {{80, 225}, BLUE},
                  {{105, 225}, BLACK}});
}

TEST_F(Drawing, AlphaIsInheritedAndCornersBlend) {
    Sprite* group = add<Sprite>();
    group->setAlpha(0.5);
    group->addChild(make<Quad>(10, 10, WHITE));
    group->getChildAt(0)->setAlpha(0.5);
    Quad* gradient = add<Quad>(100, 100, RED);
    gradient->setY(100);
    gradient->setVertexColor(1, BLUE);
    // Corner 1 is top right, corner 2 bottom left. Colour and alpha are blended separately over
    // four corners: the centre is 3/4 red, 1/4 blue and 3/4 opaque, so red is 255 * 0.5625 = 143
    // (0x8F) and blue 255 * 0.1875 = 48 (0x30).
    gradient->setVertexAlpha(2, 0);
    add<Polygon>(50, 4, GREEN)->setPosition(200, 300);
    Quad* hidden = add<Quad>(10, 10, WHITE);
    hidden->setPosition(300, 0);
    hidden->setVisible(false);

    expectPixels({{{5, 5}, 0x404040},
                  {{0, 100}, RED},
                  {{50, 100}, 0x800080},
                  {{0, 199.5}, BLACK},
                  {{50, 150}, 0x8F0030},
                  {{240, 300}, GREEN},
                  {{240, 330}, BLACK},
                  {{305, 5}, BLACK}});
}

TEST_F(Drawing, NestedClipsCutPixelsAndTouches) {
    Sprite* outer = add<Sprite>();
    const auto inner = make<Sprite>();
    outer->setClipRect(Rectangle{0, 0, 50, 100});
    outer->addChild(inner);
    inner->setScale(2);
    // On the stage this clip is 20 to 220 across and 0 to 40 down. Together with the outer one it
    // leaves 20 to 50 by 0 to 40, and the black points lie 10 units beyond its edges.
    inner->setClipRect(Rectangle{10, 0, 100, 20});
    inner->addChild(make<Quad>(200, 200, RED));
    add<Quad>(10, 10, GREEN)->setPosition(100, 100);

    expectPixels({{{30, 30}, RED}, {{10, 30}, BLACK}, {{60, 30}, BLACK}, {{30, 50}, BLACK}, {{105, 105}, GREEN}});
    EXPECT_EQ(stage->hitTest({30, 30}, true), inner->getChildAt(0));
    EXPECT_EQ(stage->hitTest({60, 30}, true), stage);
}

TEST_F(Drawing, TrimmedPicturesAndTheirPiecesKeepTheirMarginsInOneDrawCall) {
    const auto atlas = twoSquares();
    Texture* green = atlas->getTexture("green");
    EXPECT_EQ(add<Image>(green)->width(), 30);
    // The right half of the picture holds the square's last 5 units, 15 to 20, which now appear at
    // 100 to 105.
    add<Image>(green->cut({15, 0, 15, 30}))->setX(100);
    add<Image>(Texture::fromTexture(green->root(), green->region(), green->frame()))->setX(200);
    Image* tinted = add<Image>(atlas->getTexture("red"));
    tinted->setY(100);
    tinted->setColor(0x80FFFF);
    add<Image>(atlas->getTexture("low green"))->setX(300);

    expectPixels({{{5, 15}, BLACK},
                  {{15, 15}, GREEN},
                  {{102, 15}, GREEN},
                  {{108, 15}, BLACK},
                  {{205, 15}, BLACK},
                  {{215, 15}, GREEN},
                  {{5, 105}, 0x800000},
                  {{305, 5}, BLACK},
                  {{305, 15}, GREEN}});
    // The five images share one page, so neither trimming nor tint may split the batch.
    EXPECT_EQ(Display::current().drawCount(), 2u) << "the background and the atlas";
}

TEST_F(Drawing, TexturesComeBackAfterTheDeviceIsLost) {
    int fetches = 0;
    // The first fetch is red and later ones are blue, so the colour shows whether the page was
    // fetched again.
    const auto page = make<TexturePage>(4, 4, [&] { return Bitmap(4, 4, ++fetches == 1 ? 0xFFFF0000 : 0xFF0000FF); });
    add<Image>(make<Texture>(page, 1, Rectangle{0, 0, 4, 4}));
    expectPixels({{{2, 2}, RED}});
    expectPixels({{{2, 2}, RED}});
    Graphics::current().forgetTextures();
    expectPixels({{{2, 2}, BLUE}});
}

TEST_F(Drawing, TheOverlayLiesAboveTheStageAndOutsideItsCapture) {
    Engine::current()->nativeOverlay()->addChild(make<Quad>(10, 10, GREEN));
    add<Quad>(20, 20, RED);
    expectPixels({{{5, 5}, GREEN}, {{15, 15}, RED}});

    const Bitmap captured = Bitmap::decode(Display::captureStage().encodePng());
    EXPECT_EQ(captured.width, 360);
    EXPECT_EQ(captured.pixel(5, 5), 0xFF000000 | RED);
}

TEST_F(Drawing, AFilterChangesOnlyItsObject) {
    struct Invert : FragmentFilter {
        void apply(Bitmap& pixels) override {
            for (int i = 0; i < pixels.width * pixels.height; ++i) {
                // WHITE has no alpha bits, so the opacity stays: 0xFFFF0000 becomes 0xFF00FFFF.
                pixels.setPixel(i % pixels.width, i / pixels.width,
                                pixels.pixel(i % pixels.width, i / pixels.width) ^ WHITE);
            }
        }
    };
    Quad* quad = add<Quad>(20, 20, RED);
    quad->setPosition(50, 50);
    quad->filter = make<Invert>();
    expectPixels({{{60, 60}, GREEN | BLUE}, {{40, 40}, BLACK}});
}

TEST_F(Drawing, AFlipBookShowsItsFramesAndCompletesOnce) {
    const auto atlas = twoSquares();
    // At 2 frames a second red lasts until 0.5 s, and the book is over by 2.4 s. The clip keeps
    // the 10-unit size of its first picture, so the 30-unit green one shrinks to a third and its
    // square covers 3.3 to 6.7.
    auto* clip = add<MovieClip>(std::vector<Ref<Texture>>{atlas->getTexture("red"), atlas->getTexture("green")}, 2);
    int completions = 0;
    clip->addEventListener(Event::COMPLETE, clip, [&] { ++completions; });
    clip->loop = false;
    mainJuggler()->add(clip);
    advance(0.4);
    expectPixels({{{5, 5}, RED}});
    advance(2);
    expectPixels({{{5, 5}, GREEN}});
    EXPECT_EQ(completions, 1);
}

TEST_F(Drawing, AMovieNeverSkipsItsLastFrameAndALoadCanBeCancelled) {
    MovieLoader loader, cancelled;
    loader.load(assetPath("movies/splash.xml"));
    cancelled.load(assetPath("movies/splash.xml"));
    cancelled.unload();
    advanceFrames();
    EXPECT_FALSE(cancelled.content());

    Movie* movie = loader.content();
    ASSERT_TRUE(movie);
    movie->play();
    manualClock().advance(100);
    advanceFrames();
    EXPECT_EQ(movie->currentFrame(), movie->totalFrames());
}

TEST(Pictures, DamagedAndOversizedOnesAreRefused) {
    Bytes png = Bitmap(8, 8, 0xFF123456).encodePng();
    png.resize(png.size() / 2);
    EXPECT_THROW(Bitmap::decode(png), IOError);
    EXPECT_THROW(Bitmap::decode({}), IOError);
    // One pixel high, so it is the length of the side that is refused, not the area.
    EXPECT_THROW(Bitmap::decode(Bitmap(Bitmap::MAX_SIDE + 1, 1).encodePng()), IOError);
}

} // namespace
