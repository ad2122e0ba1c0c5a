/*
 * Copies pictures between textures as draw lists plus a chain of effects, and lends out
 * temporaries from one shared pool. A temporary moves from `free` to `lent` when handed out and
 * back when released. Every change of picture raises the version.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> free;
    // Weak, so the pool doesn't keep alive a temporary whose holder dropped it without releasing
    // it.
    std::vector<std::weak_ptr<RenderTexture>> lent;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

constexpr size_t kMaxFree = 8;

}  // namespace

void RenderTexture::BlitFrom(const RenderTexture& source, std::shared_ptr<const Shader> effect) {
    // Blitting a texture onto itself keeps its picture and only adds the effect to its chain.
    if (&source != this) {
        contents_ = source.contents_;
        passes_ = source.passes_;
    }
    if (effect) passes_.push_back(std::move(effect));
    ++blits_;
    ++version_;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    Pool& pool = ThePool();
    std::shared_ptr<RenderTexture> rt;
    auto same = std::find_if(pool.free.begin(), pool.free.end(), [&](const auto& t) {
        // Raised to 1 as the constructor does; otherwise a request for 0 by 50 would never match
        // the 1 by 50 texture it made earlier.
        return t->width() == std::max(1, width) && t->height() == std::max(1, height);
    });
    if (same != pool.free.end()) {
        rt = *same;
        pool.free.erase(same);
        rt->contents_ = DrawList{};
        rt->passes_.clear();
        // Tells caches of its pixels that the previous borrower's picture is gone.
        ++rt->version_;
    } else {
        rt = std::make_shared<RenderTexture>(width, height);
    }
    pool.lent.push_back(rt);
    return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
    if (!rt) return;
    Pool& pool = ThePool();
    auto it = std::find_if(pool.lent.begin(), pool.lent.end(),
                           [&](const std::weak_ptr<RenderTexture>& w) { return w.lock() == rt; });
    if (it == pool.lent.end()) {
        Log::Error("RenderTexture::ReleaseTemporary: not a temporary in use");
        return;
    }
    pool.lent.erase(it);
    // With the free list full, the texture is not kept and dies with its last holder.
    if (pool.free.size() < kMaxFree) pool.free.push_back(rt);
}

int RenderTexture::TemporariesInUse() {
    Pool& pool = ThePool();
    // Temporaries dropped without a release are taken off here, so they don't count as in use.
    std::erase_if(pool.lent, [](const std::weak_ptr<RenderTexture>& w) { return w.expired(); });
    return static_cast<int>(pool.lent.size());
}

}  // namespace engine
