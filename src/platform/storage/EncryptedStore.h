#pragma once

#include "platform/core/Value.h"

#include <optional>
#include <string>

namespace platform {

/// Byte strings by key, kept under AES-GCM with a random key that is made once per installation. Every change is
/// written at once; a failure throws.
class EncryptedStore {
public:
    /// False when the installation's key can be neither read nor made.
    static bool isSupported();

    /// Nothing when the key holds nothing. Throws when the stored bytes have been damaged or altered.
    static std::optional<Bytes> getItem(const std::string& key);
    static void setItem(const std::string& key, const Bytes& content);
    static void removeItem(const std::string& key);
    /// Frees the key but keeps its unreadable bytes in the database.
    static void setItemAside(const std::string& key);
};

/// Bytes from the system's secure random source.
Bytes secureRandomBytes(size_t count);

} // namespace platform
