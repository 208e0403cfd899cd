/*
 * Checks pictures by the pixels they leave on the screen. A test texture with a red frame around a
 * blue middle shows which part of the source landed where, and black shows where nothing was
 * drawn. The fixture draws a frame, takes a screenshot and compares chosen stage points. The
 * loader is also run against a local server, to see which answers it accepts and which it refuses.
 */
#include "platform/ui/ImageLoader.h"
#include "platform/ui/SlicedImage.h"
#include "support/LoopbackServer.h"
#include "support/ThemedStage.h"

namespace {

using namespace support;

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t BLACK = 0xFF000000;

/// 30 x 30, blue inside a red frame of 10.
Bitmap framed() {
    Bitmap bitmap(30, 30, RED);
    // Walks the inner 10 x 10 square row by row: index 37, for example, paints (17, 13).
    for (int index = 0; index < 100; ++index) {
        bitmap.setPixel(10 + index % 10, 10 + index / 10, BLUE);
    }
    return bitmap;
}

class Images : public testing::Test {
protected:
    void expectColors(const std::vector<std::pair<Point, std::uint32_t>>& expected) {
        advanceFrames();
        const Bitmap picture = screenshot();
        for (const auto& [point, color] : expected) {
            // Expected points are in stage coordinates while the screenshot is in screen pixels,
            // so each one is converted first.
            const Point pixel = Engine::current()->stageToScreen().apply(point);
            EXPECT_EQ(picture.pixel(toInt32(pixel.x), toInt32(pixel.y)), color) << point.x << ", " << point.y;
        }
    }

    // Declared before the texture, so the engine has started by the time the texture is made.
    Stage* stage = startEngine();
    Ref<Texture> texture = Texture::fromBitmap(framed());
};

TEST_F(Images, NineSlicesKeepTheirFrameAndShrinkItOnlyWhenTheyMust) {
    const auto image = onStage(make<Scale9Image>(Scale9Textures{texture, {10, 10, 10, 10}}));
    image->setSize(200, 100);
    // The frame keeps its 10 points at 200 x 100: x = 8 is red and 13 blue, 187 still blue and 192
    // red again.
    expectColors({{{8, 50}, RED}, {{13, 13}, BLUE}, {{187, 87}, BLUE}, {{192, 50}, RED}, {{201, 50}, BLACK}});
    // Two edges of 10 do not fit into a width of 10, so they share it and leave no room for blue.
    image->setSize(10, 100);
    expectColors({{{2, 50}, RED}, {{8, 50}, RED}, {{11, 50}, BLACK}});
}

TEST_F(Images, ThreeSlicesScaleTheirEndsWithTheirThickness) {
    onStage(make<Scale3Image>(Scale3Textures{texture, 10, 10}))->setSize(200, 60);
    // The thickness of 60 is twice the source's 30, so each end doubles to 20 points: 17 is still
    // red, 24 blue, 176 blue and 183 red.
    expectColors({{{17, 30}, RED}, {{24, 30}, BLUE}, {{176, 30}, BLUE}, {{183, 30}, RED}});
}

TEST_F(Images, TheLastTileIsCutShort) {
    onStage(make<TiledImage>(texture))->setSize(76, 30);
    // The third tile starts at 60 and has 16 points left. 74 is its column 14, which is blue;
    // squeezed into those 16 points, the tile would show its red right edge there.
    expectColors({{{45, 15}, BLUE}, {{65, 15}, RED}, {{74, 15}, BLUE}, {{78, 15}, BLACK}});
}

TEST_F(Images, ALoaderFitsItsPictureAndMeasuresInProportion) {
    const auto loader = onStage(make<ImageLoader>());
    loader->setTexture(texture);
    loader->setHeight(60);
    EXPECT_EQ(validatedSize(loader), (Size{60, 60}));
    loader->setWidth(200);
    // A box of 200 x 60 holds the picture at 60 x 60, centred from (200 - 60) / 2 = 70, so 65
    // stays black and 75 is red.
    expectColors({{{65, 30}, BLACK}, {{75, 30}, RED}, {{100, 30}, BLUE}});
}

TEST_F(Images, ALoaderShowsOnlyTheAnswerToItsPresentAddress) {
    LoopbackServer server;
    const Bytes png = framed().encodePng();
    server.on("/good", {std::string(png.begin(), png.end())});
    server.on("/text", {"no picture"});
    // A valid picture followed by 5 MiB of spaces, so only the length of the answer can be the
    // reason to refuse it.
    server.on("/huge", {std::string(png.begin(), png.end()) + std::string(5 << 20, ' ')});
    // A web picture may be at most 1024 on either side.
    for (const auto& [path, width, height] :
         {std::tuple("/tall", 2, 1025), {"/wide", 1025, 2}, {"/tallest", 2, 1024}}) {
        const Bytes side = Bitmap(width, height).encodePng();
        server.on(path, {std::string(side.begin(), side.end())});
    }

    const auto loader = make<ImageLoader>();
    std::vector<std::string> outcomes;
    for (const char* type : {Event::COMPLETE, Event::IO_ERROR}) {
        loader->addEventListener(type, loader, [&outcomes, type] { outcomes.emplace_back(type); });
    }
    // Each request is finished before the next source is set, so the outcomes come in this order.
    // The good ones come last, to show that failures do not spoil the loader for later sources.
    for (const char* path : {"/text", "/huge", "/tall", "/wide", "/missing", "/tallest", "/good"}) {
        loader->setSource(server.url(path));
        finishRequests();
    }
    EXPECT_THAT(outcomes,
                testing::ElementsAre("ioError", "ioError", "ioError", "ioError", "ioError", "complete", "complete"));
    EXPECT_EQ(validatedSize(loader), (Size{30, 30}));

    loader->setSource(server.url("/text"));
    // The texture is set while the request is still open; the late answer must not take its place.
    loader->setTexture(texture);
    finishRequests();
    EXPECT_EQ(loader->texture(), texture);
}

} // namespace
