#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Shader;

// A picture a camera renders into instead of the screen; it keeps what was drawn as a draw list
// in its own pixel space, which a texture widget then shows. A blit copies one into another through
// an effect: the picture then carries the effects it went through, in order, which the window
// applies to its pixels (the draw list itself stays what the cameras drew).
class RenderTexture {
public:
    enum class Wrap { Repeat, Clamp };
    enum class Filter { Point, Bilinear };

    RenderTexture(int width, int height) : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const DrawList& contents() const { return contents_; }
    DrawList& contents() { return contents_; }
    // Frames in which a camera rendered into it.
    int renders() const { return renders_; }
    // A camera drew it afresh: the effects of earlier blits are gone.
    void MarkRendered() {
        ++renders_;
        passes_.clear();
        ++version_;
    }

    // The effects its picture went through, the first one first.
    const std::vector<std::shared_ptr<const Shader>>& passes() const { return passes_; }
    // Blits that wrote into it.
    int blits() const { return blits_; }
    // Changes with every render and blit (for caches of its pixels).
    int version() const { return version_; }
    // This picture becomes `source`'s run through `effect`.
    void BlitFrom(const RenderTexture& source, std::shared_ptr<const Shader> effect);

    int depthBits = 0;
    Wrap wrapMode = Wrap::Repeat;
    Filter filterMode = Filter::Bilinear;

    // A texture from the shared pool of temporaries (one of the same size given back earlier, or a
    // new one), to give back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);
    // Temporaries handed out and not yet given back.
    static int TemporariesInUse();

private:
    int width_;
    int height_;
    DrawList contents_;
    int renders_ = 0;
    std::vector<std::shared_ptr<const Shader>> passes_;
    int blits_ = 0;
    int version_ = 0;
};

}  // namespace engine
