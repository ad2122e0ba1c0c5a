#pragma once

#include <stdexcept>

// Thrown when a save file ends early or holds a value that cannot be right.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
