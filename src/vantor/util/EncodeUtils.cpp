#include "vantor/util/EncodeUtils.h"

#include "platform/net/Base64.h"
#include "platform/storage/Json.h"
#include "platform/storage/Serialization.h"

namespace vantor {

namespace {

template <class Sequence>
Sequence rotated(Sequence bytes, int64_t rotation) {
    for (auto& byte : bytes) {
        byte = static_cast<typename Sequence::value_type>(byte + rotation);
    }
    return bytes;
}

} // namespace

void EncodeUtils::encodeByteArray(Bytes& byteArray, int32_t rotation) {
    byteArray = rotated(std::move(byteArray), rotation);
}

void EncodeUtils::decodeByteArray(Bytes& byteArray, int32_t rotation) {
    byteArray = rotated(std::move(byteArray), -int64_t{rotation});
}

std::string EncodeUtils::encodeStringToBase64(std::string_view str, int32_t rotation) {
    return encodeBase64(rotated(std::string(str), rotation));
}

std::string EncodeUtils::decodeBase64ToString(std::string_view base64, int32_t rotation) {
    const auto bytes = decodeBase64(base64);
    if (!bytes) {
        throw Error("Decode not success");
    }
    return rotated(*bytes, -int64_t{rotation});
}

void EncodeUtils::testEncode() {
    constexpr int32_t rotation = 13;
    Bytes bytes = serialize(Value::Map{{"name", "test"}});
    trace("[Debug] Plain: {}", toJson(bytes));
    encodeByteArray(bytes, rotation);
    trace("[Debug] Encoded: {}", toJson(bytes));
    decodeByteArray(bytes, rotation);
    trace("[Debug] Decoded: {}", toJson(bytes));
}

} // namespace vantor
