/*
 * Runs a program as a child process with empty input and both output streams sent to files, waits
 * for its end, then reads the files back into the result. The file names are fixed, so each
 * command overwrites the output of the one before.
 */
#include "support/Commands.h"

#include "platform/core/Files.h"
#include "support/TestEnvironment.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

CommandResult runCommand(const std::vector<std::string>& words) {
    std::vector<char*> arguments;
    for (const std::string& word : words) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    // `posix_spawnp` finds the end of the list by this null. The other pointers borrow from
    // `words`, which outlives the call.
    arguments.push_back(nullptr);

    const std::filesystem::path output = scratchFolder() / "command-output";
    const std::filesystem::path errors = scratchFolder() / "command-errors";
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&redirections, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (failure != 0) {
        throw Error("Cannot run " + words.front());
    }

    // Nothing reads the output until the child has ended. That is fine with files, where a full
    // pipe would block the child for ever.
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    // A child killed by a signal has no exit status and gives -1. Linux counts `ru_maxrss` in KiB,
    // so 51200 becomes 50.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(output), readFile(errors),
            static_cast<double>(usage.ru_maxrss) / 1024};
}

std::filesystem::path builtProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

} // namespace support
