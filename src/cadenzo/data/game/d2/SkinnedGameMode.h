#pragma once

#include "cadenzo/data/game/BaseGameMode.h"

#include <array>

namespace cadenzo {

/// All that sets one look apart from another. Corners go top-left, top-right, bottom-left, bottom-right.
struct Skin {
    struct Lane {
        Ref<Texture> strip;
        Ref<Texture> interactGrow;
        Ref<Texture> mistakeGrow;
        Ref<Texture> marker;
        std::array<double, 4> stripAlphas = {1, 1, 1, 1};
        double markerAlpha = 1;
    };
    struct Notes {
        /// From `TEXTURE_BEAT_SINGLE` on; the last one serves the remaining stages of a long note too.
        BeatTextures pictures;
        Ref<Texture> wrong;
        double scale = 1.4;
        BeatTextures remain = {};
        bool staysWhenHit = false;
    };
    struct Trails {
        Ref<Texture> longNote;
        Ref<Texture> unlimitedNote;
        double middleStart = 79;
        double middleLength = 67;
        int offsetPivot = 10;
    };
    struct Background {
        std::array<std::uint32_t, 4> colors;
        double alpha = 1;
        /// Darkens the top, where the title and the score would be lost on these colours.
        double shadeAlpha = 0;
    };
    /// The colours and alphas are those of a hit's burst too.
    struct Dots {
        Ref<Texture> picture;
        /// Each dot takes one of these, drawn at random when there are several.
        std::vector<std::uint32_t> colors;
        double minAlpha = 0.25;
        double alphaRange = 0.5;
    };
    struct Ring {
        std::uint32_t color;
        double alpha;
        bool isShown = true;
    };

    Lane lane;
    Notes notes;
    Trails trails;
    Background background;
    Dots dots;
    Ring ring;
    std::uint32_t frontColor;
    std::uint32_t currentColor;
};

/// A game mode that draws with the pictures and colours of a skin.
class SkinnedGameMode : public BaseGameMode {
public:
    Ref<Image> createTrack(unsigned index) override;
    Ref<Image> createInteractGrow() override { return createStrip(_skin.lane.interactGrow); }
    Ref<Image> createMistakeGrow() override { return createStrip(_skin.lane.mistakeGrow); }
    Ref<DisplayObject> createEndPointAnchor(bool isTouchable = false) override;
    Ref<Sprite> createBg() override;

    double shapeFromAlpha() const override { return _skin.ring.alpha; }
    std::uint32_t shapeColor() const override { return _skin.ring.color; }
    Texture* dot() const override { return _skin.dots.picture; }
    std::uint32_t dotColor() const override;
    double dotAlpha() const override { return _skin.dots.minAlpha + _skin.dots.alphaRange * rngEffect(); }
    std::uint32_t frontColor() const override { return _skin.frontColor; }
    std::uint32_t currentColor() const override { return _skin.currentColor; }
    std::uint32_t passingColor() const override { return currentColor(); }

protected:
    SkinnedGameMode(std::string name, Skin skin, unsigned chord = 0);

    Ref<Image3D> createBeatDisplayObject() override;
    Ref<SimpleImageScale3> createLongProlongDisplayObject() override { return createTrail(_skin.trails.longNote); }
    Ref<SimpleImageScale3> createUnlimitedProlongDisplayObject() override {
        return createTrail(_skin.trails.unlimitedNote);
    }

private:
    Ref<Image> createStrip(const Texture* texture) const;
    Ref<SimpleImageScale3> createTrail(const Texture* texture) const;

    Skin _skin;
};

} // namespace cadenzo
