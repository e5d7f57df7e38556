#pragma once

#include <stdexcept>
#include <string>

namespace emberlore {

// A game file could not be read or written. what() is the message followed by its cause.
class SerializationError : public std::runtime_error {
public:
    SerializationError(const std::string& message, const std::exception& cause)
        : std::runtime_error(message + " ---> " + cause.what()), message_(message) {}

    const std::string& message() const { return message_; }

private:
    std::string message_;
};

}  // namespace emberlore
