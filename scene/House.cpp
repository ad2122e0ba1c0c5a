/*
 * Shows one shelter room and keeps its button in step with its type. Make starts two model loads,
 * and the second to finish triggers Build, which creates the objects and then asks for the button.
 * A change of type runs through ShowBuildEffect, whose timers swap the content with ReBuildHouse
 * and bring the button back through ResetAction. Late callbacks hold weak references, so the view
 * must be owned by a shared_ptr, and one that was dropped is left alone. The engine objects sit in
 * Refs that may be empty, so each step tests them before use.
 */
#include "scene/House.h"

#include "core/Seam.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "scene/ActionButton.h"
#include "scene/Door.h"
#include "scene/HouseManager.h"
#include "scene/HouseScreens.h"
#include "scene/ModelLoader.h"
#include "scene/ShelterWalkers.h"
#include "scene/ViewParts.h"
#include "tables/Language.h"
#include "world/GameData.h"

namespace {

constexpr const char* kBuildEffect = "house_build_modelpkg";

// The types whose room gets no button.
bool WithoutButton(int type) {
    return type == 4 || type == 5;
}

// Type 6 is left out: its button opens the function screen like types 1 to 3, but no demolish
// button goes with it.
bool Demolishable(int type) {
    return type >= 1 && type <= 3;
}

// A missing path is ignored. The ends are set before ResetToBeginning so that the part jumps to
// the new start; without the reset, a tween that has already played would stay at its end.
void PlayScale(engine::GameObject* root, const char* path, engine::Vector3 from, engine::Vector3 to) {
    auto* tween = ViewParts::Part<engine::TweenScale>(root, path);
    if (tween == nullptr) return;
    tween->from = from;
    tween->to = to;
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

// An id is ten times the floor plus the slot: id 23 on floor 2 gives slot 3.
House::House(int _type, int id, int _floor) : houseType(_type), floor(_floor), ID(id) {
    num = id - _floor * 10;
}

std::shared_ptr<House> House::Make(int _type, int id, int _floor) {
    auto house = std::make_shared<House>(_type, id, _floor);
    // Type 7 has no case in ContentModel, which then returns the still empty modelName, so the
    // defence model is named here. For an empty room the limit 6 allows numbers 1 to 5.
    house->modelName = house->ContentModel(_type, 6);
    if (_type == 7) house->modelName = "house_defense_modelpkg";
    // Zeroed before either request goes out, so that no finished load is counted and then wiped.
    // Both requests share one callback, and their order of arrival doesn't matter.
    house->backIndex = 0;
    std::weak_ptr<House> weak = house;
    auto loaded = [weak] {
        if (auto self = weak.lock()) self->OnModelLoaded();
    };
    ModelLoader::Request(house->baseName, loaded);
    ModelLoader::Request(house->modelName, loaded);
    return house;
}

// Slot 1 lies at x 468 and slot 2 at 936 + 170 = 1106, so the step between these two is 638
// instead of 468. Floor 1 has y 0 and floor 3 has y 330.
engine::Vector3 House::LayoutPosition(int slot, int floor) {
    return {468.0f * static_cast<float>(slot) + (slot >= 2 ? 170.0f : 0.0f),
            165.0f * static_cast<float>(floor - 1), 0};
}

// Not a plain lookup: types 0 and 2 draw a random number on each call, and type 0 also stores it
// in houseIndex. An extra call would shift the random sequence and could name another model.
std::string House::ContentModel(int type, int emptyLimit) {
    switch (type) {
        case 0:
            houseIndex = engine::Random::Range(1, emptyLimit);
            return "house_" + std::to_string(houseIndex) + "_modelpkg";
        case 1:
            return "house_factory_modelpkg";
        case 2:
            // The array holds two names twice each, so four indices choose between two models.
            return happyHouse[static_cast<size_t>(engine::Random::Range(0, 4))];
        case 3:
            return "house_kitchen_modelpkg";
        case 4:
            return "house_power_modelpkg";
        case 5:
            return "house_wearhouse_modelpkg";
        case 6:
            return "house_hospital_modelpkg";
        default:
            return modelName;
    }
}

// Until Build has made the base, the answer is the place where Build will put it.
engine::Vector3 House::Position() const {
    if (engine::GameObject* go = BaseTrans.get()) return go->transform()->localPosition();
    return LayoutPosition(num, floor);
}

// Has no effect before the base exists, and Build then uses the layout position, so a move made
// too early isn't remembered.
void House::SetPosition(engine::Vector3 p) {
    if (engine::GameObject* go = BaseTrans.get()) go->transform()->SetLocalPosition(p);
}

void House::OnModelLoaded() {
    ++backIndex;
    if (backIndex == 2) Build();
}

// The base comes first because the content is created under it. If either is missing, a half-made
// base is destroyed and the Refs stay empty, so that later calls see a view that was never built.
void House::Build() {
    engine::Transform* parent = HouseManager::Instance().HouseTransParent.get();
    if (parent == nullptr) return;
    engine::GameObject* base = ModelLoader::TryCreate(baseName, parent);
    engine::GameObject* content = base ? ModelLoader::TryCreate(modelName, base->transform()) : nullptr;
    if (base == nullptr || content == nullptr) {
        engine::Log::Error("Instance monstre failed! Asset is null!");
        if (base != nullptr) engine::Destroy(base);
        return;
    }
    BaseTrans = base;
    HouseTrans = content;
    base->transform()->SetLocalPosition(LayoutPosition(num, floor));

    // The art follows the room's id, so a save loads with the walls and floors it was left with.
    // The two draws that used to pick it stay, so the run's random sequence is what it was.
    engine::Random::Range(0, 5);
    engine::Random::Range(0, 5);
    // A negative ID is turned positive first, as a direct cast to size_t would give a huge number.
    // ID 23 takes wall 23 % 5 = 3, "1877", and floor (69 + 1) % 5 = 0, "1888".
    const auto art = static_cast<size_t>(ID < 0 ? -ID : ID);
    if (auto* wall = ViewParts::Part<engine::UISprite>(base, "wall")) wall->spriteName = wallRes[art % wallRes.size()];
    if (auto* ground = ViewParts::Part<engine::UISprite>(base, "floor"))
        ground->spriteName = floorRes[(art * 3 + 1) % floorRes.size()];
    if (auto* panel = base->GetComponent<engine::UIPanel>()) panel->depth = floor + 10;

    // The ground floor hides all three edge parts. Above it, "right" shows only at slot 3 and
    // "left" is switched on at slot 0; slots 1 and 2 don't touch "left", which keeps the state its
    // model came with.
    if (floor == 1) {
        ViewParts::Show(base, "bottom", false);
        ViewParts::Show(base, "right", false);
        ViewParts::Show(base, "left", false);
    } else {
        ViewParts::Show(base, "right", false);
        ViewParts::Show(base, "bottom", true);
        if (num == 3) {
            if (auto* bottom = ViewParts::Part<engine::UISprite>(base, "bottom")) bottom->width = 498;
            ViewParts::Show(base, "right", true);
        }
        if (num == 0) ViewParts::Show(base, "left", true);
    }

    // Each ground floor room gets a door, but upstairs slot 0 gets none. The door stands 233 left
    // of the room's position: slot 2 on floor 2 gives 1106 - 233 = 873 at height 165.
    if (floor == 1 || (num >= 1 && num <= 3)) {
        engine::Vector3 p = LayoutPosition(num, floor);
        Door::Make(static_cast<int>(p.x) - 233, static_cast<int>(p.y));
    }
    // A power room or warehouse gets its button too (hidden), so that a demolition finds one.
    AddAction();
}

void House::AddAction() {
    std::weak_ptr<House> weak = weak_from_this();
    ModelLoader::Request(ActionButton::kTemplate, [weak] {
        if (auto self = weak.lock()) self->MakeButton();
    });
}

// Runs when the template arrives, so it reads the type the room has by then. The ActionObj test
// keeps two pending requests from making two buttons.
void House::MakeButton() {
    engine::GameObject* base = BaseTrans.get();
    if (base == nullptr || ActionObj) return;
    const bool empty = houseType == 0 || houseType == 7;
    engine::Transform* anchor = ViewParts::Child(base, empty ? "Action/defence" : "Action/func");
    engine::GameObject* button = ActionButton::Create("Action" + std::to_string(ID), anchor);
    if (button == nullptr) return;
    ActionObj = button;
    if (houseType == 7) {
        ActionButton::SetSprite(button, "9090", 28, 38);
        ActionButton::SetLabel(button, Language::baohu);
    } else {
        ActionButton::SetSprite(button, "4445", 36, 33);
        ActionButton::SetLabel(button, houseType == 0 ? Language::jianzao : Language::anpai);
    }
    std::weak_ptr<House> weak = weak_from_this();
    // The type is read at the click, not captured here, so the same button goes on working after a
    // rebuild without a new handler.
    ActionButton::SetClick(button, [weak] {
        auto self = weak.lock();
        if (!self) return;
        switch (self->houseType) {
            case 0:
                Seam<HouseScreens>::Get().BuildChoiceUIOpen(self->ID);
                break;
            case 1:
            case 2:
            case 3:
            case 6:
                Seam<HouseScreens>::Get().HouseFuncUIOpen(self->ID);
                break;
            case 7:
                Seam<HouseScreens>::Get().SafeHouseDefenceUIOpen();
                break;
            default:
                break;
        }
    });
    button->SetActive(!WithoutButton(houseType));
    if (Demolishable(houseType)) MakeCancleButton();
}

// Overwrites CancleObj without destroying what it held, so ResetAction removes the old button
// before it calls this.
void House::MakeCancleButton() {
    engine::GameObject* base = BaseTrans.get();
    if (base == nullptr) return;
    engine::GameObject* button =
        ActionButton::Create("Cancle" + std::to_string(ID), ViewParts::Child(base, "Action/cancle"));
    if (button == nullptr) return;
    CancleObj = button;
    ActionButton::SetSprite(button, "4445", 36, 33);
    ActionButton::SetLabel(button, Language::xiaohui);
    if (auto* background = ViewParts::Part<engine::UIWidget>(button, "Background"))
        background->color = engine::Color(210.0f / 255.0f, 0, 0, 1);
    if (auto* b = button->GetComponent<engine::UIButton>()) {
        b->hover = b->pressed = engine::Color::white();
    }
    std::weak_ptr<House> weak = weak_from_this();
    // The click only asks. Nothing changes until the message box calls back with true, and the
    // view may be gone by then, hence the second weak lock.
    ActionButton::SetClick(button, [weak] {
        Seam<HouseScreens>::Get().MessageBoxUIOpenMassageConfim(Language::GetLanguage(Language::xiaohuitip),
                                                                [weak](bool a) {
                                                                    if (auto self = weak.lock())
                                                                        self->XiaohuiConfimBack(a);
                                                                });
    });
}

// Demolishes the room once the answer is yes. The record is emptied first and its survivors are
// set free, then the view starts its change to type 0, and the top bar is refreshed last, when the
// data is settled.
void House::XiaohuiConfimBack(bool a) {
    if (!a) return;
    GameData& data = GameData::Instance();
    if (auto record = data.GetHouseData(ID)) {
        record->HouseType = 0;
        for (int heroId : record->HeroIDList) {
            if (auto hero = data.GetHeroDataByID(heroId)) {
                hero->HouseID = 0;
                hero->State = 0;
            }
            // Called for each listed id, even one without hero data. The list is cleared only
            // after the loop, which is still walking it.
            Seam<ShelterWalkers>::Get().SetLayerNormal(heroId);
        }
        record->HeroIDList.clear();
    }
    // Removed now instead of in ResetAction, which runs 6.5 seconds into the effect, so that a
    // second demolition can't be asked for meanwhile.
    if (engine::GameObject* cancle = CancleObj.get()) engine::Destroy(cancle);
    CancleObj = nullptr;
    ShowBuildEffect(0);
    Seam<HouseScreens>::Get().MainUIUpdataTop();
}

// Changes the view only; the callers write the record. The type is set before the effect loads
// because ReBuildHouse and ResetAction read it when their timers fire. The button stays hidden
// until ResetAction.
void House::ShowBuildEffect(int type) {
    if (engine::GameObject* button = ActionObj.get()) button->SetActive(false);
    houseType = type;
    std::weak_ptr<House> weak = weak_from_this();
    ModelLoader::Request(kBuildEffect, [weak] {
        if (auto self = weak.lock()) self->OnEffectLoaded();
    });
}

// Runs the change on a fixed timetable: the sides grow from zero width at once, the content is
// swapped at 6 seconds, the sides shrink again from 6.5 and the effect is destroyed at 7. The swap
// comes half a second before the opening, which gives the new model time to load.
void House::OnEffectLoaded() {
    engine::GameObject* base = BaseTrans.get();
    if (base == nullptr) return;
    engine::GameObject* effect = ModelLoader::Create(kBuildEffect, base->transform());
    if (effect == nullptr) return;
    effect->SetName("buildEffect");
    BuildEffect = effect;
    PlayScale(effect, "left", {0, 1, 1}, {1, 1, 1});
    PlayScale(effect, "right", {0, 1, 1}, {1, 1, 1});
    std::weak_ptr<House> weak = weak_from_this();
    ViewParts::After(base, 6.0f, [weak] {
        if (auto self = weak.lock()) self->ReBuildHouse();
    });
    ViewParts::After(base, 6.5f, [weak] {
        if (auto self = weak.lock()) self->OpenEffect();
    });
    // The timer holds this very effect and not the BuildEffect member, so it can't destroy a newer
    // effect stored there in the meantime. It also works when the view itself is gone.
    engine::Ref<engine::GameObject> shown = effect;
    ViewParts::After(base, 7.0f, [shown] {
        if (engine::GameObject* go = shown.get()) engine::Destroy(go);
    });
}

void House::OpenEffect() {
    if (engine::GameObject* effect = BuildEffect.get()) {
        ViewParts::Show(effect, "bg", false);
        ViewParts::Show(effect, "top", false);
        PlayScale(effect, "left", {1, 1, 1}, {0, 1, 1});
        PlayScale(effect, "right", {1, 1, 1}, {0, 1, 1});
    }
    ResetAction();
}

// The old content goes at once and the room stays bare until the new model has loaded. With the
// limit 4, an emptied room draws number 1, 2 or 3.
void House::ReBuildHouse() {
    if (engine::GameObject* content = HouseTrans.get()) engine::Destroy(content);
    HouseTrans = nullptr;
    modelName = ContentModel(houseType, 4);
    std::weak_ptr<House> weak = weak_from_this();
    const std::string name = modelName;
    ModelLoader::Request(name, [weak, name] {
        auto self = weak.lock();
        // A changed modelName means that a later rebuild chose another model, so this load is out
        // of date and is dropped.
        if (!self || !self->BaseTrans || self->modelName != name) return;
        engine::Transform* base = self->BaseTrans->transform();
        // The new content keeps the layer it was loaded with.
        engine::GameObject* content = ModelLoader::Create(name, nullptr);
        if (content == nullptr) return;
        // The place and scale are set after the parent, so they count from the base.
        content->transform()->SetParent(base, false);
        content->transform()->SetLocalPosition({0, 0, 0});
        content->transform()->SetLocalScale({1, 1, 1});
        self->HouseTrans = content;
    });
}

// Brings the buttons in line with houseType. The demolish button is always removed and made anew
// only for types 1 to 3, so a room never keeps one from its former type.
void House::ResetAction() {
    engine::GameObject* button = ActionObj.get();
    if (button != nullptr) button->SetActive(true);
    if (engine::GameObject* cancle = CancleObj.get()) engine::Destroy(cancle);
    CancleObj = nullptr;
    if (button == nullptr) {
        // A view without a button yet (its template came late) makes one for its new type.
        if (!WithoutButton(houseType)) AddAction();
        // MakeButton also adds the demolish button where the type has one, so there is nothing
        // left to do here.
        return;
    }
    if (WithoutButton(houseType)) {
        button->SetActive(false);
        return;
    }
    engine::GameObject* base = BaseTrans.get();
    if (base != nullptr) {
        const bool empty = houseType == 0;
        // The existing button moves to the other anchor and changes its label; a room that turns
        // from empty to workshop goes from "Action/defence" to "Action/func".
        ActionButton::SetAnchor(button, ViewParts::Child(base, empty ? "Action/defence" : "Action/func"));
        ActionButton::SetLabel(button, empty ? Language::jianzao : Language::anpai);
    }
    if (Demolishable(houseType)) MakeCancleButton();
}
