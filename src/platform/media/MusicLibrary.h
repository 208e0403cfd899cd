#pragma once

#include "platform/display/Bitmap.h"

#include <string>

namespace platform {

/// A song on the player's disk.
struct LibrarySong {
    /// Reads the file's tags and length. An `IOError` when it holds no music.
    static LibrarySong read(const std::filesystem::path& file);

    /// The percent-encoded file URI, which is plain ASCII whatever the file is called.
    std::string uri() const;
    /// The embedded cover, made small enough to show; empty when there is none that can be read.
    Bitmap cover() const;

    std::filesystem::path file;
    std::string title;
    std::string artist;
    std::string album;
    /// In seconds.
    double duration = 0;
    bool isProtected = false;
};

/// The songs in these folders and all below them, in the order of their paths. What cannot be read is traced and left
/// out.
std::vector<LibrarySong> listSongs(const std::vector<std::filesystem::path>& folders);

} // namespace platform
