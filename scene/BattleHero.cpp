/*
 * Builds one survivor for the battle screen and plays its part. Instance creates a root placed in
 * the line, a body that evens out the scale, and under it the rig model and the muzzle flash; then
 * it sets the idle state and dresses the rig. Shoot, PlayWinAni and Escape act after a random
 * delay. They share the trigger flags, which Shoot sets and the other two clear, and UpdateShots
 * turns a held trigger into flashes, sounds and a shot count.
 */
#include "scene/BattleHero.h"

#include <utility>
#include <vector>

#include "core/AudioTools.h"
#include "core/GlobalFunction.h"
#include "core/ResourceManager.h"
#include "core/Seam.h"
#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/CharacterDrawOrder.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/AvatarDresser.h"
#include "scene/BattlePlayback.h"
#include "world/HeroData.h"

namespace {

// Where the muzzle of a held firearm is, in rig units in front of the feet.
const engine::Vector3 kMuzzle{1.7f, 2.0f, 0};
// Screen units per rig unit of an avatar.
constexpr float kAvatarScale = 45;
// Above every zombie (twice its depth, below 400), below the foreground.
constexpr int kDrawOrder = 500;

}  // namespace

BattleHero::BattleHero(std::shared_ptr<HeroData> _herodata, int id) : Unit(id, EUnitType::Hero) {
    m_iUniqueID = id;
    herodata = std::move(_herodata);
}

// Runs before the members and the base class go, so a cue that fires during teardown already finds
// the hero gone.
BattleHero::~BattleHero() { *alive_ = false; }

void BattleHero::LoadInstanceResrouces(ResourceLoadFinish callback, std::shared_ptr<void> param) {
    // Rebuilt on each call, so loading again does not list the model twice.
    m_szInstanceResList.clear();
    m_szInstanceResList.push_back(modelstr);
    Unit::LoadInstanceResrouces(std::move(callback), std::move(param));
}

void BattleHero::Instance() {
    auto asset = ResourceManager::Instance().GetResource(modelstr);
    // Leaves before anything is created: without the template there is no root, animator or rig.
    if (!asset || asset->Template() == nullptr) {
        engine::Log::Error("Instance hero failed! Asset is null!");
        return;
    }
    engine::Transform* parent = Seam<BattlePlayback>::Get().GetHeroParent();
    auto* root = engine::GameObject::Create("battlehero", parent);
    // The line's places are counted in the hero parent's units, which may be wider than the
    // avatar's: the body keeps the avatar at its own size whatever the spacing.
    engine::Vector3 place = parent != nullptr ? parent->localScale() : engine::Vector3{kAvatarScale, kAvatarScale, 1};
    // Both scales are divisors below, so a flat parent falls back to the avatar's own scale.
    if (place.x == 0 || place.y == 0) place = {kAvatarScale, kAvatarScale, 1};
    auto* body = engine::GameObject::Create("body", root->transform());
    // Cancels the parent's scale: under a parent of 90 the body gets 0.5, and 90 * 0.5 is 45
    // again.
    body->transform()->SetLocalScale({kAvatarScale / place.x, kAvatarScale / place.y, 1});
    auto* model = engine::Instantiate(*asset->Template(), body->transform());
    model->transform()->SetLocalPosition({0, 0, 0});
    model->transform()->SetLocalScale({1, 1, 1});
    root->transform()->SetLocalPosition(Seam<BattlePlayback>::Get().GetHeroPos(m_iUniqueID));
    root->transform()->SetLocalScale({1, 1, 1});
    auto* flash = engine::GameObject::Create("MuzzleFlash", body->transform());
    flash->transform()->SetLocalPosition(kMuzzle);
    flash->transform()->SetLocalScale({2.6f, 2.6f, 1});
    auto* flashSprite = flash->AddComponent<engine::SpriteRenderer>();
    flashSprite->spriteName = kMuzzleFlash;
    flashSprite->sortingOrder = kDrawOrder + 100;
    // Stays hidden until UpdateShots fires a shot.
    flash->SetActive(false);
    muzzleFlash = flash;
    // The avatar is drawn with the panel it stands in.
    if (parent != nullptr) GlobalFunction::SetLayerRecurrence(root, parent);
    SetRootTrans(root->transform());
    SetModelTrans(model->transform());
    // Moves are made in the parent's units, so the speed is divided by its scale. A parent of 90
    // gives 2 and one of 45 gives 4, both 180 screen units.
    MoveSpeed = 4 * kAvatarScale / place.x;
    // Each avatar draws as one piece, the lower places (nearer the viewer) in front.
    if (auto* order = model->GetComponent<engine::CharacterDrawOrder>()) {
        order->ReadOrders();
        order->SetOffset(0);
        // Hero 3 gets 503. The flash's order of 600 is the higher number as long as ids stay below
        // 100.
        order->SetGroupOrder(kDrawOrder + m_iUniqueID);
        order->Apply();
    } else {
        engine::Log::Error("BattleHero.Instance: the model has no draw-order component");
    }
    if (auto* anim = model->transform()->Find("Animation")) {
        animator_ = anim->gameObject()->GetComponent<engine::Animator>();
    }
    if (!animator_) engine::Log::Error("BattleHero.Instance: the model has no \"Animation\" animator");
    Character = model->GetComponent<engine::CharacterRig>();
    if (!Character) engine::Log::Error("BattleHero.Instance: the model has no character rig");
    if (Character) Character->UpdateAnimation();
    // State and dressing must follow the lookups above: SetAnimatorBool does nothing without an
    // animator, and Dress returns at once on a null rig.
    setLifeState(ELifeState::Idle);
    SetLeft();
    InitAvatar();
    Unit::Instance();
}

void BattleHero::SetAnimatorBool(const std::string& name, bool value) {
    if (auto* a = animator_.get()) a->SetBool(name, value);
}

void BattleHero::setLifeState(ELifeState state) {
    Unit::setLifeState(state);
    if (state == ELifeState::Move) {
        SetAnimatorBool("Run", true);
    } else if (state == ELifeState::Idle) {
        IdleTime = static_cast<float>(engine::Random::Range(3, 7));
        SetAnimatorBool("Idle", true);
        SetAnimatorBool("Walk", false);
    }
}

void BattleHero::InitAvatar() {
    // Dress takes the record by reference, so a missing one is caught here; a missing rig is
    // caught there.
    if (herodata) AvatarDresser::Dress(Character.get(), *herodata);
}

void BattleHero::SetEquipinfo(int id) { AvatarDresser::EquipInfo(Character.get(), id); }

void BattleHero::SetEquip(int id) { AvatarDresser::Equip(Character.get(), id); }

void BattleHero::SetHelmet(int id) { AvatarDresser::Helmet(Character.get(), id); }

// Each call takes the next serial of its action, and a timer runs its cue only if its serial is
// still the latest. After two quick Shoot calls the first timer holds 1, finds 2 and does nothing.
// Actions count separately, so a pending Shoot is not replaced by an Escape.
void BattleHero::After(Action action, float delay, std::function<void()> cue) {
    const int serial = ++cueSerial_[action];
    std::weak_ptr<bool> alive = alive_;
    TimerManager::Instance().ScheduleOnce(delay, [this, alive, action, serial, cue = std::move(cue)] {
        auto living = alive.lock();
        // The life test must come first, since reading cueSerial_ already touches the hero.
        if (!living || !*living || cueSerial_[action] != serial) return;
        cue();
    });
}

void BattleHero::Shoot() {
    After(kShoot, 0.1f * static_cast<float>(engine::Random::Range(0, 4)), [this] {
        SetAnimatorBool("Ready", true);
        fireButtonDown = true;
        fireButtonPressed = true;
        fireButtonUp = false;
        reloadButtonDown = false;
        // At 0 the clock drops to or below zero in the next UpdateShots, so the first shot comes
        // without waiting a full interval.
        shotClock_ = 0;
    });
}

void BattleHero::PlayWinAni() {
    After(kWin, 0.1f * static_cast<float>(engine::Random::Range(0, 8)), [this] {
        SetAnimatorBool("Idle", true);
        SetAnimatorBool("Stand", true);
        SetAnimatorBool("Ready", false);
        if (auto* a = animator_.get()) a->Play("Victory");
        fireButtonDown = false;
        fireButtonPressed = false;
    });
}

void BattleHero::Escape() {
    After(kEscape, 0.1f * static_cast<float>(engine::Random::Range(0, 11)), [this] {
        SetRight();
        // Cleared ahead of the root check, so the firing stops even when there is no root to move.
        fireButtonDown = false;
        fireButtonPressed = false;
        if (!RootTrans()) return;
        auto path = std::make_shared<std::vector<engine::Vector3>>();
        // The goal is measured from where the hero stands when the cue runs, not when Escape was
        // called, and is in the parent's units.
        path->push_back(RootTrans()->localPosition() + engine::Vector3{1000, 0, 0});
        StartMove(path, nullptr);
    });
}

void BattleHero::Update() { UpdateUnitState(engine::Time::deltaTime()); }

void BattleHero::UpdateShots(float dt) {
    // Runs before the trigger test, so a flash already lit still goes out after the firing has
    // stopped.
    if (flashLeft_ > 0) {
        flashLeft_ -= dt;
        if (flashLeft_ <= 0 && muzzleFlash) muzzleFlash->SetActive(false);
    }
    const bool firearm = Character && Character->weaponKind() == engine::CharacterRig::WeaponKind::Firearm;
    if (!fireButtonPressed || !firearm) return;
    shotClock_ -= dt;
    if (shotClock_ > 0) return;
    // Adding the interval instead of setting it carries the overshoot along: 0.01 left and a step
    // of 0.016 give -0.006, then 0.294. One call fires at most one shot; after a long step the
    // clock stays negative and the following calls catch up.
    shotClock_ += kShotInterval;
    ++shotsFired;
    if (muzzleFlash) muzzleFlash->SetActive(true);
    flashLeft_ = kFlashTime;
    AudioTools::PlaySound(kShotSound, 1, 1);
}
