/*
 * Lets one process per data folder run and gives it the addresses of later starts. A lock on the
 * folder decides who is first, and a named pipe inside it carries the addresses. The first
 * instance empties the pipe at each `POLL` and announces what it reads as `INVOKE`.
 */
#include "platform/device/InstanceLock.h"

#include "platform/core/Runtime.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace platform {
namespace {

constexpr const char* PIPE_NAME = "invocations";

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder)
    : _folder(open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // The pipe is open before the lock is tried, so a later start never finds the one without the other.
    mkfifoat(_folder, PIPE_NAME, 0600);
    // Opened for both directions, the pipe has a reader and a writer from the start, so opening
    // does not wait for the other side.
    _pipe = openat(_folder, PIPE_NAME, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // Only `EWOULDBLOCK` means that another holds the lock. Where locking itself fails, the
    // program runs as the first.
    _isFirst = flock(_folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    if (_isFirst) {
        Runtime::current().addEventListener(Runtime::POLL, this, &InstanceLock::poll);
    }
}

InstanceLock::~InstanceLock() {
    close(_pipe);
    // Closing the folder also releases the lock.
    close(_folder);
}

bool InstanceLock::handOver(const std::string& url) const {
    const std::string message = url + '\0';
    // Writes of up to `PIPE_BUF` bytes are atomic, so addresses from two starts cannot mix. The
    // final NUL counts towards that limit.
    return message.size() <= PIPE_BUF && write(_pipe, message.data(), message.size()) == std::ssize(message);
}

void InstanceLock::poll() {
    char block[PIPE_BUF];
    if (const ssize_t count = read(_pipe, block, sizeof block); count > 0) {
        _received.append(block, count);
    }
    // An address whose NUL has not arrived yet waits in `_received` for a later poll.
    for (std::size_t end = 0; (end = _received.find('\0')) != _received.npos;) {
        const std::string url = _received.substr(0, end);
        _received.erase(0, end + 1);
        Runtime::current().announce(Runtime::INVOKE, url);
    }
}

} // namespace platform
