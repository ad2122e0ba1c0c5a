/*
 * Recognises a software renderer by looking for known marks anywhere in the driver's string,
 * whatever its case.
 */
#include "engine/backend/sdl/GlRendererName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

bool GlRendererName::IsSoftware(std::string_view renderer) {
    std::string lower(renderer);
    // The marks are lower case, so the text must be too; tolower needs an unsigned char, as
    // negative values are undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 4> kMarks = {"llvmpipe", "softpipe", "swrast", "software"};
    return std::any_of(kMarks.begin(), kMarks.end(),
                       [&](std::string_view mark) { return lower.find(mark) != std::string::npos; });
}

}  // namespace engine
