/*
 * Looks for graphics device nodes by file name prefix alone, without opening them, and stops at
 * the first hit.
 */
#include "engine/backend/sdl/GraphicsDevices.h"

#include <string>
#include <system_error>

namespace engine {

namespace {
bool AnyStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code ec;
    // A missing or unreadable folder sets the error code instead of throwing, and counts as
    // holding no match.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) return true;
    }
    return false;
}
}  // namespace

bool GraphicsDevices::AnyPresent(const std::filesystem::path& devices) {
    return AnyStartingWith(devices / "dri", "card") || AnyStartingWith(devices / "dri", "renderD") ||
           AnyStartingWith(devices, "nvidia");
}

}  // namespace engine
