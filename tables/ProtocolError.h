#pragma once

#include <stdexcept>
#include <string>

namespace Communication {

// A malformed or unacceptable table encoding.
class ProtocolError : public std::runtime_error {
public:
    enum Code : int {
        Unknown = 0,
        InvalidData = 1,
        NegativeSize = 2,
        SizeLimit = 3,
        BadVersion = 4,
        NotImplemented = 5,
        DepthLimit = 6,
    };

    ProtocolError(int code, const std::string& message);

    int Code() const { return code_; }
    // The message as given (may be empty).
    const std::string& Message() const { return message_; }

private:
    int code_;
    std::string message_;
};

}  // namespace Communication
