#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

struct AVFrame;
struct SwrContext;

namespace platform {

/// Converts decoded frames to the program's PCM, also when their format changes in mid-song.
class Resampler {
public:
    /// The result is valid until the next call. Null gives what is still held back at the end.
    std::span<const float> convert(const AVFrame* frame);

private:
    struct Release {
        void operator()(SwrContext* context) const;
    };

    void configure(const AVFrame& frame);

    std::unique_ptr<SwrContext, Release> _context;
    /// The sample format, rate and channel count that the context was made for.
    std::array<int, 3> _input{};
    std::vector<float> _samples;
};

} // namespace platform
