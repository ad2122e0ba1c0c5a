#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

// Item icons on widgets: the icon picture, the quality frame and the coloured name.
class UITools {
public:
    // Setting that names the item icon folder in the resource store.
    static constexpr const char* kIconFolderKey = "ItemIconFolder";
    static constexpr const char* kDefaultIconFolder = "ResIcon/";

    static const std::array<const char*, 6> Quality_path;
    static const std::array<const char*, 12> Type_path;
    static const std::array<const char*, 6> Quality_Sprite_name;
    static const std::array<engine::Color, 6> Quality_Color;

    // The item icon folder (the stored setting, else the default).
    static std::string Icon_path();

    // Shows item id on whichever of the three objects carry a texture, a sprite, a label.
    static void SetItemIcon(int id, engine::GameObject* textureobj, engine::GameObject* qulityobj,
                            engine::GameObject* nameobj);
    // The picture at path, else at path + "_[Paint]"; none (logged) when neither exists.
    static std::shared_ptr<engine::Texture2D> GetSprite(const std::string& path);
    static void SetButtonEnable(engine::GameObject* obj, bool enabled);
};
