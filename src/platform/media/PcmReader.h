#pragma once

#include "platform/media/MediaStatus.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class PcmStream;

/// Reads a whole song as PCM, as fast as it can be decoded. It starts at the same sample as the player does.
class PcmReader {
public:
    PcmReader();
    ~PcmReader();

    /// Ends any earlier reading. A file that cannot be opened shows in the status.
    void start(const std::filesystem::path& file);
    void cancel();
    void fail(std::string error);

    /// The next slice, valid until the next call. It gives the decoder a moment, but may be empty while reading goes
    /// on.
    std::span<const float> next();

    ExtractStatus status() const { return _status; }
    /// Why the reading failed.
    const std::string& error() const { return _error; }

private:
    void end(ExtractStatus status);

    std::unique_ptr<PcmStream> _stream;
    std::vector<float> _slice;
    ExtractStatus _status = EXTRACT_UNKNOWN_STATUS;
    std::string _error;
};

} // namespace platform
