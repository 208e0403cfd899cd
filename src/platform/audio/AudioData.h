#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <memory>
#include <span>

namespace platform {

/// The encoded bytes of a sound, in an open file or in memory. Copies share them, and any thread may read.
class AudioData {
public:
    /// Anything but a readable regular file is an `IOError`.
    explicit AudioData(const std::filesystem::path& file);
    explicit AudioData(Bytes bytes);

    std::int64_t size() const;
    /// Gives the part of `buffer` that was filled, which is less than all of it only at the end of the data.
    std::span<std::uint8_t> read(std::int64_t offset, std::span<std::uint8_t> buffer) const;
    /// Where the audio begins, behind any ID3 tags.
    std::int64_t skipTags() const;

private:
    struct Store;
    std::shared_ptr<Store> _store;
};

} // namespace platform
