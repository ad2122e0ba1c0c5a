#pragma once

#include <stdexcept>

namespace Communication {

// The bytes ended before the value being read did.
class EndOfDataError : public std::runtime_error {
public:
    EndOfDataError() : std::runtime_error("end of data") {}
};

}  // namespace Communication
