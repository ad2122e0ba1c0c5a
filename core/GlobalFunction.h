#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/EAssetType.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

// Small scene-graph and conversion helpers, and the resource folder tables.
class GlobalFunction {
public:
    // Gives obj and everything below it the layer of parentTrans's object.
    static void SetLayerRecurrence(engine::GameObject* obj, engine::Transform* parentTrans);
    static void SetLayerRecurrence(engine::GameObject* obj, int layer);

    // The materials of obj's renderer whose name contains name (all when it is empty), then those
    // of each child in order, depth first; empty for a missing object.
    static std::vector<engine::Material*> GatherMaterials(engine::GameObject* obj, const std::string& name);

    static std::string GetResourcePath(EAssetType eType);
    static std::string GetAssetDocumentPath(EAssetType eType);
    static std::string GetResourceSuffix(EAssetType eType);

    // Destroys every child of go, last first.
    static void ClearChild(engine::Transform* go);
    // The plain distance between (a.x, a.z) and (b.x, b.z).
    static float XZSqrMagnitude(engine::Vector3 a, engine::Vector3 b);
    // Depth first: trans itself, then its children.
    static engine::Transform* FindChild(engine::Transform* trans, std::string_view name);
    // "xxxx(r,g,b,a)": four characters, then four numbers in brackets. c starts white.
    static bool TryParse(const std::string& s, engine::Color& c);
    // "(x,y,z)". v starts at zero.
    static bool TryParse(const std::string& s, engine::Vector3& v);
    static std::string GetAppVersionName();
    // Places screenobj where the game camera sees worldobj: in UI units from the screen's centre.
    static void WorldObjPositionToScreenObjPosition(engine::GameObject* worldobj,
                                                    engine::GameObject* screenobj);
    // Fills mRect (x, y = bottom left, size) with the extent of a widget relative to its parent, of a
    // clipping panel's clip range, or else of every widget below gameObject relative to it.
    static void GetWidgetInfo(engine::GameObject* gameObject, engine::Rect& mRect, bool noUsePanel);
    // Reads the stored "shake" and "bloom" switches; the game camera's bloom follows the second.
    static void InitSetting();
    // Materials made in the editor need no mending here: both do nothing.
    static void FixupEditorMaterials() {}
    static void FixupEditorMaterials(engine::GameObject*) {}
    // A synchronous HTTP GET of path; timeOut milliseconds for the answer and for reading it. The
    // body as UTF-8 text; "" (logged as an error) on any failure.
    static std::string httpRequest(const std::string& path, int timeOut);
};
