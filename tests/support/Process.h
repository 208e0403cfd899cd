#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

/// Another program, started without a shell. One that is still running when this goes is killed.
class Process {
public:
    /// Its standard output and error go to a file of the test's scratch folder.
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    ~Process();

    /// The exit status, or 128 plus the signal that ended it. Sends `signal` first, unless that is 0.
    int wait(int signal = 0);
    std::string output() const;

private:
    std::filesystem::path _outputFile;
    int _id = 0;
};

/// A program of this build.
std::string builtProgram(const std::string& name);

/// This process's resident memory in MiB.
double residentMemory();

} // namespace support
