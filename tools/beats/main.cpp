// Prints the beats that the game finds in music files. The embedded beat record is made with it.

#include "cadenzo/data/slots/SaveSlotManager.h"
#include "cadenzo/sound/beat/BeatAnalysis.h"
#include "cadenzo/sound/beat/SpectrumSteps.h"
#include "platform/core/Strings.h"
#include "platform/media/MusicLibrary.h"
#include "platform/media/PcmReader.h"

#include <CLI/CLI.hpp>
#include <pugixml.hpp>

#include <iostream>

using namespace cadenzo;

namespace {

// Differs from EXIT_FAILURE, so a script can tell a bad command line from a song that failed.
constexpr int USAGE_ERROR = 2;

// Decodes the file piece by piece and feeds each band value to `analysis`. Pieces need not line up
// with steps: `steps` buffers the bytes, and the inner loop takes out every whole step before more
// is read.
void readSpectrum(const std::filesystem::path& file, BeatAnalysis& analysis) {
    SpectrumSteps steps(SpectrumAnalyser::linear(SpectrumSteps::FRAMES, SpectrumSteps::SONG_BANDS));
    const SpectrumSteps::Report report = std::bind_front(&BeatAnalysis::addBandValue, &analysis);
    PcmReader reader;
    for (reader.start(file); reader.status() == EXTRACT_READING_STATUS;) {
        steps.append(std::as_bytes(reader.next()));
        while (steps.hasWholeStep()) {
            steps.step(report);
        }
    }
    // The loop ends on any status but reading, so a decoder that stopped early has to be told
    // apart from one that reached the end.
    if (reader.status() != EXTRACT_COMPLETE_STATUS) {
        throw IOError(reader.error());
    }
    // What is left is shorter than a whole step, but still belongs to the song and gets a last
    // step.
    if (steps.bufferedBytes() > 0) {
        steps.step(report);
    }
}

void appendSong(pugi::xml_node songs, const std::string& file) {
    const LibrarySong song = LibrarySong::read(file);
    if (song.isProtected) {
        throw IOError("The song is protected");
    }
    // The number of bands must be the one that readSpectrum gives its analyser.
    BeatAnalysis analysis(SpectrumSteps::SONG_BANDS, song.duration, SpectrumSteps::PER_SECOND);
    readSpectrum(file, analysis);
    const BeatList beats = analysis.detectBeats();

    // The entry is added only after decoding and detection have succeeded, so a song that fails
    // there leaves no trace in the output.
    pugi::xml_node entry = songs.append_child("song");
    entry.append_attribute("ver") = SaveSlotManager::BEAT_VERSION;
    entry.append_attribute("isIntense") = analysis.hasManyBeats() ? 1 : 0;
    // A file name may hold bytes that are not valid UTF-8, which would spoil the XML.
    entry.append_attribute("songName") = toValidUtf8(file).c_str();
    entry.append_attribute("len") = beats.size();
    for (const Beat& beat : beats) {
        beat.toXML(entry);
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App options("Prints the beats that Cadenzo finds in music files, as XML.", "cadenzo-beats");
    std::vector<std::string> files;
    options.add_option("FILE", files, "MP3, AAC, FLAC, Ogg, Opus or WAV")->required();
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error message. Asking for help gives 0; other codes of the
        // library become USAGE_ERROR.
        return options.exit(error) == 0 ? EXIT_SUCCESS : USAGE_ERROR;
    }
    setTraceSink([](std::string_view) {});

    int status = EXIT_SUCCESS;
    pugi::xml_document document;
    const pugi::xml_node songs = document.append_child("songs");
    // A failing file does not stop the others: if the second of three cannot be read, the first
    // and third are still printed and the status is EXIT_FAILURE.
    for (const std::string& file : files) {
        try {
            appendSong(songs, file);
        } catch (const std::exception& error) {
            std::cerr << "cadenzo-beats: " << file << ": " << error.what() << '\n';
            status = EXIT_FAILURE;
        }
    }
    document.save(std::cout, "  ", pugi::format_indent | pugi::format_no_declaration);
    // Output that could not be written, for example to a full disk, counts as a failure even when
    // all songs were read.
    return std::cout.flush() ? status : EXIT_FAILURE;
}
