/*
 * Builds images, image loaders, quads and textures with their common settings applied in one call.
 * A texture starts in textureFrom, which turns whichever source the arguments hold into a texture;
 * createAutoRestoreTexture then sets the mipmap flag and posts the completion callback, and the
 * atlas builder wraps its result. The random colour functions hand over to GfxUtils, and
 * createColorQuad takes its fill from there.
 */
#include "platform/core/Runtime.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/display/GfxUtils.h"
#include "vantor/display/components/StyledImage.h"
#include "vantor/display/theme/DefaultTheme.h"

namespace vantor {

namespace {

// A bitmap is moved out of `args`, so its source is spent after the call; bytes are decoded into a
// bitmap first. A source that holds none of the three ends in an Error.
Ref<Texture> textureFrom(TextureArgs& args) {
    if (auto* bitmap = std::get_if<Bitmap>(&args.source)) {
        return Texture::fromBitmap(std::move(*bitmap), args.scale);
    }
    if (const auto* bytes = std::get_if<Bytes>(&args.source)) {
        return Texture::fromBitmap(Bitmap::decode(*bytes), args.scale);
    }
    if (const auto* file = std::get_if<std::filesystem::path>(&args.source)) {
        return Texture::fromFile(*file, args.scale);
    }
    throw Error("Undefined texture source.");
}

} // namespace

Ref<Image> GUIUtil::createImage(Texture* texture, bool isScaled, double alpha, bool touchable, double scale,
                                int color) {
    auto image = isScaled ? Ref<Image>(make<ScaledImage>(texture, scale)) : make<Image>(texture);
    image->setTouchable(touchable);
    image->setAlpha(std::min(alpha, MAX_IMAGE_ALPHA));
    // Any negative colour means no tint, since 0 is a colour of its own, black.
    if (color >= 0) {
        image->setColor(color);
    }
    return image;
}

Ref<ImageLoader> GUIUtil::createImageLoader(Texture* texture, bool isScaled, double alpha, bool touchable, double scale,
                                            bool maintainAspectRatio) {
    auto loader = make<ImageLoader>();
    // NaN stands for "no scale given": the loader then gets a style name in place of a setScale
    // call. The test needs isnan because NaN is unequal even to itself.
    if (isScaled && std::isnan(scale)) {
        loader->styleNameList().add(DefaultTheme::IS_SCALED);
    } else if (isScaled) {
        loader->setScale(scale);
    }
    loader->setTexture(texture);
    loader->setTouchable(touchable);
    loader->setAlpha(std::min(alpha, MAX_IMAGE_ALPHA));
    loader->setMaintainAspectRatio(maintainAspectRatio);
    return loader;
}

// The quad starts at 1 by 1, so the caller has to size it. Unlike the images above, its alpha is
// not capped.
Ref<Quad> GUIUtil::createQuad(std::uint32_t color, double alpha, bool touchable) {
    auto quad = make<Quad>(1, 1, color);
    quad->setTouchable(touchable);
    quad->setAlpha(alpha);
    return quad;
}

Ref<Quad> GUIUtil::createColorQuad(double alpha, bool touchable) {
    return createQuad(getRandomColor(), alpha, touchable);
}

Ref<Texture> GUIUtil::createAutoRestoreTexture(TextureArgs textureArgs) {
    Ref<Texture> texture = textureFrom(textureArgs);
    texture->page()->hasMipMaps = textureArgs.generateMipMaps;
    if (textureArgs.onComplete) {
        // The callback is moved out of the arguments, and the lambda holds the texture by raw
        // pointer, so the capture alone does not keep it alive.
        Runtime::current().post(texture, [texture = texture.get(), onComplete = std::move(textureArgs.onComplete)] {
            onComplete(texture);
        });
    }
    return texture;
}

Ref<TextureAtlas> GUIUtil::createAutoRestoreTextureAtlas(TextureArgs textureArgs, std::string_view xml) {
    return make<TextureAtlas>(createAutoRestoreTexture(std::move(textureArgs)), xml);
}

std::uint32_t GUIUtil::getRandomColor(std::uint32_t lowerColor, std::uint32_t upperColor) {
    return GfxUtils::getRandomColor(lowerColor, upperColor);
}

std::uint32_t GUIUtil::getRandomMonoColor(std::uint32_t lowerGrey, std::uint32_t upperGrey) {
    return GfxUtils::getRandomMonoColor(lowerGrey, upperGrey);
}

} // namespace vantor
