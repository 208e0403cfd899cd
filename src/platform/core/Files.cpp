/*
 * Reads a file as raw bytes through C stdio; the stream's deleter closes it on every way out, also
 * when an error is thrown.
 */
#include "platform/core/Files.h"

#include "platform/core/Error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {

std::string readFile(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    std::string content;
    // The size only saves reallocations: the loop below reads on until nothing comes, so a pipe
    // works too.
    if (struct stat facts{}; stream && fstat(fileno(stream.get()), &facts) == 0 && S_ISREG(facts.st_mode)) {
        content.reserve(facts.st_size);
    }
    char block[65536];
    while (const std::size_t count = stream ? std::fread(block, 1, sizeof block, stream.get()) : 0) {
        content.append(block, count);
    }
    if (!stream || std::ferror(stream.get())) {
        throw IOError("Cannot read " + file.string() + ": " + std::strerror(errno));
    }
    return content;
}

} // namespace platform
