#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

struct CommandResult {
    int status = 0;
    std::string output;
    std::string errors;
    double peakMebibytes = 0;
};

/// Runs a program, without a shell, and waits for it.
CommandResult runCommand(const std::vector<std::string>& words);

/// One of our own programs, from the same build.
std::filesystem::path builtProgram(std::string_view name);

} // namespace support
