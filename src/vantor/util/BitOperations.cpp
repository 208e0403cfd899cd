#include "vantor/util/BitOperations.h"

#include "vantor/Prelude.h"

namespace vantor {

namespace {

uint32_t fieldMask(uint32_t startIndex, uint32_t count) {
    if (startIndex < 1 || startIndex > 32 || count > 33 - startIndex) {
        throw Error();
    }
    return static_cast<uint32_t>(((uint64_t{1} << count) - 1) << (startIndex - 1));
}

} // namespace

uint32_t BitOperations::readBits(uint32_t value, uint32_t startIndex, uint32_t count) {
    const uint32_t field = value & fieldMask(startIndex, count);
    return field >> (startIndex - 1);
}

uint32_t BitOperations::cleanBits(uint32_t value, uint32_t startIndex, uint32_t count) {
    return value & ~fieldMask(startIndex, count);
}

uint32_t BitOperations::setBits(uint32_t value, uint32_t startIndex, uint32_t count, uint32_t setValue) {
    const uint32_t cleaned = cleanBits(value, startIndex, count);
    if (getLength(setValue) > count) {
        throw Error();
    }
    return cleaned | (setValue << (startIndex - 1));
}

uint32_t BitOperations::getSmallestMultipleOf(uint32_t value, uint32_t powerOf2) {
    if (!isSingleBit(powerOf2)) {
        throw Error();
    }
    return (value + powerOf2 - 1) & ~(powerOf2 - 1);
}

} // namespace vantor
