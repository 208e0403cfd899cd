/*
 * Lets the game list, decode and play songs by calling functions by name. `call` looks the name up
 * in one table and runs the entry on this instance; results come back as values, and the outcome
 * of listing and extraction also as status events. `refreshSongs` fills `_songs`, and later calls
 * name a song by its index there, so it has to come first. Extraction runs from `setupExtraction`
 * through repeated pairs of `extractSlice` and `takeSlice`, which share `_slice`.
 */
#include "platform/media/AudioExtension.h"

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "PCM is handed out as it lies in memory");

constexpr int BIT_DEPTH = 8 * sizeof(float);

using Arguments = const Value::Array&;
using Function = std::function<Value(AudioExtension&, Arguments)>;

const Value& argument(Arguments arguments, std::size_t index) {
    if (index >= arguments.size()) {
        throw ArgumentError("Too few arguments.");
    }
    return arguments[index];
}

/// A function of the extension from a lambda that takes the extension and, if it likes, the first argument.
template <class F>
Function callable(F body) {
    // `std::invoke` accepts lambdas, member functions and member fields alike. Only a body that
    // needs an argument asks for the first one, so a missing argument throws just there. A body
    // without a result gives a default `Value`.
    return [body](AudioExtension& self, Arguments arguments) -> Value {
        const auto invoke = [&] {
            if constexpr (std::is_invocable_v<F, AudioExtension&>) {
                return std::invoke(body, self);
            } else {
                return std::invoke(body, self, argument(arguments, 0));
            }
        };
        if constexpr (std::is_void_v<decltype(invoke())>) {
            invoke();
            return {};
        } else {
            return invoke();
        }
    };
}

Function constant(Value value) {
    return [value = std::move(value)](AudioExtension&, Arguments) { return value; };
}

} // namespace

void AudioExtension::install() {
    ExtensionContext::install(ID, make<AudioExtension>());
}

Value AudioExtension::call(std::string_view function, Arguments arguments) {
    using Self = AudioExtension;
    // Built at the first call and shared by all instances, which is why each function takes the
    // extension as a parameter.
    static const std::map<std::string_view, Function> FUNCTIONS{
        {"isSupported", constant(true)},
        {"sampleRate", constant(pcm::SAMPLE_RATE)},
        {"bitDepth", constant(BIT_DEPTH)},
        {"channels", constant(pcm::CHANNELS)},
        {"refreshSoundItemList", callable(&Self::refreshSongs)},
        {"getSoundItemList", callable(&Self::describeSongs)},
        {"setupExtraction", &Self::setupExtraction},
        {"extractPCMData", callable(&Self::extractSlice)},
        {"getPCMData", callable(&Self::takeSlice)},
        {"stopExtraction", callable([](Self& self) { self._reader.cancel(); })},
        {"getReaderStatus", callable([](Self& self) { return std::uint32_t{self._reader.status()}; })},
        {"getAlbumArt", callable(&Self::loadCover)},
        {"getAlbumArtWidth", callable(&Self::_coverWidth)},
        {"getAlbumArtHeight", callable(&Self::_coverHeight)},
        {"playSound", callable(&Self::play)},
        {"pauseSound", callable([](Self& self) { self._player.pause(); })},
        {"resumeSound", callable([](Self& self) { self._player.resume(); })},
        {"stopSound", callable([](Self& self) { self._player.stop(); })},
        {"setVolume", callable([](Self& self, const Value& volume) { self._player.setVolume(volume.toNumber()); })},
        {"getPosition", callable([](Self& self) { return self._player.position(); })},
        {"hasSoundEnded", callable([](Self& self) { return self._player.hasEnded(); })},
        {"disableSleep", callable([](Self&) { Device::current().setKeepsScreenAwake(true); })},
        {"enableSleep", callable([](Self&) { Device::current().setKeepsScreenAwake(false); })},
    };
    const auto found = FUNCTIONS.find(function);
    if (found == FUNCTIONS.end()) {
        throw ArgumentError("The extension has no function " + std::string(function) + ".");
    }
    return found->second(*this, arguments);
}

void AudioExtension::dispose() {
    _reader.cancel();
    _player.stop();
}

const LibrarySong* AudioExtension::songAt(const Value& index) const {
    // The pointer leads into `_songs` and holds until `refreshSongs` replaces the list. With three
    // songs, indices 0 to 2 find one and 3 gives null.
    return index.isNumber() && index.toUint() < _songs.size() ? &_songs[index.toUint()] : nullptr;
}

void AudioExtension::refreshSongs() {
    try {
        // The list is replaced only once the search has succeeded, so a failed search keeps the
        // old songs and their indices.
        _songs = listSongs(Runtime::current().musicFolders());
        sendStatus(LoadStatus::LOAD_SOUND_LIST_SUCCEEDED);
    } catch (...) {
        sendStatus(LoadStatus::LOAD_SOUND_LIST_FAILED, "error");
        throw;
    }
}

Value AudioExtension::describeSongs() const {
    Value::Array entries;
    for (const LibrarySong& song : _songs) {
        // The size is read before the entry is added, so the first song gets 0, the index that
        // `songAt` expects.
        entries.emplace_back(Value::Map{{"Id", entries.size()},
                                        {"title", song.title},
                                        {"artist", song.artist},
                                        {"albumTitle", song.album},
                                        {"duration", song.duration},
                                        {"uri", song.uri()},
                                        {"isCloud", song.isProtected}});
    }
    return entries;
}

bool AudioExtension::setupExtraction(Arguments arguments) {
    const LibrarySong* song = songAt(argument(arguments, 0));
    const bool isOurFormat = argument(arguments, 1) == Value(pcm::SAMPLE_RATE) &&
                             argument(arguments, 2) == Value(BIT_DEPTH) &&
                             argument(arguments, 3) == Value(pcm::CHANNELS);
    // Drops the samples of the earlier song, so `takeSlice` cannot hand them out after a new
    // setup.
    _slice = {};
    if (song != nullptr && !song->isProtected && isOurFormat) {
        _reader.start(song->file);
    } else {
        _reader.fail("No such song in that format");
    }
    // The status is asked because `start` can fail too, for a file that will not open. A protected
    // song or another format also counts as unsupported; an index without a song means no target.
    if (_reader.status() != EXTRACT_READING_STATUS) {
        sendStatus(song ? LoadStatus::LOAD_PCM_UNSUPPORTED_FILE : LoadStatus::LOAD_PCM_WITHOUT_TARGET, "error");
    }
    return _reader.status() == EXTRACT_READING_STATUS;
}

std::size_t AudioExtension::extractSlice() {
    const ExtractStatus before = _reader.status();
    _slice = _reader.next();
    // Comparing with the status before the call reports the end of a reading once; later calls
    // return 0 and send nothing.
    if (_reader.status() == EXTRACT_COMPLETE_STATUS && before != EXTRACT_COMPLETE_STATUS) {
        sendStatus(LoadStatus::LOAD_PCM_DATA_COMPLETED);
    } else if (_reader.status() != before) {
        sendStatus(LoadStatus::LOAD_PCM_DATA_FAILED, "error");
    }
    // Counts frames, not floats: with two channels, 2048 floats are 1024 frames. A 0 can also mean
    // that nothing is decoded yet.
    return _slice.size() / pcm::CHANNELS;
}

Bytes AudioExtension::takeSlice() {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(_slice.data());
    // `_slice` is emptied while its old size is read, so a second call before the next
    // `extractSlice` gives no bytes. 1024 floats make 4096 bytes.
    return {bytes, bytes + std::exchange(_slice, {}).size_bytes()};
}

Bytes AudioExtension::loadCover(const Value& index) {
    const LibrarySong* song = songAt(index);
    Bitmap cover = song ? song->cover() : Bitmap();
    // Kept for the width and height functions, which describe the cover loaded last and so must be
    // called after this.
    _coverWidth = cover.width;
    _coverHeight = cover.height;
    // Alpha goes from last to first.
    for (auto pixel = cover.pixels.begin(); pixel != cover.pixels.end(); pixel += 4) {
        // Bytes 10, 20, 30, 255 become 255, 10, 20, 30.
        std::rotate(pixel, pixel + 3, pixel + 4);
    }
    return std::move(cover.pixels);
}

bool AudioExtension::play(const Value& index) {
    const LibrarySong* song = songAt(index);
    _player.stop();
    return song != nullptr && !song->isProtected && _player.play(*song);
}

} // namespace platform
