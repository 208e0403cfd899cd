/*
 * Runs another program with its output and errors going to numbered scratch files, then collects
 * its status and peak memory. Files, unlike pipes, do not fill up and block the program, and can
 * be read while it runs. A nonzero _id means that the program still has to be waited for, which
 * can be done once.
 */
#include "support/Process.h"

#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "support/TestEnvironment.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace support {

Process::Process(const std::vector<std::string>& command) {
    static int count = 0;
    _outputFile = scratchFolder() / fmt::format("output-{}", ++count);
    _errorFile = scratchFolder() / fmt::format("errors-{}", count);
    std::vector<char*> arguments;
    for (const std::string& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    // posix_spawnp finds the end of the arguments by this null. The pointers before it borrow from
    // `command`, which outlives the call.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Throwing from the constructor means that the destructor does not run, so it never acts on
    // the id of a failed start.
    if (error != 0) {
        throw IOError("Cannot start " + command[0]);
    }
}

Process::~Process() {
    if (_id != 0) {
        wait(SIGKILL);
    }
}

CommandResult Process::wait(int signal) {
    if (_id == 0) {
        throw Error("The process has already ended.");
    }
    kill(_id, signal);
    int status = 0;
    rusage usage{};
    // The id is cleared as it is handed over, so that the destructor cannot later signal a number
    // that the system has reused.
    wait4(std::exchange(_id, 0), &status, 0, &usage);
    // A program ended by SIGKILL, signal 9, gives 137. Linux reports the peak in KiB, hence the
    // division.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), output(), errors(),
            static_cast<double>(usage.ru_maxrss) / 1024};
}

std::string Process::output() const {
    return readFile(_outputFile);
}

std::string Process::errors() const {
    return readFile(_errorFile);
}

std::filesystem::path builtProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

double residentMemory() {
    // The second field counts resident pages: 2560 pages of 4096 bytes are 10 MiB.
    return textToNumber(split(readFile("/proc/self/statm"), " ").at(1)) * static_cast<double>(getpagesize()) /
           (1 << 20);
}

} // namespace support
