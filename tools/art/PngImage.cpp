/*
 * Moves pictures between files and a tightly packed RGBA buffer through SDL surfaces. Read
 * converts whatever SDL_image loads to a single pixel format, and Write saves under a temporary
 * name before renaming.
 */
#include "tools/art/PngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

PngImage PngImage::Read(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) throw std::runtime_error(file.string() + ": cannot read picture: " + IMG_GetError());
    // RGBA32 means the bytes R, G, B, A in memory on either byte order, which is the layout rgba
    // holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error(file.string() + ": cannot convert picture: " + SDL_GetError());
    PngImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(image.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

void PngImage::Write(const std::filesystem::path& file) const {
    // SDL takes a non-const pointer and does not copy the pixels, so this buffer must outlive the
    // surface.
    std::vector<std::uint8_t> copy = rgba;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(file.string() + ": cannot make picture: " + SDL_GetError());
    std::filesystem::path temp = file;
    temp += ".tmp";
    const bool ok = IMG_SavePNG(s, temp.c_str()) == 0;
    SDL_FreeSurface(s);
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error(file.string() + ": cannot write picture: " + IMG_GetError());
    }
}
