/*
 * Keeps one size for the whole program, 1280 by 720 until set; a side of zero or less leaves that
 * side unchanged.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {
int g_width = 1280;
int g_height = 720;
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}

void Screen::SetSize(int width, int height) {
    if (width > 0) g_width = width;
    if (height > 0) g_height = height;
}

}  // namespace engine
