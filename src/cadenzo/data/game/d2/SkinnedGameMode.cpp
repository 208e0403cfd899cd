/*
 * Turns a Skin into the display objects of a game mode: lanes, end markers, background, notes and
 * trails. The constructor sorts the note pictures into the anchor's texture slots and copies a few
 * switches into fields of the base class. After that, the create methods read _skin whenever an
 * object is needed, and each call builds a new one.
 */
#include "cadenzo/data/game/d2/SkinnedGameMode.h"

#include "cadenzo/data/Pictures.h"
#include "vantor/display/GUIUtil.h"

namespace cadenzo {

namespace {

/// The height of the frame that a lane's picture is drawn in, before it is stretched down the lane.
constexpr double STRIP_FRAME_HEIGHT = 30;

/// Even behind the texts, then fading out in bands that ease off, so that it shows no edge.
void addShade(Sprite* background, const Rectangle& area, double alpha) {
    constexpr std::uint32_t COLOR = 0x0A3D6B;
    constexpr double BAND_HEIGHT = 40;
    constexpr std::array STRENGTHS{1.0, 1.0, 0.97, 0.88, 0.68, 0.42, 0.2, 0.06, 0.0};
    // Nine strengths make eight bands, 320 high in all. Neighbouring bands share the strength at
    // their common edge, which keeps the fade free of steps.
    for (std::size_t row = 0; row + 1 < STRENGTHS.size(); ++row) {
        const Ref<Image> band = createPatch(COLOR, alpha);
        band->setPosition(area.x, BAND_HEIGHT * static_cast<double>(row));
        band->setWidth(area.width);
        band->setHeight(BAND_HEIGHT);
        for (int corner = 0; corner < 4; ++corner) {
            // Corners 0 and 1 are the upper edge and 2 and 3 the lower, so the integer division
            // picks this row's strength or the next one's.
            band->setVertexAlpha(corner, STRENGTHS[row + corner / 2]);
        }
        background->addChild(band);
    }
}

/// A skin has no pictures for a spent note, and a pressed note looks like a released one.
BeatTextures inSlots(const BeatTextures& pictures) {
    BeatTextures slots(BaseBeatAnchor::TEXTURE_BEAT_SINGLE);
    slots.insert(slots.end(), pictures.begin(), pictures.end());
    // The last picture fills the slots that are left, so a skin must list at least one.
    slots.resize(BaseBeatAnchor::TEXTURE_BEAT_LONG_3 + 1, pictures.back());
    return slots;
}

} // namespace

// The base class is initialised first and still reads skin; only then is it moved away. From there
// on the body has to use _skin.
SkinnedGameMode::SkinnedGameMode(std::string name, Skin skin, unsigned chord)
    : BaseGameMode(std::move(name), true, chord, inSlots(skin.notes.pictures), inSlots(skin.notes.pictures),
                   skin.notes.remain),
      _skin(std::move(skin)) {
    _beatTextureWrong = _skin.notes.wrong;
    removeBeatOnComplete = !_skin.notes.staysWhenHit;
    useShapeOnInteractive = _skin.ring.isShown;
}

Ref<Image> SkinnedGameMode::createStrip(const Texture* texture) const {
    Ref<Image> strip = GUIUtil::createImage(reframeSubTexture(texture, STRIP_FRAME_HEIGHT), false);
    // Only the height is stretched afterwards, so the pivot stays in the middle of the width.
    strip->setPivotX(strip->width() / 2);
    strip->setHeight(trackHeight());
    strip->smoothing = Smoothing::None;
    return strip;
}

Ref<Image> SkinnedGameMode::createTrack(unsigned /*index*/) {
    Ref<Image> strip = createStrip(_skin.lane.strip);
    for (int corner = 0; corner < 4; ++corner) {
        strip->setVertexAlpha(corner, _skin.lane.stripAlphas[corner]);
    }
    return strip;
}

Ref<DisplayObject> SkinnedGameMode::createEndPointAnchor(bool /*isTouchable*/) {
    Ref<Image> marker = GUIUtil::createImage(_skin.lane.marker, false, _skin.lane.markerAlpha);
    marker->alignPivot();
    return marker;
}

Ref<Sprite> SkinnedGameMode::createBg() {
    const Ref<Image> backdrop = createBackdrop();
    // The opacity is set on the backdrop and not on the sprite, so it doesn't weaken the shade
    // that is laid over it.
    backdrop->setAlpha(_skin.background.alpha);
    for (int corner = 0; corner < 4; ++corner) {
        backdrop->setVertexColor(corner, _skin.background.colors[corner]);
    }
    auto background = make<Sprite>();
    background->addChild(backdrop);
    if (_skin.background.shadeAlpha > 0) {
        addShade(background, backdrop->bounds(), _skin.background.shadeAlpha);
    }
    return background;
}

std::uint32_t SkinnedGameMode::dotColor() const {
    const auto& colors = _skin.dots.colors;
    if (colors.size() == 1) {
        return colors[0];
    }
    // The remainder keeps the index in range should the draw reach 1: with four colours, 0.6 gives
    // index 2, while 1 would give 4 and wraps to 0. The list must not be empty.
    return colors[toUint32(rngEffect() * static_cast<double>(colors.size())) % colors.size()];
}

Ref<Image3D> SkinnedGameMode::createBeatDisplayObject() {
    Ref<Image3D> picture = BaseGameMode::createBeatDisplayObject();
    picture->alignPivot();
    picture->setScale(_skin.notes.scale);
    return picture;
}

Ref<SimpleImageScale3> SkinnedGameMode::createTrail(const Texture* texture) const {
    const Skin::Trails& cut = _skin.trails;
    auto trail = make<ImageScale3>(texture, cut.middleStart, cut.middleLength, cut.offsetPivot);
    // The pivot sits at the bottom centre, so a trail that is lengthened grows upwards from its
    // position.
    trail->alignPivot(HAlign::Center, VAlign::Bottom);
    trail->setTouchable(false);
    return trail;
}

} // namespace cadenzo
