/*
 * Gives access by offset to the encoded bytes of a sound, held in an open file or in memory, and
 * finds where the audio starts. Each constructor fills one `Store`, which nothing changes
 * afterwards and which copies share. `read` therefore needs no lock, and `skipTags` does all its
 * looking through `read`.
 */
#include "platform/audio/AudioData.h"

#include "platform/core/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

// Lives as long as the last copy, and closes the file then. It also does so when the constructor
// throws, since `_store` is complete by that time.
struct AudioData::Store {
    ~Store() {
        if (file >= 0) {
            close(file);
        }
    }

    int file = -1;
    Bytes bytes;
    std::int64_t size = 0;
};

AudioData::AudioData(const std::filesystem::path& file) : _store(std::make_shared<Store>()) {
    // Without O_NONBLOCK, opening a named pipe would wait for ever.
    _store->file = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat facts {};
    if (_store->file < 0 || fstat(_store->file, &facts) != 0) {
        throw IOError(std::generic_category().message(errno));
    }
    if (!S_ISREG(facts.st_mode)) {
        throw IOError("Not a regular file");
    }
    _store->size = facts.st_size;
}

AudioData::AudioData(Bytes bytes) : _store(std::make_shared<Store>()) {
    _store->size = std::ssize(bytes);
    _store->bytes = std::move(bytes);
}

std::int64_t AudioData::size() const {
    return _store->size;
}

std::span<std::uint8_t> AudioData::read(std::int64_t offset, std::span<std::uint8_t> buffer) const {
    if (offset < 0 || offset >= size()) {
        return {};
    }
    // Clipped at the end: at offset 90 of 100 bytes, a buffer of 16 shrinks to 10.
    buffer = buffer.first(std::min(std::ssize(buffer), size() - offset));
    if (_store->file < 0) {
        std::copy_n(_store->bytes.begin() + offset, buffer.size(), buffer.begin());
        return buffer;
    }
    for (auto rest = buffer; !rest.empty();) {
        // `pread` takes its own offset and leaves the file's position alone, so readers on several
        // threads don't disturb each other. It may give less than was asked, hence the loop.
        const ssize_t count = pread(_store->file, rest.data(), rest.size(), offset + (rest.data() - buffer.data()));
        if (count > 0) {
            rest = rest.subspan(count);
        } else if (count == 0) {
            throw IOError("The file has shrunk");
        } else if (errno != EINTR) {
            throw IOError(std::generic_category().message(errno));
        }
    }
    return buffer;
}

std::int64_t AudioData::skipTags() const {
    constexpr std::uint8_t HAS_FOOTER = 0x10;
    std::array<std::uint8_t, 10> header{};
    std::int64_t offset = 0;
    // Tags can follow one another. Fewer than ten bytes left also ends the search.
    while (read(offset, header).size() == header.size() && std::memcmp(header.data(), "ID3", 3) == 0) {
        std::int64_t length = 0;
        for (const std::uint8_t sevenBits : std::span(header).last(4)) {
            // Each length byte carries seven bits: 0, 0, 2, 1 means 2 * 128 + 1 = 257.
            length = length << 7 | (sevenBits & 0x7F);
        }
        // The length leaves out the ten-byte header and the equally long footer, so 257 with a
        // footer moves on by 277.
        offset += length + std::ssize(header) * ((header[5] & HAS_FOOTER) != 0 ? 2 : 1);
    }
    return offset;
}

} // namespace platform
