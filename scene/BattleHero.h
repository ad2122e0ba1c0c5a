#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "scene/Unit.h"

class HeroData;
namespace engine {
class Animator;
class CharacterRig;
}  // namespace engine

// A survivor in the battle playback: dressed on the character rig like the shelter walker, placed
// in the line, and acting on three timed cues: open fire, cheer, run. Its timers die with it.
class BattleHero : public Unit {
public:
    static constexpr const char* kShotSound = "snd_gunShot_soundpkg";
    static constexpr const char* kMuzzleFlash = "Textures/Effects/MuzzleFlash";
    // Seconds between two shots of a firing firearm, and how long a flash shows.
    static constexpr float kShotInterval = 0.3f;
    static constexpr float kFlashTime = 0.06f;

    BattleHero(std::shared_ptr<HeroData> _herodata, int id);
    ~BattleHero() override;

    void LoadInstanceResrouces(ResourceLoadFinish callback, std::shared_ptr<void> param) override;
    void Instance() override;
    void setLifeState(ELifeState state) override;
    void InitAvatar();
    void SetEquipinfo(int id);
    void SetEquip(int id);
    void SetHelmet(int id);
    void Shoot();
    void PlayWinAni();
    void Escape();
    void Update();
    // The firearm's shots while the fire button is held: a flash at the muzzle and the shot sound.
    void UpdateShots(float dt);

    std::string modelstr = "Hero_modelpkg";
    engine::Ref<engine::CharacterRig> Character;
    std::shared_ptr<HeroData> herodata;
    float IdleTime = 0;
    // The rig's firearm trigger state.
    bool fireButtonDown = false;
    bool fireButtonPressed = false;
    bool fireButtonUp = false;
    bool reloadButtonDown = false;
    engine::Ref<engine::GameObject> muzzleFlash;
    int shotsFired = 0;

private:
    enum Action { kShoot = 0, kWin = 1, kEscape = 2 };
    // One pending cue per action: a later call replaces it, and none outlives the hero.
    void After(Action action, float delay, std::function<void()> cue);
    void SetAnimatorBool(const std::string& name, bool value);
    engine::Ref<engine::Animator> animator_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::array<int, 3> cueSerial_{};
    float shotClock_ = 0;
    float flashLeft_ = 0;
};
