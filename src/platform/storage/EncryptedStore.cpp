/*
 * Encrypts items before they enter the database and verifies them on the way out. One key, loaded
 * from a file in the data folder or made there at first use, serves the whole run. An item passes
 * through seal() into a database group of its own and returns through unseal(), which throws
 * unless key, item name and bytes all match. isSupported() tells in advance whether the key can be
 * had.
 */
#include "platform/storage/EncryptedStore.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <span>

namespace platform {

namespace {

constexpr const char* GROUP = "encrypted";
constexpr const char* KEY_FILE_NAME = "stores.key";
constexpr size_t KEY_SIZE = 32;
constexpr size_t NONCE_SIZE = 12;
constexpr size_t TAG_SIZE = 16;

// A key file of the wrong size is set aside and a new key made; items sealed with the old key then
// fail their check. An unreadable file throws instead, so it is not overwritten. A new key is on
// disk before anything is sealed with it.
Bytes loadOrMakeKey() {
    const auto file = prepareDataFolder() / KEY_FILE_NAME;
    if (const auto stored = readFileIfExists(file)) {
        if (stored->size() == KEY_SIZE) {
            return {stored->begin(), stored->end()};
        }
        setAside(file);
    }
    Bytes key = secureRandomBytes(KEY_SIZE);
    writeFile(file, std::string(key.begin(), key.end()));
    return key;
}

const Bytes& installationKey() {
    static const Bytes key = loadOrMakeKey();
    return key;
}

// OpenSSL reports success as 1; other results become the same error, whatever the cause.
void check(int result) {
    if (result != 1) {
        throw IOError("The encrypted data is damaged or belongs to another installation.");
    }
}

/// One pass of AES-256-GCM. The item's key is authenticated too, so bytes cannot be moved to another key.
class Cipher {
public:
    // The values are those that EVP_CipherInit expects for its direction argument.
    enum Direction { Decrypt = 0, Encrypt = 1 };

    Cipher(Direction direction, const uint8_t* nonce, const std::string& itemKey) {
        check(EVP_CipherInit(_context.get(), EVP_aes_256_gcm(), installationKey().data(), nonce, direction));
        // With a null output, GCM takes the input as authenticated but unencrypted data. This has
        // to come before the content.
        update(Bytes(itemKey.begin(), itemKey.end()), nullptr);
    }

    void update(std::span<const uint8_t> input, uint8_t* output) {
        int written = 0;
        // Empty input has nothing to add and may have a null pointer. The written count is not
        // needed, since GCM puts out as many bytes as it takes in.
        if (!input.empty()) {
            check(EVP_CipherUpdate(_context.get(), output, &written, input.data(), static_cast<int>(input.size())));
        }
    }

    // The tag exists only once encryption is finished.
    void finishAndGetTag(uint8_t* tag) {
        finish();
        check(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag));
    }

    // The expected tag has to be set first, because finishing is what compares it and fails on a
    // mismatch.
    void finishAndCheckTag(uint8_t* tag) {
        check(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag));
        finish();
    }

private:
    // GCM holds back no bytes, so the buffer is there only because the call asks for one.
    void finish() {
        uint8_t rest[EVP_MAX_BLOCK_LENGTH];
        int written = 0;
        check(EVP_CipherFinal_ex(_context.get(), rest, &written));
    }

    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

/// The stored form is the nonce, the tag and the encrypted content.
Bytes seal(const std::string& itemKey, const Bytes& content) {
    // Each sealing needs a fresh nonce: repeating one under the same key breaks GCM. Content of 5
    // bytes gives 12 + 16 + 5 = 33 bytes, with the encrypted part starting at 28.
    Bytes sealed = secureRandomBytes(NONCE_SIZE);
    sealed.resize(NONCE_SIZE + TAG_SIZE + content.size());
    Cipher cipher(Cipher::Encrypt, sealed.data(), itemKey);
    cipher.update(content, sealed.data() + NONCE_SIZE + TAG_SIZE);
    cipher.finishAndGetTag(sealed.data() + NONCE_SIZE);
    return sealed;
}

Bytes unseal(const std::string& itemKey, Bytes sealed) {
    // Keeps the offsets below within the data. Exactly 28 bytes is valid and stands for empty
    // content.
    check(sealed.size() >= NONCE_SIZE + TAG_SIZE ? 1 : 0);
    const auto encrypted = std::span(sealed).subspan(NONCE_SIZE + TAG_SIZE);
    Bytes content(encrypted.size());
    Cipher cipher(Cipher::Decrypt, sealed.data(), itemKey);
    cipher.update(encrypted, content.data());
    // The content is already decrypted but not yet verified; on a mismatch this throws and it
    // never reaches the caller.
    cipher.finishAndCheckTag(sealed.data() + NONCE_SIZE);
    return content;
}

} // namespace

bool EncryptedStore::isSupported() {
    // Settled once, so that a run never spreads its data over two stores.
    static const bool supported = [] {
        try {
            installationKey();
            return true;
        } catch (const Error& error) {
            trace("[WARNING] No encrypted store: {}", error.what());
            return false;
        }
    }();
    return supported;
}

std::optional<Bytes> EncryptedStore::getItem(const std::string& key) {
    auto sealed = Database::current().read(GROUP, key);
    return sealed ? std::optional(unseal(key, std::move(*sealed))) : std::nullopt;
}

void EncryptedStore::setItem(const std::string& key, const Bytes& content) {
    Database::current().write(GROUP, {{key, seal(key, content)}});
}

void EncryptedStore::removeItem(const std::string& key) {
    Database::current().write(GROUP, {{key, std::nullopt}});
}

void EncryptedStore::setItemAside(const std::string& key) {
    Database::current().setEntryAside(GROUP, key);
}

Bytes secureRandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw IOError("The system has no secure random numbers to give.");
    }
    return bytes;
}

} // namespace platform
