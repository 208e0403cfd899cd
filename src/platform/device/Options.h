#pragma once

#include "platform/device/Device.h"

#include <variant>
#include <vector>

namespace platform {

/// What the command line asks for, with the defaults filled in.
struct Options {
    /// The options, or the status to exit with after the help, the version or a complaint has been printed.
    static std::variant<Options, int> parse(int argc, const char* const* argv);

    ScreenInfo screen;
    std::filesystem::path dataFolder;
    std::vector<std::filesystem::path> musicFolders;
    /// An address in the app's own URL scheme.
    std::string url;
};

} // namespace platform
