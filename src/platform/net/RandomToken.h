#pragma once

#include <string>

namespace platform {

/// 32 lower-case letters that nobody can guess: a nonce, the state of a sign-in, a multipart boundary.
std::string randomToken();

} // namespace platform
