/*
 * Builds the what() text of a ProtocolError from its code and message, while the exception keeps
 * both unchanged for its accessors.
 */
#include "tables/ProtocolError.h"

namespace Communication {

namespace {
// Takes a plain int, so Unknown and numbers outside the enum fall to the default text.
const char* CodeName(int code) {
    switch (code) {
        case ProtocolError::InvalidData:
            return "invalid data";
        case ProtocolError::NegativeSize:
            return "negative size";
        case ProtocolError::SizeLimit:
            return "size limit";
        case ProtocolError::BadVersion:
            return "bad version";
        case ProtocolError::NotImplemented:
            return "not implemented";
        case ProtocolError::DepthLimit:
            return "depth limit";
        default:
            return "protocol error";
    }
}

// Code 3 with an empty message gives "size limit (code 3)"; with "too long" it gives "too long
// (code 3)".
std::string Describe(int code, const std::string& message) {
    std::string text = message.empty() ? std::string(CodeName(code)) : message;
    return text + " (code " + std::to_string(code) + ")";
}
}  // namespace

ProtocolError::ProtocolError(int code, const std::string& message)
    : std::runtime_error(Describe(code, message)), code_(code), message_(message) {}

}  // namespace Communication
