/*
 * Loads the garage model, puts a button on it that opens the map or shows a warning, and plays the
 * timed car scenes for leaving and returning. Make starts the load, OnModelLoaded builds the view
 * and fills GarageTrans, and both scenes then drive tweens on named parts of that model. Each
 * scene starts at once and goes on in delayed callbacks, so the delays have to be read together.
 * ShowReturners places the returned survivors partway through the return scene, or at once when
 * there is no model.
 */
#include "scene/Garage.h"

#include "core/AudioTools.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/UIPanel.h"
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

constexpr const char* kGarageModel = "house_garage_modelpkg";
constexpr const char* kCarDoorSound = "cardoor_soundpkg";
// Local positions of the door part: it travels 119 units between lowered (81) and raised (200).
const engine::Vector3 kDoorDown{0, 81, 0};
const engine::Vector3 kDoorUp{0, 200, 0};
const engine::Vector3 kCarParked{-142, 0, 0};
const engine::Vector3 kCarOut{1400, 0, 0};
const engine::Vector3 kCarFar{650, 0, 0};
// The same x is the limit in HeroManager::CheckCarAniHeroPos, which moves only actors beyond 1425,
// so a survivor placed exactly here stays put.
const engine::Vector3 kReturnerPlace{1425, 0, 0};

void MoveDoor(engine::GameObject* garage, engine::Vector3 from, engine::Vector3 to, float delay) {
    auto* tween = ViewParts::Part<engine::TweenPosition>(garage, "ani/door");
    if (tween == nullptr) return;
    tween->from = from;
    tween->to = to;
    tween->delay = delay;
    // Rewound after the new ends are set, because one tween serves both opening and closing.
    tween->ResetToBeginning();
    tween->PlayForward();
}

// The parked car's sprite alpha, then a fade from that to `to`.
void FadeParkedCar(engine::GameObject* garage, float from, float to, float delay) {
    if (auto* tween = ViewParts::Part<engine::TweenAlpha>(garage, "ani/car")) {
        // The alpha is set at once because the tween may wait: on a return the parked car has to
        // stay hidden through the 0.8 s delay.
        tween->SetValue(from);
        tween->from = from;
        tween->to = to;
        tween->delay = delay;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void SpinWheels(engine::GameObject* garage, bool on) {
    for (const char* wheel : {"car/wheel1", "car/wheel2"}) {
        auto* tween = ViewParts::Part<engine::TweenRotation>(garage, wheel);
        if (tween == nullptr) continue;
        // Switching on restarts the turn after 0.45 s, just ahead of the 0.5 s delay of the drive
        // itself.
        tween->SetEnabled(on);
        if (!on) continue;
        tween->delay = 0.45f;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace

// The given x is shifted by 170: 1000 becomes 1170, which puts the model at 1167 and the doors at
// 937 and 1403.
Garage::Garage(int _x, int _y) : x(_x + 170), y(_y) {}

std::shared_ptr<Garage> Garage::Make(int _x, int _y) {
    auto garage = std::make_shared<Garage>(_x, _y);
    garage->backIndex = 0;
    // The load holds only a weak reference, so a garage dropped before the model arrives is not
    // kept alive and the callback does nothing.
    std::weak_ptr<Garage> weak = garage;
    ModelLoader::Request(kGarageModel, [weak] {
        if (auto self = weak.lock()) self->OnModelLoaded();
    });
    return garage;
}

void Garage::OnModelLoaded() {
    ++backIndex;
    engine::Transform* parent = HouseManager::Instance().HouseTransParent.get();
    if (parent == nullptr) return;
    engine::GameObject* go = ModelLoader::Create(kGarageModel, parent);
    if (go == nullptr) return;
    go->transform()->SetLocalPosition({static_cast<float>(x - 3), static_cast<float>(y), 0});
    // Set before AddAction, whose callback gives up while this is empty.
    GarageTrans = go;
    Door::Make(x - 233, y);
    Door::Make(x + 233, -1);
    AddAction();
    if (engine::Transform* door = ViewParts::Child(go, "ani/door")) door->SetLocalPosition(kDoorDown);
    ViewParts::Show(go, "car", false);
}

void Garage::AddAction() {
    // weak_from_this needs a shared owner, which Make provides; without one the reference is empty
    // and no button appears.
    std::weak_ptr<Garage> weak = weak_from_this();
    ModelLoader::Request(ActionButton::kTemplate, [weak] {
        auto self = weak.lock();
        // ActionObj is filled only once a button exists, so repeated calls leave one button and a
        // failed creation can be tried again.
        if (!self || !self->GarageTrans || self->ActionObj) return;
        engine::GameObject* button =
            ActionButton::Create("ActionGarage", ViewParts::Child(self->GarageTrans.get(), "Action/de"));
        if (button == nullptr) return;
        self->ActionObj = button;
        ActionButton::SetSprite(button, "2163", 42, 23);
        ActionButton::SetLabel(button, Language::renwu);
        std::weak_ptr<Garage> inner = self;
        ActionButton::SetClick(button, [inner] {
            if (auto garage = inner.lock()) garage->OnClick();
        });
    });
}

void Garage::OnClick() {
    GameData& data = GameData::Instance();
    auto defence = data.GetDefenceHouseData();
    const bool guarded = defence != nullptr && !defence->HeroIDList.empty();
    // The warning needs all three: day 5 or earlier, nobody in the defence house, and someone in
    // the null-task list. Day 3 with no guard and one such hero warns; day 6 opens the map.
    if (data.day > 5 || guarded || data.GetNullTaskHeroList().empty()) {
        HouseScreens::Get().MapUIOpen(1);
    } else {
        HouseScreens::Get().PopWordUIPop(Language::GetLanguage(Language::shouweiTip), PopColor::Red);
    }
}

void Garage::PlayCarAni() {
    // Camera and walkers come before the model check, so both are handled even when there is no
    // garage to animate.
    HouseScreens::Get().SetCarAniCamera();
    ShelterWalkers::Get().CheckCarAniHeroPos();
    engine::GameObject* go = GarageTrans.get();
    if (go == nullptr) return;
    if (engine::Transform* door = ViewParts::Child(go, "ani/door")) door->SetLocalPosition(kDoorDown);
    MoveDoor(go, kDoorDown, kDoorUp, 0);
    FadeParkedCar(go, 1, 0, 0);
    AudioTools::PlaySound(kCarDoorSound, 1, 1);
    ViewParts::Show(go, "car", false);
    engine::Ref<engine::GameObject> garage = go;
    // Counted from the start of the scene, the door starts down at 1.4 s (1.2 + 0.2) and the car
    // sets off at 1.7 s (1.2 + 0.5) for a 5 s drive.
    ViewParts::After(go, 1.2f, [garage] {
        engine::GameObject* g = garage.get();
        if (g == nullptr) return;
        MoveDoor(g, kDoorUp, kDoorDown, 0.2f);
        engine::Transform* car = ViewParts::Child(g, "car");
        if (car == nullptr) return;
        // A return leaves the car mirrored with an x scale of -1, so its facing is restored here.
        car->SetLocalScale({1, 1, 1});
        car->gameObject()->SetActive(true);
        car->SetLocalPosition(kCarParked);
        if (auto* drive = car->gameObject()->GetComponent<engine::TweenPosition>()) {
            drive->from = kCarParked;
            drive->to = kCarOut;
            drive->duration = 5.0f;
            drive->delay = 0.5f;
            drive->ResetToBeginning();
            drive->PlayForward();
        }
        if (auto* panel = car->gameObject()->GetComponent<engine::UIPanel>()) panel->alpha = 0;
        if (auto* fade = car->gameObject()->GetComponent<engine::TweenAlpha>()) {
            fade->from = 0;
            fade->to = 1;
            fade->duration = 0.6f;
            fade->delay = 0;
            fade->ResetToBeginning();
            fade->PlayForward();
        }
        SpinWheels(g, true);
    });
}

void Garage::PlayCarBackAni() {
    HouseScreens::Get().SetCarAniCamera();
    ShelterWalkers::Get().CheckCarAniHeroPos();
    engine::GameObject* go = GarageTrans.get();
    if (go == nullptr) {
        // Without a garage model the car is skipped; the survivors still come home.
        ShowReturners();
        return;
    }
    if (engine::Transform* door = ViewParts::Child(go, "ani/door")) door->SetLocalPosition(kDoorDown);
    if (engine::Transform* car = ViewParts::Child(go, "car")) {
        // An earlier return ends by fading the car to 0, which would leave it unseen this time.
        if (auto* panel = car->gameObject()->GetComponent<engine::UIPanel>()) panel->alpha = 1;
        car->SetLocalScale({-1, 1, 1});
        car->gameObject()->SetActive(true);
        car->SetLocalPosition(kCarFar);
        if (auto* drive = car->gameObject()->GetComponent<engine::TweenPosition>()) {
            drive->from = kCarFar;
            drive->to = kCarParked;
            drive->duration = 1.7f;
            drive->delay = 0;
            drive->ResetToBeginning();
            drive->PlayForward();
        }
    }
    std::weak_ptr<Garage> weak = weak_from_this();
    // The drive takes 1.7 s, so the car has stood for 0.4 s when this runs. From the start of the
    // scene, the driven car is faded out at 2.6 s, the parked one begins to appear at 2.9 s and
    // the door starts down at 4.0 s.
    ViewParts::After(go, 2.1f, [weak] {
        auto self = weak.lock();
        engine::GameObject* g = self ? self->GarageTrans.get() : nullptr;
        if (g == nullptr) return;
        if (auto* fade = ViewParts::Part<engine::TweenAlpha>(g, "car")) {
            fade->from = 1;
            fade->to = 0;
            fade->duration = 0.5f;
            fade->delay = 0;
            fade->ResetToBeginning();
            fade->PlayForward();
        }
        MoveDoor(g, kDoorDown, kDoorUp, 0);
        AudioTools::PlaySound(kCarDoorSound, 1, 1);
        FadeParkedCar(g, 0, 1, 0.8f);
        engine::Ref<engine::GameObject> garage = g;
        ViewParts::After(g, 1.9f, [garage] {
            if (engine::GameObject* later = garage.get()) MoveDoor(later, kDoorUp, kDoorDown, 0);
        });
        SpinWheels(g, false);
        self->ShowReturners();
    });
}

void Garage::ShowReturners() {
    // All returners appear at one point; the random idle time of up to 1.1 s makes them walk off
    // one by one instead of as a block.
    for (int id : GameData::Instance().TaskBackHeroIDList) {
        ShelterWalkers::Get().ShowReturner(id, kReturnerPlace, engine::Random::Range(0.0f, 1.1f));
    }
}
