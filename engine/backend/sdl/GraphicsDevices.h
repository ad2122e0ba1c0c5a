#pragma once

#include <filesystem>

namespace engine {

// Whether the machine has a device a hardware GL driver could draw with: a DRM node (dri/card*,
// dri/renderD*) or an NVIDIA device (nvidia0...). Without one, any GL there is a CPU rasteriser.
class GraphicsDevices {
public:
    static bool AnyPresent(const std::filesystem::path& devices = "/dev");
};

}  // namespace engine
