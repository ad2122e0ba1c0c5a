/*
 * Reads a saved screenshot back into memory and measures it, so that tests can judge a picture
 * without a reference file. ShotFile names where a shot goes, Load turns the file into one 32-bit
 * value per pixel, and the counting methods work on that array. Regions are half-open and clipped
 * to the picture, so one wholly outside counts 0.
 */
#include "tests/e2e/ShotPixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

std::string ShotFile(const std::string& name) {
    // Made once per process; the process id keeps test programs running at the same time out of
    // each other's shots.
    static const std::filesystem::path folder = [] {
        std::filesystem::path f = std::filesystem::temp_directory_path() / ("shelter-shots-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return (folder / name).string();
}

ShotPixels ShotPixels::Load(const std::string& path) {
    ShotPixels shot;
    SDL_Surface* png = IMG_Load(path.c_str());
    // A file that can't be read raises no error here; Filled reports it by the zero width.
    if (png == nullptr) return shot;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    if (rgba == nullptr) return shot;
    shot.width_ = rgba->w;
    shot.height_ = rgba->h;
    shot.pixels_.resize(static_cast<size_t>(rgba->w) * rgba->h);
    // Copied row by row because a surface's pitch may exceed width * 4 bytes, while pixels_ has no
    // padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&shot.pixels_[static_cast<size_t>(y) * rgba->w],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return shot;
}

size_t ShotPixels::Colours(int left, int top, int right, int bottom) const {
    std::set<uint32_t> seen;
    // Samples every second pixel both ways, about a quarter of the region, so a detail one pixel
    // wide can be missed.
    for (int y = std::max(top, 0); y < std::min(bottom, height_); y += 2)
        for (int x = std::max(left, 0); x < std::min(right, width_); x += 2) seen.insert(At(x, y));
    return seen.size();
}

size_t ShotPixels::Near(int left, int top, int right, int bottom, int r, int g, int b, int tolerance) const {
    size_t n = 0;
    auto close = [tolerance](uint32_t channel, int want) {
        // The tolerance is inclusive and applies to each channel alone: 200 with tolerance 10
        // takes 190 to 210. Alpha is not compared.
        return std::abs(static_cast<int>(channel & 0xff) - want) <= tolerance;
    };
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
        for (int x = std::max(left, 0); x < std::min(right, width_); ++x) {
            const uint32_t p = At(x, y);
            if (close(p, r) && close(p >> 8, g) && close(p >> 16, b)) ++n;
        }
    return n;
}

size_t ShotPixels::Differing(const ShotPixels& other) const {
    // Pictures of different sizes have no matching pixels to pair, so this picture's whole pixel
    // count is returned.
    if (width_ != other.width_ || height_ != other.height_) return pixels_.size();
    size_t n = 0;
    for (size_t i = 0; i < pixels_.size(); ++i)
        if (pixels_[i] != other.pixels_[i]) ++n;
    return n;
}

::testing::AssertionResult ShotPixels::Filled() const {
    if (width_ == 0) return ::testing::AssertionFailure() << "no picture was read";
    // For 1280x720 the quarters are 640x360, and each needs at least 17 sampled colours.
    const int w = width_ / 2;
    const int h = height_ / 2;
    for (int top : {0, h})
        for (int left : {0, w})
            if (Colours(left, top, left + w, top + h) <= 16)
                return ::testing::AssertionFailure()
                       << "the quarter at " << left << "," << top << " is nearly blank";
    return ::testing::AssertionSuccess();
}
