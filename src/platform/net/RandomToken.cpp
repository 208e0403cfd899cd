/*
 * Maps 32 bytes from OpenSSL's random generator to letters, and throws if it fails.
 */
#include "platform/net/RandomToken.h"

#include <array>
#include <openssl/rand.h>

#include "platform/core/Error.h"

namespace platform {

std::string randomToken() {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw Error("The system has no random numbers to give.");
    }
    std::string token;
    for (const unsigned char byte : bytes) {
        // A byte of 27 leaves 1, which gives "b".
        token += static_cast<char>('a' + byte % 26);
    }
    return token;
}

} // namespace platform
