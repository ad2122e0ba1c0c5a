#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/EAssetType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// An asset from the packaged resource store: the bytes of a text asset, a
// dormant scene-object template (layouts, models, effects), or a sound clip.
struct LoadedAsset {
    EAssetType type = EAssetType::Max;
    std::string path;
    std::optional<std::string> bytes;
    engine::Ref<engine::GameObject> prefab;
    std::shared_ptr<engine::AudioClip> clip;

    bool IsText() const { return bytes.has_value(); }
    // False once a template it was loaded with has been destroyed (the engine was reset).
    bool Usable() const { return !isPrefab || static_cast<bool>(prefab); }
    bool isPrefab = false;
    engine::GameObject* Template() const { return prefab.get(); }
};
