/*
 * Returns the stored identifier, or draws 16 random bytes, writes them as 32 hex digits and stores
 * those.
 */
#include "platform/DeviceId.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

std::string DeviceId::Get() {
    std::string id = engine::Settings::GetString(kKey, "");
    if (!id.empty()) return id;
    // The operating system's source, not the game's seeded one.
    std::random_device os;
    static const char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 4; ++i) {
        // One draw supplies four bytes, lowest first: 0x12345678 adds "78563412".
        unsigned v = os();
        for (int k = 0; k < 4; ++k) {
            id += kHex[(v >> 4) & 15];
            id += kHex[v & 15];
            v >>= 8;
        }
    }
    engine::Settings::SetString(kKey, id);
    // A failed save is only logged; the caller still gets the new identifier.
    if (!engine::Settings::Save()) engine::Log::Error("DeviceId: the settings could not be saved");
    return id;
}
