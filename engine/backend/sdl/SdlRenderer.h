#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class RenderTexture;

// Draws a DrawList with an SDL_Renderer: images through SDL_image, text through SDL_ttf.
// Textures and fonts are cached per renderer. Needs SDL video, SDL_image and SDL_ttf initialised.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer, std::string fontPath = {});
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the list's colour and draws every command in order (does not present).
    void Render(const DrawList& list);

    // The current target's pixels as a new RGBA surface (caller frees), or nullptr.
    SDL_Surface* ReadPixels() const;
    // Writes the current target to a PNG file; false (logged) on failure.
    bool SavePng(const std::string& path) const;

    const std::string& FontPath() const { return fontPath_; }
    // Texture of an image file, loaded once; nullptr (logged once) when it cannot be read.
    SDL_Texture* Image(const std::string& path);

private:
    void DrawFill(const DrawCommand& c);
    void DrawImage(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    void DrawLine(const DrawCommand& c);
    void DrawPicture(const DrawCommand& c);
    // The render texture's pixels with its effects applied, made once per version of it.
    SDL_Texture* Picture(const std::shared_ptr<const RenderTexture>& rt);
    void DropGonePictures();
    // Turned rectangles and radial fills as triangles; `tex` may be null (plain colour).
    void DrawGeometry(const DrawCommand& c, SDL_Texture* tex);
    TTF_Font* Font(int size);
    SDL_Texture* TextTexture(const std::string& text, int size, int& w, int& h);

    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };

    struct PictureEntry {
        std::weak_ptr<const RenderTexture> owner;
        int version = -1;
        SDL_Texture* texture = nullptr;
    };

    SDL_Renderer* renderer_;
    std::map<const RenderTexture*, PictureEntry> pictures_;
    int nesting_ = 0;
    std::string fontPath_;
    std::map<std::string, SDL_Texture*> images_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<std::string, int>, TextEntry> texts_;
};

}  // namespace engine
