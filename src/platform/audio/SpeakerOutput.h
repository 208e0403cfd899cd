#pragma once

#include "platform/audio/Mixer.h"

namespace platform {

/// The system's default sound device; null, after a trace line, when there is none.
std::unique_ptr<AudioOutput> openSpeakerOutput();

} // namespace platform
