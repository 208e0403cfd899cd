#pragma once

#include "platform/audio/Mixer.h"

#include <functional>
#include <vector>

namespace support {

/// The sound device of the tests. It takes samples as the manual clock moves, and waits for the decoders rather than
/// running dry, so every run hears the same.
class SimulatedOutput : public platform::AudioOutput, public platform::Object {
public:
    /// Makes a new one the mixer's output. Every test starts with one; `Mixer::setOutput(nullptr)` unplugs it.
    static SimulatedOutput& plugIn();
    static SimulatedOutput& current();

    /// Keeps what is played from now on.
    void startRecording();
    /// Left and right in turn.
    const std::vector<float>& recording() const { return _recording; }
    /// How many frames of the recording have been heard by now.
    double recordedFramesHeard() const;
    /// The greatest magnitude played since the last call.
    float takePeak() { return std::exchange(_peak, 0.0F); }

    /// The seconds by which the next callback comes late; less than a block's length.
    std::function<double()> lateness = [] { return 0.0; };
    /// How much faster than the game's clock the device's runs.
    double speed = 1;

private:
    SimulatedOutput();
    double blockSeconds() const;
    void catchUp();

    /// When the next block is asked for, if on time; it is heard one block later.
    double _nextDue;
    double _nextLateness = 0;
    std::vector<float> _block;
    std::vector<float> _recording;
    bool _isRecording = false;
    float _peak = 0;
};

} // namespace support
