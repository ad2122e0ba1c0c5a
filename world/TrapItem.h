#pragma once

// One trap of the run: its type (1 to 4) and the shelter attacks it still survives.
struct TrapItem {
    explicit TrapItem(int id) : ID(id) {}
    int ID = 0;
    int Day = 0;
};
