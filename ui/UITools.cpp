/*
 * Fills item widgets from the item tables. SetItemIcon turns the item's quality and sub-type into
 * indexes, and these choose the picture folder, the frame sprite and the name colour from the
 * constant arrays. The picture itself comes through GetSprite, which tries two paths before it
 * gives up.
 */
#include "ui/UITools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "tables/DataManager.h"

// The three quality arrays share one index, so they must keep the same length and order: quality 2
// is "Blue/", "q3" and the blue colour.
const std::array<const char*, 6> UITools::Quality_path = {"", "Green/", "Blue/", "Purple/", "Main/", "Red/"};
// Indexed by sub-type; 9 and 10 share one folder, and an empty entry adds no folder to the path.
const std::array<const char*, 12> UITools::Type_path = {
    "", "Helmets/", "Armor/",   "Gloves/",        "Boots/",         "no/",
    "", "",         "Shields/", "MeleeWeapon1H/", "MeleeWeapon1H/", "MeleeWeapon2H/"};
const std::array<const char*, 6> UITools::Quality_Sprite_name = {"q1", "q2", "q3", "q4", "q5", "q6"};
const std::array<engine::Color, 6> UITools::Quality_Color = {engine::Color(1, 1, 1, 1),
                                                             engine::Color(6 / 255.0f, 1, 0, 1),
                                                             engine::Color(91 / 255.0f, 166 / 255.0f, 1, 1),
                                                             engine::Color(211 / 255.0f, 106 / 255.0f, 1, 1),
                                                             engine::Color(252 / 255.0f, 201 / 255.0f, 0, 1),
                                                             engine::Color(1, 0, 0, 1)};

namespace {

// Qualities and sub-types outside the tables read as the blank entry 0.
size_t Index(int value, size_t size) {
    // The sign is tested before the cast, since -1 as size_t would be a huge number. With size 6,
    // 5 stays 5, while 6 and -1 become 0.
    return value >= 0 && static_cast<size_t>(value) < size ? static_cast<size_t>(value) : 0;
}

}  // namespace

std::string UITools::Icon_path() {
    return engine::Settings::GetString(kIconFolderKey, kDefaultIconFolder);
}

void UITools::SetItemIcon(int id, engine::GameObject* textureobj, engine::GameObject* qulityobj,
                          engine::GameObject* nameobj) {
    ItemConfig* item = DataManager::Instance().GetItemConfig(id);
    // An id of 0 or less is not reported here, so it can stand for an empty slot.
    if (item == nullptr && id > 0) engine::Log::Error("not find itemconfig id=" + std::to_string(id));
    // Without an item the widgets are still written, from a default-made one, so they do not keep
    // the previous item's look.
    ItemConfig blank;
    const ItemConfig& shown = item != nullptr ? *item : blank;
    size_t quality = Index(shown.Quality(), Quality_path.size());
    size_t type = Index(shown.Sub_type(), Type_path.size());
    // With the default folder, quality 2 and sub-type 4 give "ResIcon/Blue/Boots/" followed by the
    // item's resource name.
    std::string path = Icon_path() + Quality_path[quality] + Type_path[type] + shown.Res_str();
    if (textureobj != nullptr)
        if (auto* tex = textureobj->GetComponent<engine::UITexture>()) tex->SetMainTexture(GetSprite(path));
    if (qulityobj != nullptr)
        if (auto* sprite = qulityobj->GetComponent<engine::UISprite>())
            sprite->spriteName = Quality_Sprite_name[quality];
    if (nameobj != nullptr)
        if (auto* label = nameobj->GetComponent<engine::UILabel>()) {
            label->SetText(shown.Name());
            label->color = Quality_Color[quality];
        }
}

std::shared_ptr<engine::Texture2D> UITools::GetSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::vector<std::string> pictures = {".png"};
    // The plain path is preferred. Checking Exists first means that a miss on it logs nothing as
    // long as the second name is there.
    for (const std::string& p : {path, path + "_[Paint]"})
        if (engine::Resources::Exists(p, pictures)) return engine::Resources::Load<engine::Texture2D>(p);
    engine::Log::Error("not find sprite path=" + path);
    return nullptr;
}

void UITools::SetButtonEnable(engine::GameObject* obj, bool enabled) {
    if (obj == nullptr) return;
    if (auto* button = obj->GetComponent<engine::UIButton>()) button->isEnabled = enabled;
}
