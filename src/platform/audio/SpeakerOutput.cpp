/*
 * Feeds the mixer's output to the default sound device through SDL. Once the constructor has
 * opened and started the device, SDL calls fill for each block, and the mixer writes straight into
 * the buffer it is given.
 */
#include "platform/audio/SpeakerOutput.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

#include <SDL.h>

namespace platform {
namespace {

class SpeakerOutput : public AudioOutput {
public:
    SpeakerOutput() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            throw IOError(SDL_GetError());
        }
        const SDL_AudioSpec format{.freq = pcm::SAMPLE_RATE,
                                   .format = AUDIO_F32SYS,
                                   .channels = pcm::CHANNELS,
                                   .samples = BLOCK_FRAMES,
                                   .callback = fill,
                                   .userdata = &Mixer::current()};
        // With no changes allowed, SDL converts for the hardware itself, and fill gets exactly the
        // format asked for.
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (_device == 0) {
            // The message is copied before the shutdown can replace it. The destructor does not
            // run after a throw here, so the subsystem is released by hand.
            const IOError error(SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw error;
        }
        // SDL opens devices paused.
        SDL_PauseAudioDevice(_device, 0);
    }

    ~SpeakerOutput() override {
        // Closing comes first, as it ends the callbacks.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static void fill(void* mixer, Uint8* bytes, int size) {
        // The device asks for a block as it begins to play the one before.
        const double heardAt = Runtime::current().clock().seconds() + double{BLOCK_FRAMES} / pcm::SAMPLE_RATE;
        // `size` counts bytes: 8192 of them are 2048 samples, or 1024 stereo frames.
        static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)}, heardAt);
    }

    SDL_AudioDeviceID _device = 0;
};

} // namespace

std::unique_ptr<AudioOutput> openSpeakerOutput() {
    try {
        return std::make_unique<SpeakerOutput>();
    } catch (const IOError& error) {
        trace("[Audio] No sound device: {}", error.what());
        return nullptr;
    }
}

} // namespace platform
