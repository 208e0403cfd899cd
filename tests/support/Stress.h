#pragma once

#include <cstdlib>

namespace support {

/// How often a stress test repeats: a few times in every test run, and many under `scripts/stress`.
inline int stressRounds(int shortForm, int longForm) {
    return std::getenv("LONG_STRESS") ? longForm : shortForm;
}

} // namespace support
