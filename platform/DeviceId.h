#pragma once

#include <string>

// The device's unique identifier: drawn once per install from the operating system's random
// source and kept in the settings. Analytics and the real-name check share it.
class DeviceId {
public:
    static constexpr const char* kKey = "device_id";

    // The kept identifier, drawn and saved on first use.
    static std::string Get();
};
