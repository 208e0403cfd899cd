/*
 * Defines six game modes almost entirely as data. Each skin function fills a Skin with textures
 * from the shared FrameResource and with colours and opacities, and the matching constructor hands
 * it to SkinnedGameMode, which draws from it. The art is therefore looked up at the moment a mode
 * is constructed. Only the sky and invader modes add behaviour, by changing the particles that the
 * base class creates.
 */
#include "cadenzo/data/game/d2/GameModes.h"

#include "cadenzo/FrameResource.h"
#include "vantor/game/particles/PoolImage.h"

namespace cadenzo {

namespace {

// One opacity for each corner of a lane's strip. The strip is still created and laid out, but
// nothing of it shows.
constexpr std::array<double, 4> UNSEEN = {0, 0, 0, 0};

// The five note pictures end with the one for long notes. The base class repeats the last picture
// in the slots that are left, so a skin with a single long picture needs no more entries. Their
// order has to follow the texture slots of the anchor.
Skin simpleSkin(const FrameResource& art) {
    return {
        .lane = {art.simple_texture_tracks_normal, art.simple_texture_tracks_grow, art.simple_texture_tracks_mistake,
                 art.simple_texture_misc_end},
        .notes = {{art.simple_texture_beats_b1, art.simple_texture_beats_b2, art.simple_texture_beats_b3,
                   art.simple_texture_beats_unlimited, art.simple_texture_beats_long},
                  art.simple_texture_beats_wrong},
        .trails = {art.simple_texture_prolong_long, art.simple_texture_prolong_unlimited},
        .background = {{0xFFFCF0, 0xFFFFFF, 0xE2E2E2, 0xFFFCF0}, 0.98},
        .dots = {art.effect_texture_fill_circle, {0xFF0000}},
        .ring = {0xFF0000, 0.5},
        .frontColor = 0x0ABC98,
        .currentColor = 0xFFFFFF,
    };
}

Skin nightSkin(const FrameResource& art) {
    return {
        .lane = {art.simpleNight_texture_tracks_normal,
                 art.simpleNight_texture_tracks_grow,
                 art.simpleNight_texture_tracks_mistake,
                 art.simpleNight_texture_misc_end,
                 {0.7, 0.7, 0.9, 0.9},
                 0.8},
        .notes = {{art.simpleNight_texture_beats_b1, art.simpleNight_texture_beats_b2, art.simpleNight_texture_beats_b3,
                   art.simpleNight_texture_beats_unlimited, art.simpleNight_texture_beats_long},
                  art.simpleNight_texture_beats_wrong},
        .trails = {art.simpleNight_texture_prolong_long, art.simpleNight_texture_prolong_unlimited},
        .background = {{0x3F1983, 0xB01111, 0x000000, 0x3F1983}},
        .dots = {art.effect_texture_fill_circle, {0x4CEEF4}},
        .ring = {0x4200FF, 0.75},
        .frontColor = 0xFFFFFF,
        .currentColor = 0xDE2AFF,
    };
}

// This skin uses the most of what a Skin offers. It lists two long pictures, the second of which
// also fills the later long slots, and adds pictures for what remains of a note. The closing true
// keeps notes on the screen after a hit, and the trail has its own cut, because the three numbers
// replace the defaults. With four dot colours, each dot picks one at random.
Skin notesSkin(const FrameResource& art) {
    return {
        .lane = {art.notes_texture_tracks_normal, art.notes_texture_tracks_grow, art.notes_texture_tracks_mistake,
                 art.notes_texture_misc_end, UNSEEN},
        .notes = {{art.notes_texture_beats_b1, art.notes_texture_beats_b2, art.notes_texture_beats_b3,
                   art.notes_texture_beats_unlimited, art.notes_texture_beats_long_0, art.notes_texture_beats_long_1},
                  art.notes_texture_beats_wrong,
                  1.4,
                  {art.notes_texture_remain_b3_2, art.notes_texture_remain_b3_1, art.notes_texture_remain_b3_0,
                   art.notes_texture_remain_b2_1, art.notes_texture_remain_b2_0, art.notes_texture_remain_b1_0},
                  true},
        .trails = {art.notes_texture_prolong_long, art.notes_texture_prolong_unlimited, 95, 35, 30},
        .background = {.colors = {0xEEEEEE, 0xFFFFFF, 0xFFFFFF, 0xEEEEEE}, .shadeAlpha = 0.85},
        .dots = {art.effect_texture_effect_circle, {0x00EAF3, 0x08D9E1, 0x2086DD, 0x0ABC98}, 0.6, 0.2},
        .ring = {0x27BBFF, 0.5},
        .frontColor = 0x00E6EF,
        .currentColor = 0xFFFFFF,
    };
}

// Naming the fields of the background and the ring lets this skin skip some: the background's
// alpha keeps its default. Turning the ring off also clears useShapeOnInteractive in the base
// constructor, although a colour and an opacity are still given.
Skin guitarSkin(const FrameResource& art) {
    return {
        .lane = {art.guitar_texture_tracks_normal,
                 art.guitar_texture_tracks_grow,
                 art.guitar_texture_tracks_mistake,
                 art.guitar_texture_misc_end,
                 {0.8, 0.8, 0.9, 0.9}},
        .notes = {{art.guitar_texture_beats_b1, art.guitar_texture_beats_b2, art.guitar_texture_beats_b3,
                   art.guitar_texture_beats_unlimited, art.guitar_texture_beats_long},
                  art.guitar_texture_beats_wrong,
                  1.05},
        .trails = {art.guitar_texture_prolong_long, art.guitar_texture_prolong_unlimited},
        .background = {.colors = {0x74D4A3, 0xF5ECDD, 0x0ABC98, 0x0ABC98}, .shadeAlpha = 0.55},
        .dots = {art.effect_texture_fill_circle, {0xBDF1B7}, 0.6, 0.25},
        .ring = {.color = 0xFFFFFF, .alpha = 0.75, .isShown = false},
        .frontColor = 0xFFFFFF,
        .currentColor = 0x42E4C3,
    };
}

// All four long pictures are listed here, so none has to be repeated. The single note and the
// wrong note take their pictures from the release set, unlike the other notes.
Skin candySkin(const FrameResource& art) {
    return {
        .lane = {art.candy_texture_tracks_normal, art.candy_texture_tracks_grow, art.candy_texture_tracks_mistake,
                 art.candy_texture_misc_end, UNSEEN},
        .notes = {{art.candy_texture_release_b1, art.candy_texture_beats_b2, art.candy_texture_beats_b3,
                   art.candy_texture_beats_unlimited, art.candy_texture_beats_long0, art.candy_texture_beats_long1,
                   art.candy_texture_beats_long2, art.candy_texture_beats_long3},
                  art.candy_texture_release_wrong},
        .trails = {art.candy_texture_prolong_long, art.candy_texture_prolong_unlimited},
        .background = {.colors = {0x74D2E9, 0xE8F9C0, 0x6EABFF, 0x1276FF}, .shadeAlpha = 0.55},
        .dots = {art.effect_texture_fill_sky, {0xFFFFFF}},
        .ring = {0xFAF8BE, 0.8},
        .frontColor = 0xFFFFFF,
        .currentColor = 0x3FA7FF,
    };
}

// The opacities differ within each pair of corners, so a lane fades across its width and not along
// its height. Four equal corner colours make the background a plain black without a gradient.
Skin invaderSkin(const FrameResource& art) {
    return {
        .lane = {art.invader_texture_tracks_normal,
                 art.invader_texture_tracks_grow,
                 art.invader_texture_tracks_mistake,
                 art.invader_texture_misc_end,
                 {0.99, 0.3, 0.99, 0.3}},
        .notes = {{art.invader_texture_beats_b1, art.invader_texture_beats_b2, art.invader_texture_beats_b3,
                   art.invader_texture_beats_unlimited, art.invader_texture_beats_long},
                  art.invader_texture_beats_wrong,
                  1.5},
        .trails = {art.invader_texture_prolong_long, art.invader_texture_prolong_unlimited},
        .background = {{0x000000, 0x000000, 0x000000, 0x000000}},
        .dots = {art.effect_texture_effect_rect, {0xFFFFFF, 0xFF0018, 0x08D9E1, 0xB836CF}, 0.4, 0.3},
        .ring = {0xFF3145, 0.75},
        .frontColor = 0xFFFCA2,
        .currentColor = 0x898989,
    };
}

} // namespace

// An empty name selects the default one. Another name gives a mode with the same look under its
// own name.
SimpleGameMode::SimpleGameMode(const std::string& name)
    : SkinnedGameMode(name.empty() ? "Simple2D" : name, simpleSkin(FrameResource::instance())) {}

SimpleNightGameMode::SimpleNightGameMode() : SkinnedGameMode("SimpleNight2D", nightSkin(FrameResource::instance())) {}

NotesGameMode::NotesGameMode() : SkinnedGameMode("Notes2D", notesSkin(FrameResource::instance())) {}

// The chord is passed on to the base class; the other modes here leave it at the base's default.
GuitarGameMode::GuitarGameMode(unsigned chord)
    : SkinnedGameMode("Guitar2D", guitarSkin(FrameResource::instance()), chord) {}

// The mode's name is "Candy2D", not one formed from the class name, so a search by name has to use
// that.
SkyGameMode::SkyGameMode() : SkinnedGameMode("Candy2D", candySkin(FrameResource::instance())) {}

Ref<PoolImage> SkyGameMode::createDotsFunc(PoolImage* img) {
    // The base creates the particle first, because the calls below replace its rotation and scale.
    Ref<PoolImage> particle = SkinnedGameMode::createDotsFunc(img);
    particle->setRotation(0.5 + rngEffect());
    // Rotation and scale use separate random draws, so they vary independently. A draw of 0.4
    // gives a scale of 0.125 + 0.07 = 0.195.
    particle->setScale(0.125 + 0.175 * rngEffect());
    return particle;
}

InvaderGameMode::InvaderGameMode() : SkinnedGameMode("Invader2D", invaderSkin(FrameResource::instance())) {}

Ref<PoolImage> InvaderGameMode::createDotsFunc(PoolImage* img) {
    Ref<PoolImage> particle = SkinnedGameMode::createDotsFunc(img);
    // Only the rotation is replaced; the scale stays as the base set it.
    particle->setRotation(rngEffect());
    return particle;
}

} // namespace cadenzo
