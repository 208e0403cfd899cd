#pragma once

#include "platform/core/Object.h"

#include <filesystem>
#include <string>

namespace platform {

/// Keeps a data folder to one running game. The first holds the lock until it ends, however it ends, and hears the
/// addresses of later starts as `Runtime::INVOKE`. A folder that cannot be locked counts as free.
class InstanceLock : public Object {
public:
    explicit InstanceLock(const std::filesystem::path& dataFolder);
    ~InstanceLock() override;

    bool isFirst() const { return _isFirst; }
    /// For a later start. False if the address could not be handed over.
    bool handOver(const std::string& url) const;

private:
    void poll();

    int _folder;
    int _pipe = -1;
    bool _isFirst = true;
    std::string _received;
};

} // namespace platform
