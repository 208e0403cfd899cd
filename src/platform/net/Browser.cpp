#include "platform/net/Browser.h"

#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/net/UrlText.h"

namespace platform {
namespace {

BrowserOpener replacement;

bool launchDesktopOpener(std::string url) {
    // An opener may live as long as the browser does, so it is never waited for, only collected later.
    static std::vector<pid_t> launched;
    std::erase_if(launched, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });

    // The browser outlives the game: it must not hold our locks and sockets, nor share our Ctrl+C.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t process = 0;
    const bool isLaunched =
        posix_spawnp(&process, program.c_str(), &files, &attributes, arguments.data(), environ) == 0;
    if (isLaunched) {
        launched.push_back(process);
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return isLaunched;
}

} // namespace

bool openInBrowser(const std::string& url) {
    return isWebAddress(url) && (replacement ? replacement(url) : launchDesktopOpener(url));
}

void setBrowserOpener(BrowserOpener opener) {
    replacement = std::move(opener);
}

} // namespace platform
