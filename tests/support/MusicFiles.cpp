/*
 * Makes song files whose sound is known exactly, and decodes files back into samples. The sound is
 * computed as mono samples, either from the music's own wave function or as drum hits at regular
 * times, and written as a 16-bit WAV. A plain WAV is then finished; tags, covers, extra options or
 * another format send it through ffmpeg, which must be installed.
 */
#include "support/MusicFiles.h"

#include "platform/audio/Pcm.h"
#include "platform/core/Strings.h"
#include "platform/media/PcmReader.h"
#include "support/Process.h"
#include "support/TestEnvironment.h"

#include <fstream>
#include <random>

namespace support {
namespace {

// Seconds without hits at the start and at the end of a song.
constexpr double SILENT_ENDS = 2;

std::vector<double> drumHits(const Music& music, std::size_t frames) {
    constexpr std::array STRENGTHS{0.9, 0.5, 0.7, 0.45, 0.8, 0.6, 0.55};
    constexpr double HIT_SECONDS = 0.15;
    std::vector<double> samples(frames);
    // The fixed seed yields the same noise on every call, so equal music gives equal samples.
    std::minstd_rand noise(1);
    std::size_t count = 0;
    for (const double time : music.hitTimes()) {
        const double strength = STRENGTHS[count++ % STRENGTHS.size()];
        const auto start = static_cast<std::size_t>(time * pcm::SAMPLE_RATE);
        double rumble = 0;
        // The second condition cuts off a hit that would run past the end of the song.
        for (std::size_t i = 0; i < HIT_SECONDS * pcm::SAMPLE_RATE && start + i < frames; ++i) {
            const double age = static_cast<double>(i) / pcm::SAMPLE_RATE;
            // Moves 8% of the way towards a new random value between -1 and 1, which smooths the
            // noise into a low rumble.
            rumble += 0.08 * (static_cast<double>(noise()) / std::minstd_rand::max() * 2 - 1 - rumble);
            // A 150 Hz tone plus the rumble, fading to about 7% after 0.15 seconds. It is
            // assigned, not added, so a hit that begins sooner replaces the tail of the one
            // before.
            samples[start + i] = strength * std::exp(-age * 18) * (0.5 * std::sin(2 * PI * 150 * age) + 3 * rumble);
        }
    }
    return samples;
}

std::vector<double> samplesOf(const Music& music) {
    const auto frames = static_cast<std::size_t>(std::llround(music.seconds * pcm::SAMPLE_RATE));
    if (!music.wave) {
        return drumHits(music, frames);
    }
    std::vector<double> samples(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        samples[frame] = music.wave(static_cast<double>(frame) / pcm::SAMPLE_RATE);
    }
    return samples;
}

void writeMonoWav(const std::filesystem::path& file, const std::vector<double>& samples) {
    std::vector<std::int16_t> words(samples.size());
    std::ranges::transform(samples, words.begin(),
                           [](double sample) { return std::lround(std::clamp(sample, -1.0, 1.0) * 32767); });
    const auto dataBytes = static_cast<std::uint32_t>(words.size() * sizeof(std::int16_t));
    std::ofstream out(file, std::ios::binary);
    // Writes each value's bytes as they lie in memory, so an argument's type decides the width of
    // its field, and the byte order is the machine's; WAV wants little-endian.
    const auto put = [&](auto... fields) { (out.write(reinterpret_cast<const char*>(&fields), sizeof(fields)), ...); };
    using Short = std::uint16_t;
    out << "RIFF";
    // The size counts what follows this field: 36 bytes of header, then the data. 1000 samples
    // make 2000 data bytes, so 2036 is written.
    put(36 + dataBytes);
    out << "WAVEfmt ";
    // Length of this block, PCM, one channel, samples and bytes per second, bytes per frame, bits
    // per sample.
    put(16, Short{1}, Short{1}, pcm::SAMPLE_RATE, pcm::SAMPLE_RATE * 2, Short{2}, Short{16});
    out << "data";
    put(dataBytes);
    out.write(reinterpret_cast<const char*>(words.data()), dataBytes);
}

std::vector<std::string> encoderOptions(const Music& music) {
    std::vector<std::string> options;
    if (!music.cover.empty() && !music.backCover.empty()) {
        // Input 0 is the WAV that `makeMusicFile` puts in front, so the covers are inputs 1 and 2.
        // The back cover comes first on purpose of the mapping: picture 0 is the back and picture
        // 1 the front.
        options = {"-i",
                   music.backCover,
                   "-i",
                   music.cover,
                   "-map",
                   "0",
                   "-map",
                   "1",
                   "-map",
                   "2",
                   "-c:v",
                   "copy",
                   "-disposition:v",
                   "attached_pic",
                   "-metadata:s:v:0",
                   "comment=Cover (back)",
                   "-metadata:s:v:1",
                   "comment=Cover (front)"};
    } else if (!music.cover.empty()) {
        options = {"-i", music.cover, "-map", "0", "-map", "1", "-c:v", "copy", "-disposition:v", "attached_pic"};
    }
    for (const auto& [name, value] :
         {std::pair("title=", music.title), {"artist=", music.artist}, {"album=", music.album}}) {
        if (!value.empty()) {
            options.insert(options.end(), {"-metadata", name + value});
        }
    }
    if (!music.options.empty()) {
        // Split at spaces, so no single option can contain one.
        std::ranges::copy(split(music.options, " "), std::back_inserter(options));
    }
    return options;
}

} // namespace

std::vector<double> Music::hitTimes() const {
    std::vector<double> times;
    // Each time is computed from its index, so rounding errors do not add up. At one hit a second,
    // 8 seconds of music give hits at 2, 3, 4 and 5; 4 seconds or less give none.
    for (int hit = 0; SILENT_ENDS + hit / hitsPerSecond < seconds - SILENT_ENDS; ++hit) {
        times.push_back(SILENT_ENDS + hit / hitsPerSecond);
    }
    return times;
}

std::filesystem::path makeMusicFile(const std::string& name, const Music& music) {
    const std::filesystem::path file = musicFolder() / name;
    std::filesystem::create_directories(file.parent_path());
    std::vector<std::string> command = encoderOptions(music);
    if (file.extension() == ".wav" && command.empty()) {
        writeMonoWav(file, samplesOf(music));
        return file;
    }
    const std::filesystem::path plain = scratchFolder() / "plain.wav";
    writeMonoWav(plain, samplesOf(music));
    // Goes in front, so that the WAV is input 0, as the mappings expect.
    command.insert(command.begin(), {"ffmpeg", "-v", "error", "-y", "-i", plain});
    if (file.extension() == ".m4p") {
        // ffmpeg does not know a format by this extension, so it is named.
        command.insert(command.end(), {"-f", "ipod"});
    }
    // Copies the one channel to both sides, so files from ffmpeg are stereo while the direct WAV
    // stays mono.
    command.insert(command.end(), {"-af", "pan=stereo|c0=c0|c1=c0", file});
    if (const CommandResult result = runCommand(command); result.status != 0) {
        throw Error(result.errors);
    }
    return file;
}

std::vector<float> decodeFile(const std::filesystem::path& file) {
    std::vector<float> samples;
    PcmReader reader;
    for (reader.start(file); reader.status() == EXTRACT_READING_STATUS;) {
        const auto slice = reader.next();
        samples.insert(samples.end(), slice.begin(), slice.end());
    }
    // Any other end is a failure, and the samples read until then are discarded.
    if (reader.status() != EXTRACT_COMPLETE_STATUS) {
        throw IOError(reader.error());
    }
    return samples;
}

} // namespace support
