/*
 * Turns the command line into an `Options` value, or into the status to exit with. The parser
 * writes into locals and into `options`, and the checks that need finished values follow in the
 * same `try`, so their complaints reach the same handlers as the parser's own. Only then are the
 * folders made absolute and the missing music folder filled in.
 */
#include "platform/device/Options.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"

#include <CLI/CLI.hpp>
#include <glib.h>

namespace platform {
namespace {

constexpr int BAD_USAGE = 2;

ScreenInfo parseScreen(const std::string& text) {
    int width = 0;
    int height = 0;
    int dpi = 0;
    char rest = 0;
    // The trailing `%c` has to stay unfilled: "720x1280@320" fills three fields and passes, while
    // "720x1280@320dpi" fills four and is refused. The field widths keep the numbers well within
    // an int.
    const bool isWellFormed = std::sscanf(text.c_str(), "%5dx%5d@%4d%c", &width, &height, &dpi, &rest) == 3;
    if (!isWellFormed || std::min(width, height) < 240 || std::max(width, height) > Bitmap::MAX_SIDE || dpi < 1) {
        throw CLI::ValidationError("--screen", "expected WxH@DPI with sides of 240 to 4096, such as 1536x2048@264");
    }
    return {width, height, static_cast<double>(dpi)};
}

std::filesystem::path defaultMusicFolder() {
    // GLib answers null when the desktop has no music folder set up.
    const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_MUSIC);
    return folder ? folder : std::filesystem::path(g_get_home_dir()) / "Music";
}

} // namespace

std::variant<Options, int> Options::parse(int argc, const char* const* argv) {
    Options options;
    std::string dataFolder = std::filesystem::path(g_get_user_data_dir()) / "cadenzo";
    std::vector<std::string> musicFolders;

    CLI::App app("A rhythm game that turns your own songs into note charts.", "cadenzo");
    app.set_version_flag("--version", "Cadenzo " + Device::current().appVersion);
    app.add_option("--music", musicFolders,
                   "A folder to search for songs; may be repeated (default: your music folder)")
        ->type_name("DIR")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory.description(""));
    app.add_option("--data-dir", dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/cadenzo)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--screen", [&](const std::string& text) { options.screen = parseScreen(text); },
           "The phone or tablet that the window presents (default: 720x1280@320)")
        ->type_name("WxH@DPI");
    app.add_option("url", options.url, "An address to hand to the game, such as the answer of a sign-in")
        ->type_name("");
    try {
        app.parse(argc, argv);
        // A folder given without `--music` lands in the positional argument, so "Songs" is refused
        // here for want of a colon.
        if (!options.url.empty() && !contains(options.url, ":")) {
            throw CLI::ValidationError(options.url, "not an address; a music folder goes after --music");
        }
        if (dataFolder.empty()) {
            throw CLI::ValidationError("--data-dir", "needs a folder");
        }
    } catch (const CLI::Success& request) {
        // `CLI::Success` stands for the help and the version. It derives from `CLI::ParseError`,
        // so its handler has to come first.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        trace("cadenzo: {}", error.what());
        return BAD_USAGE;
    }

    // Relative folders are resolved now, so a later change of the working directory does not move
    // them.
    options.dataFolder = std::filesystem::absolute(dataFolder);
    for (const std::string& folder : musicFolders) {
        options.musicFolders.push_back(std::filesystem::absolute(folder));
    }
    if (musicFolders.empty()) {
        options.musicFolders = {defaultMusicFolder()};
    }
    return options;
}

} // namespace platform
