#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

struct CommandResult {
    /// The exit status, or 128 plus the signal that ended the program.
    int status = 0;
    std::string output;
    std::string errors;
    double peakMebibytes = 0;
};

/// Another program, started without a shell. One that is still running when this goes is killed.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    ~Process();

    /// Sends `signal` first, unless that is 0.
    CommandResult wait(int signal = 0);
    /// What it has written so far.
    std::string output() const;
    std::string errors() const;

private:
    std::filesystem::path _outputFile;
    std::filesystem::path _errorFile;
    int _id = 0;
};

inline CommandResult runCommand(const std::vector<std::string>& command) {
    return Process(command).wait();
}

/// One of our own programs, from the same build.
std::filesystem::path builtProgram(std::string_view name);

/// This process's resident memory in MiB.
double residentMemory();

} // namespace support
