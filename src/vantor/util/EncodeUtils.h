#pragma once

#include "vantor/Prelude.h"

#include <string>
#include <string_view>

namespace vantor {

/// A scrambler that adds a fixed amount to every byte. It hides a text from a glance and is no encryption.
struct EncodeUtils {
    static void encodeByteArray(Bytes& byteArray, int32_t rotation);
    static void decodeByteArray(Bytes& byteArray, int32_t rotation);

    static std::string encodeStringToBase64(std::string_view str, int32_t rotation);
    /// Throws when the text is not Base64.
    static std::string decodeBase64ToString(std::string_view base64, int32_t rotation);

    /// A diagnostic: traces the bytes of a small object before encoding, after it, and after decoding.
    static void testEncode();
};

} // namespace vantor
