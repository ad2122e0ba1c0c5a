#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run when something that must hold does not; libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition, what)                                                                   \
    do {                                                                                              \
        if (!(condition)) {                                                                           \
            std::fprintf(stderr, "fuzz check failed: %s [%s] at %s:%d\n", what, #condition, __FILE__, \
                         __LINE__);                                                                   \
            std::abort();                                                                             \
        }                                                                                             \
    } while (0)
