#pragma once

#include <string>

// The view of one trap in the shelter: where it stands and which model it shows.
class Trap {
public:
    Trap(int type, int index, int px, int py);
    ~Trap();
    Trap(const Trap&) = delete;
    Trap& operator=(const Trap&) = delete;

    int ID = 0;
    int Num = 0;
    int x = 0;
    int y = 0;
    std::string model;

    // Removes the view's scene object.
    void Destroy();

private:
    bool destroyed_ = false;
};
