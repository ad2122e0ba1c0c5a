/*
 * Gathers helpers that walk the object tree, map asset kinds to folders and suffixes, parse
 * colours and vectors from text, and tie stored settings and UI positions to the game camera. The
 * tree walks recurse from an object down through its children in order. The camera comes from
 * GlobalScripts, so it has to be in place before the camera-dependent helpers run; without it they
 * log an error and stop. Both TryParse overloads share ParseFloat and reset their output before
 * they look at the text.
 */
#include "core/GlobalFunction.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/GlobalScripts.h"
#include "core/GlobalVariable.h"
#include "core/TextUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace {

// Accepts one number with spaces or tabs around it, and writes out only on success. Blank text
// fails.
bool ParseFloat(const std::string& raw, float& out) {
    std::size_t b = raw.find_first_not_of(" \t");
    std::size_t e = raw.find_last_not_of(" \t");
    if (b == std::string::npos) return false;
    std::string text = raw.substr(b, e - b + 1);
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    float value = std::strtof(text.c_str(), &end);
    // The end pointer must reach the end of the text, so "1.5x" is refused even though strtof
    // reads 1.5 from it. A value outside float range, such as "1e50", fails through ERANGE.
    if (end != text.c_str() + text.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

}  // namespace

void GlobalFunction::SetLayerRecurrence(engine::GameObject* obj, engine::Transform* parentTrans) {
    if (obj == nullptr || parentTrans == nullptr) return;
    SetLayerRecurrence(obj, parentTrans->gameObject()->layer());
}

void GlobalFunction::SetLayerRecurrence(engine::GameObject* obj, int layer) {
    if (obj == nullptr) return;
    obj->SetLayer(layer);
    engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecurrence(t->GetChild(i)->gameObject(), layer);
}

namespace {

void GatherInto(engine::GameObject* obj, const std::string& name, std::vector<engine::Material*>& out) {
    // An object without a renderer adds nothing itself, but the walk still goes on into its
    // children.
    if (engine::Renderers::Has(*obj))
        for (engine::Material* m : obj->GetComponents<engine::Material>())
            if (name.empty() || m->name.find(name) != std::string::npos) out.push_back(m);
    engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i) GatherInto(t->GetChild(i)->gameObject(), name, out);
}

}  // namespace

std::vector<engine::Material*> GlobalFunction::GatherMaterials(engine::GameObject* obj,
                                                               const std::string& name) {
    std::vector<engine::Material*> out;
    if (obj != nullptr) GatherInto(obj, name, out);
    return out;
}

// Joins folder and package subfolder in one string without a closing slash: UI gives
// "ResUI/UIPKG", which FilePath holds as two parts. Lua and Other give "".
std::string GlobalFunction::GetResourcePath(EAssetType eType) {
    switch (eType) {
        case EAssetType::Txt:
            return "ResTxt";
        case EAssetType::UI:
            return "ResUI/UIPKG";
        case EAssetType::Music:
            return "ResMusic";
        case EAssetType::Sound:
            return "ResSound";
        case EAssetType::Effect:
            return "ResEffect/EffectPKG";
        case EAssetType::Model:
            return "ResModel/ModelPKG";
        case EAssetType::Animation:
            return "ResAni";
        case EAssetType::Scene:
            return "ResMap/MapPKG";
        case EAssetType::Icon:
            return "ResIcon";
        case EAssetType::Version:
            return "Version";
        case EAssetType::Texture:
            return "ResUI/Texture";
        case EAssetType::Movie:
            return "ResMovie";
        case EAssetType::Font:
            return "Resfont";
        case EAssetType::Atlas:
            return "ResUI/Atlas";
        default:
            return "";
    }
}

// Unlike GetResourcePath, these entries end in a slash. Most packaged kinds share "ResBundle/";
// Music, Version and Movie give "".
std::string GlobalFunction::GetAssetDocumentPath(EAssetType eType) {
    switch (eType) {
        case EAssetType::Txt:
            return "ResTxt/";
        case EAssetType::Lua:
            return "ResLua/";
        case EAssetType::UI:
        case EAssetType::Sound:
        case EAssetType::Effect:
        case EAssetType::Model:
        case EAssetType::Animation:
        case EAssetType::Icon:
        case EAssetType::Scene:
        case EAssetType::Texture:
        case EAssetType::Font:
        case EAssetType::Atlas:
            return "ResBundle/";
        default:
            return "";
    }
}

// The dot is part of the result, so it can be appended straight to a name. Music, Version and
// Movie have no suffix.
std::string GlobalFunction::GetResourceSuffix(EAssetType eType) {
    switch (eType) {
        case EAssetType::Txt:
            return ".bytes";
        case EAssetType::Scene:
            return ".unity3d";
        case EAssetType::Lua:
        case EAssetType::UI:
        case EAssetType::Sound:
        case EAssetType::Effect:
        case EAssetType::Model:
        case EAssetType::Animation:
        case EAssetType::Icon:
        case EAssetType::Texture:
        case EAssetType::Font:
        case EAssetType::Atlas:
        case EAssetType::Other:
            return ".assetBundle";
        default:
            return "";
    }
}

void GlobalFunction::ClearChild(engine::Transform* go) {
    if (go == nullptr) return;
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once; counting up could then skip every second child.
    for (int i = go->childCount() - 1; i >= 0; --i) {
        engine::Destroy(go->GetChild(i)->gameObject());
    }
}

// Height is ignored and the root is taken: offsets of 3 in x and 4 in z give 5, not 25. Compare
// the result with a plain distance, not a squared one.
float GlobalFunction::XZSqrMagnitude(engine::Vector3 a, engine::Vector3 b) {
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The first match in depth-first order wins when names repeat, and trans itself counts as a
// candidate. The result is null when nothing matches.
engine::Transform* GlobalFunction::FindChild(engine::Transform* trans, std::string_view name) {
    if (trans == nullptr) return nullptr;
    if (trans->gameObject()->name() == name) return trans;
    for (int i = 0; i < trans->childCount(); ++i) {
        if (engine::Transform* found = FindChild(trans->GetChild(i), name)) return found;
    }
    return nullptr;
}

// With "RGBA(1,0.5,0,1)" the first four characters are skipped unchecked, the brackets are
// stripped, and the four numbers become r, g, b and a. On failure c stays white.
bool GlobalFunction::TryParse(const std::string& s, engine::Color& c) {
    c = engine::Color::white();
    if (s.size() <= 4) return false;
    std::string inner = s.substr(4);
    if (inner.size() < 2 || inner.front() != '(' || inner.back() != ')') return false;
    auto parts = TextUtil::ConventString2StringBySplitSign(inner.substr(1, inner.size() - 2), ',');
    if (parts.size() != 4) return false;
    // Numbers are collected here first, so a bad third part cannot leave c half filled.
    float v[4];
    for (int i = 0; i < 4; ++i) {
        if (!ParseFloat(parts[static_cast<std::size_t>(i)], v[i])) return false;
    }
    c = engine::Color(v[0], v[1], v[2], v[3]);
    return true;
}

// "(1, 2.5, -3)" gives x 1, y 2.5, z -3; the blanks after the commas are allowed because
// ParseFloat trims them. On failure v stays at zero.
bool GlobalFunction::TryParse(const std::string& s, engine::Vector3& v) {
    v = engine::Vector3::zero();
    if (s.size() <= 1 || s.front() != '(' || s.back() != ')') return false;
    auto parts = TextUtil::ConventString2StringBySplitSign(s.substr(1, s.size() - 2), ',');
    if (parts.size() != 3) return false;
    float f[3];
    for (int i = 0; i < 3; ++i) {
        if (!ParseFloat(parts[static_cast<std::size_t>(i)], f[i])) return false;
    }
    v = engine::Vector3(f[0], f[1], f[2]);
    return true;
}

std::string GlobalFunction::GetAppVersionName() {
    return "1.0";
}

// A switch that was never stored keeps the value its variable already has; a stored one is off
// only for the exact text "0".
void GlobalFunction::InitSetting() {
    if (engine::Settings::HasKey(GlobalVariable::key_shake)) {
        GlobalVariable::BShake = engine::Settings::GetString(GlobalVariable::key_shake) != "0";
    }
    if (engine::Settings::HasKey(GlobalVariable::key_bloom)) {
        GlobalVariable::BBloom = engine::Settings::GetString(GlobalVariable::key_bloom) != "0";
        engine::GameObject* camera = GlobalScripts::Instance().mGameCamera.get();
        // BBloom is already updated at this point, so a missing camera loses only the change to
        // the effect itself.
        if (camera == nullptr) {
            engine::Log::Error("GlobalFunction.InitSetting: there is no game camera for the bloom switch");
            return;
        }
        if (auto* bloom = camera->GetComponent<engine::BloomEffect>())
            bloom->SetEnabled(GlobalVariable::BBloom);
    }
}

void GlobalFunction::WorldObjPositionToScreenObjPosition(engine::GameObject* worldobj,
                                                         engine::GameObject* screenobj) {
    if (worldobj == nullptr || screenobj == nullptr) return;
    engine::GameObject* cameraObject = GlobalScripts::Instance().mGameCamera.get();
    engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (camera == nullptr) {
        engine::Log::Error("GlobalFunction.WorldObjPositionToScreenObjPosition: there is no game camera");
        return;
    }
    const engine::Vector3 viewport = camera->WorldToViewportPoint(worldobj->transform()->position());
    const float width = GlobalScripts::ScreenWidth();
    const float height = GlobalScripts::ScreenHeight();
    // Shifts the origin to the screen's centre: at width 1280, a viewport x of 0.75 gives 960 -
    // 640 = 320, and 0.5 gives 0. This is a local position, so it matches the screen only if the
    // parent of screenobj sits at the centre without scaling.
    screenobj->transform()->SetLocalPosition(
        engine::Vector3(viewport.x * width - width / 2, viewport.y * height - height / 2, 0));
}

// The widget test comes first, so an object that is both widget and panel is measured as a widget.
// A null object leaves mRect as the caller passed it.
void GlobalFunction::GetWidgetInfo(engine::GameObject* gameObject, engine::Rect& mRect, bool noUsePanel) {
    if (gameObject == nullptr) return;
    if (gameObject->GetComponent<engine::UIWidget>() != nullptr) {
        mRect = engine::UIWidget::RelativeBounds(gameObject->transform()->parent(), gameObject, false);
        return;
    }
    if (!noUsePanel) {
        if (engine::UIPanel* panel = gameObject->GetComponent<engine::UIPanel>()) {
            // A panel that does not clip has no range to report, so mRect keeps its old value;
            // callers should give it a starting value.
            if (!panel->clipping) return;
            const engine::Rect& clip = panel->baseClipRegion;  // centre and size
            // Turns centre and size into corner and size: a centre of (0, 0) with size 200 by 100
            // becomes (-100, -50, 200, 100).
            mRect = engine::Rect(clip.x - clip.width / 2, clip.y - clip.height / 2, clip.width, clip.height);
            return;
        }
    }
    // Reached by plain containers, and by panels when noUsePanel is set.
    mRect = engine::UIWidget::RelativeBounds(gameObject->transform(), gameObject, true);
}
