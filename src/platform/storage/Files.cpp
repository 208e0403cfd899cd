/*
 * Wraps POSIX file calls so that failures become IOErrors with the system's reason. Folders are
 * created and checked before paths in them are handed out. Replacing a file goes through a draft
 * that is synced and then renamed over the target, while damaged files are renamed to a free name.
 */
#include "platform/storage/Files.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Reads errno, so nothing that could change it may come between the failed call and this one.
[[noreturn]] void fail(std::string_view action, const fs::path& path) {
    throw IOError(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(errno)));
}

class OpenFile {
public:
    // The mode applies only when the file is created; an existing file keeps its own. If opening
    // fails, the constructor throws and the destructor does not run, so no invalid descriptor is
    // closed.
    OpenFile(const fs::path& path, int flags)
        : _path(path), _descriptor(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (_descriptor < 0) {
            fail("open", _path);
        }
    }
    ~OpenFile() { ::close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void write(std::string_view content) const {
        while (!content.empty()) {
            // The system may take only part: if 4 of 10 bytes are written, the loop goes on with
            // the other 6. An interrupted call is simply repeated.
            const ssize_t count = ::write(_descriptor, content.data(), content.size());
            if (count >= 0) {
                content.remove_prefix(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                fail("write", _path);
            }
        }
    }

    // Returns the outcome instead of throwing, because writeFile must heed it for the file and may
    // ignore it for the folder.
    bool sync() const { return ::fsync(_descriptor) == 0; }

private:
    fs::path _path;
    int _descriptor;
};

void preparePrivateFolder(const fs::path& folder) {
    std::error_code error;
    // True only when a folder was made, so the permissions of an existing one are left alone.
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    if (!error && ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw IOError(fmt::format("Cannot keep the game's data in {}: {}", folder.string(), error.message()));
    }
}

} // namespace

fs::path prepareDataFolder() {
    fs::path folder = Runtime::current().dataFolder();
    preparePrivateFolder(folder);
    return folder;
}

fs::path documentPath(std::string_view name) {
    // The length is given because the text contains a zero character, at which it would otherwise
    // end.
    constexpr std::string_view forbidden("/\0", 2);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(forbidden) != std::string_view::npos) {
        throw ArgumentError(fmt::format("Not a file name: {}", name));
    }
    const fs::path folder = prepareDataFolder() / "documents";
    preparePrivateFolder(folder);
    return folder / name;
}

std::optional<std::string> readFileIfExists(const fs::path& path) {
    // Only ENOENT means missing. Other failures go on to readFile, so a file that cannot be
    // reached is not mistaken for an absent one.
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) {
        return std::nullopt;
    }
    return readFile(path);
}

void writeFile(const fs::path& path, std::string_view content) {
    const fs::path draft = path.string() + ".new";
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.write(content);
        // Synced before the rename, or a crash could leave the final name on incomplete content.
        // The draft lies in the same folder, which lets the rename replace the target in one step.
        if (!file.sync() || ::rename(draft.c_str(), path.c_str()) != 0) {
            fail("write", path);
        }
    } catch (const Error&) {
        ::unlink(draft.c_str());
        throw;
    }
    // Makes the rename itself last. Not every file system can sync a folder, and the file is in place either way.
    OpenFile(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

// There is no draft and no sync here, so a crash may lose the addition or keep only part of it.
void appendToFile(const fs::path& path, std::string_view content) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).write(content);
}

fs::path setAside(const fs::path& path) {
    fs::path aside;
    int number = 0;
    do {
        // With "a.damaged-1" already there, the second round tries "a.damaged-2" and stops if that
        // is free.
        aside = fmt::format("{}.damaged-{}", path.string(), ++number);
    } while (::access(aside.c_str(), F_OK) == 0);

    if (::rename(path.c_str(), aside.c_str()) != 0) {
        fail("set aside", path);
    }
    trace("[WARNING] {} is damaged and was kept as {}.", path.string(), aside.filename().string());
    return aside;
}

} // namespace platform
