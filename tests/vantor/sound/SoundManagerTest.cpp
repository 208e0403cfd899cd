/*
 * Plays an effect registered under a name and checks, after some frames have run, that its channel
 * is still near the start and has not ended.
 */
#include "vantor/sound/SoundManager.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "support/Driver.h"

using namespace support;
using namespace vantor;

namespace {

TEST(Sounds, AnEffectPlayedByItsNameIsHeardFromItsStart) {
    startEngine();
    const auto sounds = make<SoundManager>();
    sounds->addSound("preview", Sound::fromAsset("sounds/volume-test.mp3"));
    const SoundChannel* effect = sounds->playSoundOnTrackWith(SoundTrack::NORMAL_SFX_TRACK, "preview");
    ASSERT_NE(effect, nullptr);
    advanceFrames();
    EXPECT_LT(effect->position(), 100);
    EXPECT_FALSE(effect->hasEnded());
}

} // namespace
