#pragma once

#include <stdexcept>

// Thrown by TimerManager::Schedule when every pooled timer is in use: the delayed call will not
// happen, so the caller's work stops there and the nearest guard logs it.
class TimersExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
