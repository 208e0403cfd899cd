// What a game mode builds: lanes, notes and effects.
#include "cadenzo/FrameResource.h"
#include "cadenzo/data/Pictures.h"
#include "cadenzo/data/Positions.h"
#include "cadenzo/data/game/BaseGameMode.h"
#include "cadenzo/sound/beat/units/Beat.h"
#include "platform/tween/Tweener.h"
#include "vantor/display/GUIUtil.h"
#include "vantor/game/particles/ParticleSetting.h"
#include "vantor/game/particles/PoolImage.h"
#include "vantor/util/XORShiftStar32.h"

#include <algorithm>

namespace cadenzo {

namespace {

constexpr double POINTS_PER_HIT = 500;
constexpr double NEARLY_OPAQUE = 0.9999;
/// Four lanes or more keep this much free, half on each side.
constexpr double LANE_MARGIN = 50;

// The top byte is the alpha, so 0xFF makes these colours opaque.
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t GREY = 0xFF777777;
constexpr std::uint32_t DARK_RED = 0xFF550000;
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;

using SlotColors = std::array<std::uint32_t, BaseBeatAnchor::TEXTURE_BEAT_LONG_3 + 1>;
// One colour for each texture slot of BaseBeatAnchor, in slot order. A slot added without a colour
// still compiles, but std::array fills it with 0, which is fully transparent.
constexpr SlotColors RELEASE_COLORS = {GREY, DARK_RED, WHITE, WHITE, GREEN, BLUE, WHITE, RED, GREEN, BLUE, WHITE};
// Differs from RELEASE_COLORS in slots 2 to 6 alone, which are all red here.
constexpr SlotColors PRESS_COLORS = {GREY, DARK_RED, RED, RED, RED, RED, RED, RED, GREEN, BLUE, WHITE};

// Expects a note that has been through init(). A count of 0 or 1 is told apart by the beat's
// length, where a span of 1 is a tap and anything else a long note; counts other than 0 to 3 get
// the unlimited picture.
Texture* reminderOf(const BaseBeatAnchor* note, const Beat& beat) {
    const FrameResource& pictures = FrameResource::instance();
    switch (note->totalCounter()) {
    case 0:
    case 1:
        return beat.timeIndexSpan() == 1 ? pictures.remind_texture_skin2D_b1 : pictures.remind_texture_skin2D_long;
    case 2:
        return pictures.remind_texture_skin2D_b2;
    case 3:
        return pictures.remind_texture_skin2D_b3;
    default:
        return pictures.remind_texture_skin2D_unlimited;
    }
}

} // namespace

// Called by the constructor once the picture lists are in place. The single textures are made in
// any case, but a note list is filled only if it came in empty, since the transforms append. An
// empty _beatTexturesRemain stays empty.
void BaseGameMode::createPlainTextures() {
    const auto plainNote = [this](std::uint32_t argb) { return Texture::fromColor(beatWidth(), beatHeight(), argb); };
    _endPointTexture = plainNote(WHITE);
    _beatTextureWrong = plainNote(GREY);
    _trackTexture = Texture::fromColor(trackWidth(), 50, WHITE);
    _prolongTexture = Texture::fromColor(50, 50, RED);
    _prolongMidTexture = Texture::fromColor(50, 10, BLUE);
    if (_beatTexturesRelease.empty()) {
        std::ranges::transform(RELEASE_COLORS, std::back_inserter(_beatTexturesRelease), plainNote);
    }
    if (_beatTexturesPress.empty()) {
        std::ranges::transform(PRESS_COLORS, std::back_inserter(_beatTexturesPress), plainNote);
    }
}

// The generator is created at the first call and lives as long as the program. Every draw moves
// the sequence on for all modes.
double BaseGameMode::rngEffect() {
    static XORShiftStar32 generator;
    return generator.random();
}

// The frame is a copy, so the given texture stays unchanged. The new one shows the same region of
// the same root and differs in the height of its frame.
Ref<Texture> BaseGameMode::reframeSubTexture(const Texture* texture, double newHeight) {
    Rectangle frame = texture->frame();
    frame.height = newHeight;
    return Texture::fromTexture(texture->root(), texture->region(), frame);
}

double BaseGameMode::trackHeight() const {
    return Positions::SPRITE_HEIGHT;
}

// Returns the middle of a lane at its top. With 4 lanes on a stage 720 wide, half a lane is (720 -
// 50) / 8 = 83.75, so the centres lie at 108.75, 276.25, 443.75 and 611.25. With 3 lanes there is
// no margin, and they lie at 120, 360 and 600.
Vector3D BaseGameMode::getStartPosition(unsigned trackIndex) const {
    if (trackIndex >= _numTrack) {
        throw RangeError();
    }
    const double margin = _numTrack >= 4 ? LANE_MARGIN : 0;
    const double halfLane = (Positions::SCALE_WIDTH() - margin) / (2 * _numTrack);
    return {halfLane * (2 * trackIndex + 1) + margin / 2, 0, 0};
}

Vector3D BaseGameMode::getEndPosition(unsigned trackIndex) const {
    return {getStartPosition(trackIndex).x, trackHeight(), 0};
}

// Neighbouring areas meet halfway between their lanes' centres, and the outer two take in the
// margin. With 4 lanes on a stage 720 wide the borders are 0, 192.5, 360, 527.5 and 720. An index
// beyond the last lane ends in the RangeError of getStartPosition().
Ref<Quad> BaseGameMode::getTouchIndex(unsigned trackIndex) const {
    // Needs a lane of at least 1: for lane 0 the unsigned subtraction would wrap round and
    // getStartPosition() would throw.
    const auto borderBefore = [this](unsigned lane) {
        return (getStartPosition(lane - 1).x + getStartPosition(lane).x) / 2;
    };
    const double left = trackIndex == 0 ? 0 : borderBefore(trackIndex);
    const double right = trackIndex + 1 == _numTrack ? Positions::SCALE_WIDTH() : borderBefore(trackIndex + 1);
    auto area = make<Quad>(right - left, Positions::SPRITE_HEIGHT, GUIUtil::getRandomColor());
    area->setX(left);
    area->setAlpha(0);
    return area;
}

Ref<Image> BaseGameMode::createPlainStrip(std::uint32_t color) const {
    Ref<Image> strip = GUIUtil::createImage(_trackTexture, false, NEARLY_OPAQUE);
    // Centres the strip across its lane, so that it can be placed at the x of getStartPosition().
    // The vertical pivot is left alone.
    strip->setPivotX(strip->width() / 2);
    // The texture is white, so tinting it gives exactly this colour.
    strip->setColor(color);
    return strip;
}

Ref<Image> BaseGameMode::createTrack(unsigned /*index*/) {
    return createPlainStrip(GUIUtil::getRandomMonoColor(51, 85));
}

Ref<Image> BaseGameMode::createInteractGrow() {
    return createPlainStrip(GUIUtil::getRandomColor());
}

Ref<Image> BaseGameMode::createMistakeGrow() {
    return createPlainStrip(GUIUtil::getRandomColor());
}

Ref<DisplayObject> BaseGameMode::createEndPointAnchor(bool /*isTouchable*/) {
    Ref<Image> marker = GUIUtil::createImage(_endPointTexture, false);
    marker->alignPivot();
    return marker;
}

Ref<Sprite> BaseGameMode::createBg() {
    auto background = make<Sprite>();
    background->addChild(createBackdrop());
    return background;
}

Ref<Image> BaseGameMode::createBackdrop() {
    Ref<Image> backdrop = createPatch(0x000000);
    // The combo's bump narrows the background, which must not bare the sides of the screen.
    const double overhang = 0.011 * Positions::SCALE_WIDTH();
    // On a stage 720 wide the overhang is 7.92, so the patch runs from -7.92 to 727.92.
    backdrop->setX(-overhang);
    backdrop->setWidth(Positions::SCALE_WIDTH() + 2 * overhang);
    backdrop->setHeight(Positions::SCALE_HEIGHT());
    return backdrop;
}

Ref<Image3D> BaseGameMode::createBeatDisplayObject() {
    auto picture = make<Image3D>(_beatTexturesRelease[BaseBeatAnchor::TEXTURE_BEAT_SINGLE]);
    // The pivot at the bottom centre makes a note's position that of its lower edge. The trails
    // below use the same pivot, so both line up.
    picture->alignPivot(HAlign::Center, VAlign::Bottom);
    picture->setTouchable(false);
    return picture;
}

Ref<SimpleImageScale3> BaseGameMode::createLongProlongDisplayObject() {
    auto trail = make<SimpleImageScale3>(_prolongTexture, _prolongMidTexture, _prolongTexture);
    trail->alignPivot(HAlign::Center, VAlign::Bottom);
    trail->setTouchable(false);
    return trail;
}

// The qualified call bypasses overriding, so a subclass that changes the long trail keeps this
// plain one for unlimited notes unless it overrides this method as well.
Ref<SimpleImageScale3> BaseGameMode::createUnlimitedProlongDisplayObject() {
    return BaseGameMode::createLongProlongDisplayObject();
}

// Takes the given note first, then one from the pool, and makes a new one last. A reused note
// still carries the state of its former beat, so everything after that is set again in any case.
// The beat itself is not read here, and the caller still has to call init().
Ref<BaseBeatAnchor> BaseGameMode::createBeatAnchor(const Beat& /*b*/, bool isChord, BaseBeatAnchor* returnAnchor) {
    Ref<BaseBeatAnchor> note = returnAnchor;
    if (!note && !_beatAnchorPool.empty()) {
        // The reference is copied before the pool drops its own, which keeps the note alive.
        note = _beatAnchorPool.back();
        _beatAnchorPool.pop_back();
    }
    if (!note) {
        note = make<BaseBeatAnchor>(createBeatDisplayObject(), _beatTexturesRelease, _beatTextureWrong,
                                    _beatTexturesPress, _beatTexturesRemain, nullptr, createLongProlongDisplayObject(),
                                    createUnlimitedProlongDisplayObject(), nullptr);
    }
    note->setFadeIn(0.05, NEARLY_OPAQUE);
    // A reused note may still be linked to the notes of its former chord.
    note->originalAnchor = note->chordAnchor = nullptr;
    note->setDisplay(false, false, false, false);
    note->setBeat(isChord ? 0 : 1, _actualTouchDuration, 0, _actualTouchDeltaDuration, _actualTouchDelta2Duration,
                  POINTS_PER_HIT);
    note->delay = 0;
    return note;
}

// Counts by setting up a real note and asking it after init(). The given dummyAnchor is
// overwritten, so it must not be a note in play. Without one, a note is taken from the pool or
// made, and is not put back.
unsigned BaseGameMode::getNumMissing(const Beat& b, BaseBeatAnchor* dummyAnchor) {
    const Ref<BaseBeatAnchor> note = createBeatAnchor(b, false, dummyAnchor);
    note->init({});
    return note->numMissing();
}

// Children are added from back to front: lane, marker, note, reminder. The lane and the marker
// come from virtual methods, so the sample has the look of the subclass.
Ref<Sprite> BaseGameMode::createSampleBeatAnchor(double trackHeight, unsigned numBeats, unsigned timeIndex,
                                                 unsigned timeIndexSpan, double peakEnergy, int seriesTimeIndexSpan) {
    auto sample = make<Sprite>();
    const Ref<Image> lane = createTrack(0);
    // Replaces the pivot at the strip's top by its centre, so the lane reaches equally far above
    // and below the marker: a height of 300 gives 150 each way.
    lane->alignPivot();
    lane->setHeight(trackHeight);
    sample->addChild(lane);
    sample->addChild(createEndPointAnchor());

    Beat beat;
    beat.setBeatProperty(false, numBeats, timeIndex, timeIndexSpan, peakEnergy, seriesTimeIndexSpan);
    const Ref<BaseBeatAnchor> note = createBeatAnchor(beat, false);
    // Replaces the fade-in that createBeatAnchor() has just set, so it must come after that call.
    note->setFadeIn(NEARLY_OPAQUE, NEARLY_OPAQUE);
    note->init({});
    // One sprite serves as all three layers that onAdded() asks for.
    const auto layer = make<Sprite>();
    note->onAdded(layer, layer, layer);
    sample->addChild(layer);

    const Ref<Image> reminder = GUIUtil::createImage(reminderOf(note, beat), false);
    reminder->alignPivot();
    sample->addChild(reminder);
    return sample;
}

Texture* BaseGameMode::dot() const {
    return FrameResource::instance().effect_texture_fill_circle;
}

// Lies from 0.25 up to, but not including, 0.75.
double BaseGameMode::dotAlpha() const {
    return 0.25 + 0.5 * rngEffect();
}

// Shared by the background dots and the hit burst, so overriding dotColor() or dotAlpha() changes
// both. The order matters: a reused image may have had a texture of another size, so it is resized
// after the change, and the pivot is centred on the new size.
Ref<PoolImage> BaseGameMode::createParticle(PoolImage* img, Texture* texture) const {
    Ref<PoolImage> particle = img ? Ref<PoolImage>(img) : PoolImage::popPoolImage(texture);
    particle->setTexture(texture);
    particle->readjustSize();
    particle->alignPivot();
    particle->useTweenEngine = false;
    particle->setColor(dotColor());
    particle->setAlpha(dotAlpha());
    return particle;
}

Ref<PoolImage> BaseGameMode::createDotsFunc(PoolImage* img) {
    Ref<PoolImage> particle = createParticle(img, dot());
    // Multiplying two random numbers favours small dots: the scale lies between 0.05 and 0.225,
    // but averages about 0.094.
    particle->setScale(0.05 + rngEffect() * rngEffect() * 0.175);
    return particle;
}

Ref<PoolImage> BaseGameMode::createVFXFunc(PoolImage* img) const {
    Ref<PoolImage> particle = createParticle(img, FrameResource::instance().effect_texture_fill_circle);
    // Its pivot lies far off, so turning it sets the direction in which it flies.
    particle->customStartPropsFunc = [](PoolImage* image) { image->setRotation(rngEffect() * 2 * PI); };
    // Draws anew at each call: a pivotX between -100 and -300, and for about one particle in ten a
    // scale of up to 20, where the product of three numbers makes large values rare. The lambda's
    // return type is deduced, so the last return must be 0.0 and not the integer 0.
    particle->customOffsetPropsFunc = [](PoolImage* image, std::string_view property) {
        if (property == "pivotX") {
            return -100 - 200 * rngEffect();
        }
        if (property == "scale") {
            return rngEffect() < 0.1 ? 20 * rngEffect() * rngEffect() * rngEffect() : image->scaleX() * 1.5;
        }
        return 0.0;
    };
    return particle;
}

Ref<ParticleSetting> BaseGameMode::createBGParticleSetting() {
    // createDotsFunc() is virtual and called through this mode, so a subclass can supply its own
    // dots.
    const auto factory = [this](DisplayObject* recycled) { return createDotsFunc(as<PoolImage>(recycled)); };
    auto setting = make<ParticleSetting>(tied(this, factory), ParticleClass::of<PoolImage>(), NaN, 6, 5);
    setting->setBornInArea(Positions::SCALE_WIDTH(), 0, Positions::SCALE_WIDTH() / 2, Positions::SCALE_HEIGHT());
    // The end value 0 is the top edge, so a dot moves upwards from wherever it is born.
    setting->setDecayProperties({{"y", 0}});
    return setting;
}

Ref<ParticleSetting> BaseGameMode::createVFXParticleSetting() {
    const auto factory = [this](DisplayObject* recycled) { return createVFXFunc(as<PoolImage>(recycled)); };
    auto setting = make<ParticleSetting>(tied(this, factory), ParticleClass::of<PoolImage>(), 0.15, 0.1, 50);
    // Particles are born at a single point; the spread comes from their random rotation about a
    // distant pivot.
    setting->setBornInArea(0, 0);
    setting->setBornProperties({{"scale", 0.1}, {"pivotX", -700}}, {{"scale", 0.05}, {"pivotX", 50}});
    return setting;
}

Image* BaseGameMode::applyShapeEffectTo(Image* img, double x, double y, Ref<Tweener>& growth) const {
    img->setPosition(x, y);
    img->setScale(1);
    img->setAlpha(shapeFromAlpha());
    img->setColor(shapeColor());
    img->setRotation(rngEffect());
    img->alignPivot();
    if (!growth) {
        growth = Tweener::to(img, 0.3, {{"scale", 1.3}}, {.ease = easing::quadOut});
    }
    // The turn starts at a random angle, so its end is set anew each time: from 0.5 it goes to 0.8
    // radians. The tween must then be invalidated before the restart, or it would run with the
    // values recorded earlier.
    growth->setEndValue("rotation", img->rotation() + 0.3);
    growth->invalidate();
    growth->restart();
    return img;
}

} // namespace cadenzo
