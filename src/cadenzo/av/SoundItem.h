#pragma once

#include "cadenzo/Prelude.h"

namespace cadenzo {

/// One song of the device's library, as the audio extension lists it. A text that it doesn't give is empty.
struct SoundItem {
    /// Throws for a key that is not the name of a field.
    static SoundItem getSoundItem(const Value& entry);
    /// Without a `uri`, one is made of the three texts.
    static SoundItem getDummySoundItem(int32_t id, std::string title, std::string artist, std::string albumTitle,
                                       double duration, bool isCloud = false, std::string uri = {});

    /// Names the song in every call to the extension.
    int32_t Id = 0;
    std::string albumTitle;
    std::string artist;
    std::string title;
    /// In seconds.
    double duration = NaN;
    /// The key of the song's record and of its stored beats.
    std::string uri;
    /// In the cloud or protected: it cannot be played.
    bool isCloud = false;
};

} // namespace cadenzo
