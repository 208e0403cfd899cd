/*
 * Offers the drawing code as four commands, of which exactly one must be given. Parsing fills a
 * shared set of options and then calls the chosen command's function, which reads its input and
 * writes to the output path. Errors thrown by a command are printed and end the program with
 * status 1.
 */
#include "Atlas.h"
#include "ContactSheet.h"
#include "FontBaker.h"
#include "Movie.h"
#include "Svg.h"
#include "Xml.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

using namespace assets;
using std::filesystem::path;

namespace {

// Each command fills only the fields it has options for. `output` is a folder for the atlas and
// the movie, but a PNG file for the other two.
struct Options {
    path output;
    path source;
    std::vector<path> sheets;
    std::vector<std::tuple<std::string, int, std::string>> fonts;
    path fallbackFace;
};

std::vector<Picture> renderSheets(const std::vector<path>& sheets) {
    std::vector<Picture> pictures;
    for (const path& sheet : sheets) {
        std::ranges::move(renderSheet(sheet), std::back_inserter(pictures));
    }
    return pictures;
}

// Baked fonts join the sheets' pictures as ordinary entries, after them, so one atlas holds both.
void makeAtlas(const Options& options) {
    std::vector<Picture> pictures = renderSheets(options.sheets);
    for (const auto& [name, size, face] : options.fonts) {
        pictures.push_back(bakeFont({name, size, {face, options.fallbackFace}}, options.output));
    }
    writeAtlas(std::move(pictures), options.output);
}

void makeMovie(const Options& options) {
    writeMovie(options.source, options.output);
}

// One unit is one pixel here and `data-scale` is not read, so the root's width and height must be
// whole numbers themselves.
void makePicture(const Options& options) {
    renderSvg(loadXml(options.source).document_element(), 1, options.source).savePng(options.output);
}

void makeContactSheet(const Options& options) {
    drawContactSheet(renderSheets(options.sheets)).savePng(options.output);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns Cadenzo's drawings and typefaces into the files that the game loads.");
    app.require_subcommand(1);
    Options options;
    // The type of `input` decides whether a command takes one file or several. The callback runs
    // during parsing, after this lambda has returned, so it copies `run` and refers only to
    // `options`, which lives in main.
    const auto addCommand = [&](const char* name, const char* purpose, auto& input, void (*run)(const Options&)) {
        CLI::App* command = app.add_subcommand(name, purpose)->callback([&options, run] { run(options); });
        command->add_option("svg", input, "What to draw")->required()->check(CLI::ExistingFile);
        command->add_option("-o,--output", options.output, "Where to write")->required();
        return command;
    };
    CLI::App* atlas = addCommand("atlas", "Pack sheets and bitmap fonts into a folder", options.sheets, makeAtlas);
    atlas->add_option("--font", options.fonts, "A bitmap font: name, size in pixels, font file")
        ->needs(atlas->add_option("--fallback", options.fallbackFace, "The font file for what a face lacks"));
    addCommand("movie", "Draw an animated SVG's frames into a folder", options.source, makeMovie);
    addCommand("picture", "Draw one SVG as a PNG", options.source, makePicture);
    addCommand("contact-sheet", "Draw the pictures of sheets side by side", options.sheets, makeContactSheet);

    try {
        // The macro handles bad arguments and help itself by returning from main. Other
        // exceptions, such as those of a command, reach the catch below.
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "cadenzo-assets: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
