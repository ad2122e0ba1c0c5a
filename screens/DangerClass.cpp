/*
 * Turns a danger class into a sprite name and a text id; negative types also count as deadly.
 */
#include "screens/DangerClass.h"

#include "tables/Language.h"

const char* DangerClass::SpriteName(int type) {
    if (type == 0) return "green";
    if (type == 1) return "yellow";
    return "red";
}

int32_t DangerClass::WordId(int type) {
    if (type == 0) return Language::putong;
    if (type == 1) return Language::maoxian;
    return Language::weixian;
}
