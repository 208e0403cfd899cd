#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// A file's whole content. One that cannot be read is an `IOError`.
std::string readFile(const std::filesystem::path& file);

} // namespace platform
