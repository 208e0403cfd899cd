/*
 * Passes calls to the audio extension and turns its loosely typed answers into plain C++ values.
 * Single answers go through `number` or `flag`, which rest on `call`; lists and covers run inside
 * `attempt`, so that an exception during the conversion also becomes the error event. The wrappers
 * share one extension context. A cover is kept in `_albumArt`, which backs the pointer handed out.
 */
#include "cadenzo/av/AVCenter.h"

#include "platform/display/Texture.h"
#include "platform/media/AudioExtension.h"

namespace cadenzo {

namespace {

constexpr int PIXEL_BYTES = 4;

Bitmap bitmapFromArgb(const Bytes& bytes, int width, int height) {
    // In doubles, since the product can pass an int's range: 30000 by 30000 pixels need
    // 3,600,000,000 bytes.
    if (static_cast<double>(bytes.size()) < static_cast<double>(width) * height * PIXEL_BYTES) {
        throw RangeError("The album art is smaller than its size says.");
    }
    Bitmap bitmap(width, height);
    for (size_t at = 0; at < bitmap.pixels.size(); at += PIXEL_BYTES) {
        const uint8_t* argb = bytes.data() + at;
        // Moves alpha from first to last: the bytes A, R, G, B become R, G, B, A.
        std::rotate_copy(argb, argb + 1, argb + PIXEL_BYTES, bitmap.pixels.data() + at);
    }
    return bitmap;
}

} // namespace

AVCenter::AVCenter(bool isDebugMode) : BaseANE(extContext(), isDebugMode, "[ANE AV Center]: ") {}

ExtensionContext* AVCenter::extContext() {
    // The platform owns it.
    static Weak<ExtensionContext> shared;
    if (!shared) {
        shared = createExtContext(AudioExtension::ID);
    }
    return shared;
}

bool AVCenter::isSupportedNow() {
    return askIsSupported(extContext());
}

// The fallback stands for a failed call only. An answer of another type gives 0, even where the
// fallback is -1 or NaN.
double AVCenter::number(std::string_view function, double fallback) {
    const std::optional<Value> answer = call(function);
    if (!answer) {
        return fallback;
    }
    return answer->isNumber() ? answer->toNumber() : 0;
}

bool AVCenter::flag(std::string_view function, const Value::Array& arguments) {
    return call(function, arguments).value_or(false) == Value(true);
}

std::vector<SoundItem> AVCenter::getSoundItemList() {
    std::vector<SoundItem> items;
    attempt([&] {
        const Value entries = context().call("getSoundItemList", {});
        std::ranges::transform(entries.array(), std::back_inserter(items), SoundItem::getSoundItem);
    });
    return items;
}

bool AVCenter::setupExtraction(int32_t soundIndex, int sampleRate, int bitDepth, int channels) {
    return flag("setupExtraction", {soundIndex, sampleRate, bitDepth, channels});
}

Bytes AVCenter::getPCMData() {
    const std::optional<Value> answer = call("getPCMData");
    if (answer && !answer->isBytes()) {
        reportError("The extension gave no PCM data.");
    }
    return answer ? answer->bytes() : Bytes();
}

Texture* AVCenter::getAlbumArt(int32_t soundIndex) {
    // Dropped first, so that a failure below gives null and not the cover of an earlier song.
    _albumArt.reset();
    attempt([&] {
        const Value pixels = context().call("getAlbumArt", {soundIndex});
        if (pixels.bytes().empty()) {
            return;
        }
        // Asked for after the call above, because the sizes are those of the cover asked for last.
        const int width = toInt32(getAlbumArtWidth());
        const int height = toInt32(getAlbumArtHeight());
        if (width > 0 && height > 0) {
            _albumArt = Texture::fromBitmap(bitmapFromArgb(pixels.bytes(), width, height));
        }
    });
    return _albumArt;
}

} // namespace cadenzo
