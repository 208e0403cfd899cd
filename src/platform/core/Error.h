#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// The base of every error that our own code raises.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message = {}) : std::runtime_error(message) {}
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

class RangeError : public Error {
public:
    using Error::Error;
};

/// A file, store or device could not be read or written.
class IOError : public Error {
public:
    using Error::Error;
};

} // namespace platform
