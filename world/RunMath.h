#pragma once

#include <climits>

// Integer steps on run values that a long run can push far: they stop at the ends of int.
class RunMath {
public:
    static int Add(int a, int b) {
        int out = 0;
        if (!__builtin_add_overflow(a, b, &out)) return out;
        return b > 0 ? INT_MAX : INT_MIN;
    }
    static int Sub(int a, int b) {
        int out = 0;
        if (!__builtin_sub_overflow(a, b, &out)) return out;
        return b < 0 ? INT_MAX : INT_MIN;
    }
};
