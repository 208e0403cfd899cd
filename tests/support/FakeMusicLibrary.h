#pragma once

#include "platform/device/ExtensionContext.h"

#include <fmt/core.h>

namespace support {

/// An audio extension that lists songs without any files behind them, for lists of any length.
class FakeMusicLibrary : public platform::ExtensionContext {
public:
    /// Before the game starts.
    static platform::Ref<FakeMusicLibrary> install() {
        auto library = platform::make<FakeMusicLibrary>();
        ExtensionContext::install("com.fernlantern.av", library);
        return library;
    }

    void addSong(const std::string& title, const std::string& uri, const std::string& artist = "Band",
                 double seconds = 200) {
        add(title, uri, artist, false, seconds);
    }

    /// As the device lists a song that was bought with copy protection.
    void addProtectedSong(const std::string& title, const std::string& uri) { add(title, uri, "Band", true); }

    /// "Song 0", "Song 1" and so on.
    void addSongs(int count) {
        for (int index = 0; index < count; ++index) {
            addSong(fmt::format("Song {}", index), fmt::format("{}.mp3", index));
        }
    }

    platform::Value call(std::string_view function, const platform::Value::Array& arguments) override {
        if (function == "getSoundItemList") {
            return _songs;
        }
        if (function == "playSound" || function == "stopSound") {
            playing = arguments.empty() ? -1 : arguments.front().toInt();
        }
        if (function == "setVolume" && !arguments.empty()) {
            volume = arguments.front().toNumber();
        }
        return function == "getAlbumArt" ? platform::Value() : true;
    }

    /// The identifier of the song on the device's player, or -1.
    int playing = -1;
    /// The volume that the device's player was last given, from 0 to 1.
    double volume = -1;

private:
    void add(const std::string& title, const std::string& uri, const std::string& artist, bool isProtected,
             double seconds = 200) {
        _songs.emplace_back(platform::Value::Map{{"Id", _songs.size()},
                                                 {"title", title},
                                                 {"artist", artist},
                                                 {"albumTitle", "Album"},
                                                 {"duration", seconds},
                                                 {"uri", uri},
                                                 {"isCloud", isProtected}});
    }

    platform::Value::Array _songs;
};

} // namespace support
