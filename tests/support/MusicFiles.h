#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace support {

/// What a made-up song is like. Unless `wave` says otherwise it is drum hits of varying strength, with two seconds of
/// silence at each end; each hit gives one note.
struct Music {
    double seconds = 12;
    double hitsPerSecond = 2;
    std::string title;
    std::string artist;
    std::string album;
    /// A picture to embed as the cover.
    std::filesystem::path cover;
    /// A picture to embed before the cover, as its back.
    std::filesystem::path backCover;
    /// More output options for the `ffmpeg` program, such as "-ar 48000 -ac 1".
    std::string options;
    /// The sample at a time in seconds, for both channels.
    std::function<double(double)> wave;

    std::vector<double> hitTimes() const;
};

/// Writes a song into the test's music folder, in the format that the name's extension stands for. A name ending in
/// ".m4p" is a protected song. An untagged ".wav" is by far the quickest to make.
std::filesystem::path makeMusicFile(const std::string& name, const Music& music = {});

/// All of a file as the game's PCM.
std::vector<float> decodeFile(const std::filesystem::path& file);

} // namespace support
