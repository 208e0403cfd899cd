#pragma once

#include "platform/device/ExtensionContext.h"
#include "platform/media/MusicPlayer.h"
#include "platform/media/PcmReader.h"

namespace platform {

/// The native extension through which the game reaches the player's music: the runtime's music folders as a library
/// whose songs are named by index, a PCM reader and a player.
class AudioExtension : public ExtensionContext {
public:
    static constexpr const char* ID = "com.fernlantern.av";

    /// Makes a new one the extension of its id.
    static void install();

    Value call(std::string_view function, const Value::Array& arguments) override;
    void dispose() override;

private:
    const LibrarySong* songAt(const Value& index) const;
    void refreshSongs();
    Value describeSongs() const;
    bool setupExtraction(const Value::Array& arguments);
    std::size_t extractSlice();
    Bytes takeSlice();
    Bytes loadCover(const Value& index);
    bool play(const Value& index);

    std::vector<LibrarySong> _songs;
    PcmReader _reader;
    std::span<const float> _slice;
    MusicPlayer _player;
    int _coverWidth = 0;
    int _coverHeight = 0;
};

} // namespace platform
