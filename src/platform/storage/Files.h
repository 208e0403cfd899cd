#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The app's own folder, made private to the user when it is missing. Throws, with a message fit for the player, when
/// it cannot be made or written.
std::filesystem::path prepareDataFolder();

/// Where the file of that name lives in the documents folder. Throws when `name` is anything but a plain file name.
std::filesystem::path documentPath(std::string_view name);

/// The whole file, or nothing when it does not exist. Throws when it exists and cannot be read.
std::optional<std::string> readFileIfExists(const std::filesystem::path& path);

/// Replaces the file, which only its owner may read. A crash leaves the old content or the new, never a mixture.
/// Throws on failure.
void writeFile(const std::filesystem::path& path, std::string_view content);

/// Adds to the end of the file, creating it when missing. Throws on failure.
void appendToFile(const std::filesystem::path& path, std::string_view content);

/// Renames a damaged file to a name not yet in use ("NAME.damaged-1", ...), which it returns, so that a fresh file can
/// take its place without destroying what might be rescued. Throws on failure.
std::filesystem::path setAside(const std::filesystem::path& path);

} // namespace platform
