/*
 * Finds the music files below some folders and reads each into a `LibrarySong`. `FileFinder` first
 * collects and sorts the paths on the calling thread; `listSongs` then shares them out among
 * several threads and gathers what could be read, still in path order. A folder that cannot be
 * listed or a file that cannot be read is traced and does not stop the rest. `uri` and `cover`
 * work from the stored path when asked, and `cover` opens the file again.
 */
#include "platform/media/MusicLibrary.h"

#include "platform/audio/AudioFile.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/net/UrlText.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <set>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PROTECTED_EXTENSION = ".m4p";
constexpr std::string_view EXTENSIONS[] = {".mp3", ".aac", ".m4a",  ".m4b", PROTECTED_EXTENSION,
                                           ".ogg", ".oga", ".opus", ".wav", ".flac"};
constexpr const char* UNKNOWN = "<unknown>";
/// Only a damaged header claims more, and an analysis sets memory aside for all that is claimed.
constexpr double LONGEST_SONG_SECONDS = 24 * 3600;
constexpr int LARGEST_COVER_SIDE = 512;
constexpr unsigned MOST_THREADS = 8;

std::string extensionOf(const fs::path& file) {
    return toLower(file.extension().native());
}

std::string tagOr(const AudioFile& audio, const char* name, std::string fallback) {
    std::string value = audio.tag(name);
    return value.empty() ? fallback : value;
}

/// Follows links, but enters no folder twice.
class FileFinder {
public:
    void search(const fs::path& folder) {
        std::error_code error;
        const fs::path real = fs::canonical(folder, error);
        // The canonical path is the same by whichever link a folder is reached, so this also ends
        // a circle of links. If it cannot be found, the listing below is tried anyway and reports
        // the error.
        if (!error && !_visited.insert(real.native()).second) {
            return;
        }
        std::vector<fs::directory_entry> entries;
        for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
            entries.push_back(*entry);
        }
        if (error) {
            trace("[Music] Cannot list {}: {}", folder.native(), error.message());
        }
        std::ranges::sort(
            entries, {}, [](auto& entry) -> auto& { return entry.path().native(); });
        for (const fs::directory_entry& entry : entries) {
            // This follows links, so a linked file is considered like any other, and a linked
            // folder has to be told apart by the next test.
            if (!entry.is_directory(error)) {
                consider(entry.path());
            } else if (entry.is_symlink(error)) {
                _links.push_back(entry.path());
            } else {
                search(entry.path());
            }
        }
    }

    std::vector<fs::path> finish() {
        // Links come last, so that a song keeps its address, and with it its record, when one is added.
        for (std::size_t i = 0; i < _links.size(); ++i) {
            // A search can add to `_links`. The loop therefore goes by index, and the path is
            // copied, since a growing vector would leave a reference to its element dangling.
            search(fs::path(_links[i]));
        }
        std::ranges::sort(_files, {}, &fs::path::native);
        return std::move(_files);
    }

private:
    void consider(const fs::path& file) {
        if (std::ranges::count(EXTENSIONS, extensionOf(file)) > 0) {
            _files.push_back(file);
        }
    }

    std::set<std::string> _visited;
    std::vector<fs::path> _links;
    std::vector<fs::path> _files;
};

std::optional<LibrarySong> tryToRead(const fs::path& file) {
    try {
        return LibrarySong::read(file);
    } catch (const std::exception& error) {
        trace("[Music] Skipped {}: {}", file.native(), error.what());
        return std::nullopt;
    }
}

} // namespace

LibrarySong LibrarySong::read(const fs::path& file) {
    AudioFile audio{AudioData(file)};
    LibrarySong song{.file = fs::absolute(file).lexically_normal(),
                     .title = tagOr(audio, "title", toValidUtf8(file.stem().native())),
                     .artist = tagOr(audio, "artist", UNKNOWN),
                     .album = tagOr(audio, "album", UNKNOWN)};
    song.isProtected = extensionOf(file) == PROTECTED_EXTENSION || audio.isProtected();
    song.duration = audio.duration();
    // Written as a negation so that a length that is not a number fails as well: every comparison
    // with it is false.
    if (!(song.duration > 0 && song.duration <= LONGEST_SONG_SECONDS)) {
        throw IOError("Its length is not that of a song");
    }
    return song;
}

std::string LibrarySong::uri() const {
    return "file://" + replaceAll(percentEncode(file.native()), "%2F", "/");
}

Bitmap LibrarySong::cover() const {
    try {
        const Bytes encoded = AudioFile(AudioData(file)).cover();
        Bitmap picture = encoded.empty() ? Bitmap() : Bitmap::decode(encoded);
        const int side = std::max(picture.width, picture.height);
        // Called only when the longer side is over 512, so an empty picture never divides by zero.
        // 2000 by 1000 becomes 512 by 256; of 4000 by 3 the short side would round down to 0 and
        // is held at 1.
        const auto shrunk = [&](int length) { return std::max(length * LARGEST_COVER_SIDE / side, 1); };
        return side <= LARGEST_COVER_SIDE ? picture : picture.resized(shrunk(picture.width), shrunk(picture.height));
    } catch (const IOError& error) {
        trace("[Music] No cover from {}: {}", file.native(), error.what());
        return {};
    }
}

std::vector<LibrarySong> listSongs(const std::vector<fs::path>& folders) {
    FileFinder finder;
    for (const fs::path& folder : folders) {
        finder.search(folder);
    }
    const std::vector<fs::path> files = finder.finish();

    // Each file has a slot of its own, so the threads need no lock and the path order survives
    // whichever finishes first.
    std::vector<std::optional<LibrarySong>> results(files.size());
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0 when the number is unknown; one thread is started even
    // then.
    std::vector<std::jthread> readers(std::clamp(std::thread::hardware_concurrency(), 1U, MOST_THREADS));
    for (std::jthread& reader : readers) {
        reader = std::jthread([&] {
            for (std::size_t i = next++; i < files.size(); i = next++) {
                results[i] = tryToRead(files[i]);
            }
        });
    }
    // Destroying a `std::jthread` joins it, so all results are complete before they are read
    // below.
    readers.clear();

    std::vector<LibrarySong> songs;
    for (std::optional<LibrarySong>& result : results) {
        if (result) {
            songs.push_back(std::move(*result));
        }
    }
    return songs;
}

} // namespace platform
