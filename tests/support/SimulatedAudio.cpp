/*
 * Acts as a sound device driven by the manual clock: each poll event asks the mixer for as many
 * blocks as have come due. The mixer owns the output, and `plugged` only refers to it.
 */
#include "support/SimulatedAudio.h"

#include "support/TestEnvironment.h"

namespace support {
namespace {

/// A longer leap of the clock stands for a machine that slept, and plays nothing meanwhile.
constexpr double LONGEST_FRAME = 10;

Weak<SimulatedOutput> plugged;

} // namespace

SimulatedOutput& SimulatedOutput::plugIn() {
    std::unique_ptr<SimulatedOutput> output(new SimulatedOutput());
    // The pointer has to be taken before the move, which leaves `output` null.
    plugged = output.get();
    Mixer::current().setOutput(std::move(output));
    return current();
}

SimulatedOutput& SimulatedOutput::current() {
    return *plugged;
}

SimulatedOutput::SimulatedOutput() : _nextDue(manualClock().seconds()), _block(BLOCK_FRAMES * pcm::CHANNELS) {
    Runtime::current().addEventListener(Runtime::POLL, this, &SimulatedOutput::catchUp);
}

void SimulatedOutput::startRecording() {
    _recording.clear();
    _isRecording = true;
}

double SimulatedOutput::blockSeconds() const {
    return BLOCK_FRAMES / (pcm::SAMPLE_RATE * speed);
}

double SimulatedOutput::recordedFramesHeard() const {
    // At the moment when the next block is due, the last one mixed is still unheard, which is the
    // 1 added here. Half a block earlier, one and a half blocks are unheard.
    const double blocksUnheard = (_nextDue - manualClock().seconds()) / blockSeconds() + 1;
    return static_cast<double>(_recording.size()) / pcm::CHANNELS - blocksUnheard * BLOCK_FRAMES;
}

void SimulatedOutput::catchUp() {
    const double now = manualClock().seconds();
    // Skipping to the present keeps the loop below from mixing a block for every moment of the
    // leap.
    if (now - _nextDue > LONGEST_FRAME) {
        _nextDue = now;
    }
    while (_nextDue + _nextLateness < now) {
        Mixer::current().waitForDecoders();
        _nextDue += blockSeconds();
        // _nextDue has already moved on, so it is the time at which this block is heard. The
        // exchange adds the lateness of this callback and draws that of the next one.
        Mixer::current().mix(_block, _nextDue + std::exchange(_nextLateness, lateness()));
        for (const float *sample = _block.data(), *end = sample + _block.size(); sample != end; ++sample) {
            if (*sample > _peak || -*sample > _peak) {
                _peak = std::abs(*sample);
            }
        }
        if (_isRecording) {
            _recording.insert(_recording.end(), _block.begin(), _block.end());
        }
    }
}

} // namespace support
