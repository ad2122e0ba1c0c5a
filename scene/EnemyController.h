#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "world/EnemyDataController.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

// A zombie of the battle playback: walks left, swaps its sprite frames every frame, plays its
// animator states and reports each finished attack to the playback screen. The screen decides when
// it attacks, falls and walks on.
class EnemyController : public engine::MonoBehaviour {
public:
    struct Action {
        bool Idle = false;
        bool Walk = false;
        bool Attack = false;
        bool Dead = false;
    };
    struct Status {
        float CurrentHealth = 0;
        int CurrentLane = 0;
        bool IsCanAttack = false;
        bool IsAttacking = false;
        bool IsFreezing = false;
        bool IsBurning = false;
        bool IsElectricShock = false;
        bool IsEscaped = false;
    };

    static constexpr const char* kFramesRoot = "Textures/Characters/Enemies/Enemy_";
    static constexpr const char* kExplosionFrames = "Textures/Effects/Explosion";

    std::string enemyID;
    std::string weaponName = "Weapon";
    EnemyDataController::EnemyData data;
    Status status;
    Action action;
    float DeadX = 0;
    static constexpr float maxTimeToAttack = 7.0f;
    static constexpr float minTimeToAttack = 0.2f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Animator> animator;
    float timeToAttack = 0;
    bool stopAllAction = false;
    float timeUpdate = 0.2f;
    bool BDieUnit = false;
    bool isAutoSetSprite = true;
    bool isWaitForAttack = false;
    bool isFirstAttack = false;
    engine::Ref<engine::GameObject> explosion;
    int ID = 1;
    int tindex = 0;

    // Registers this class and Enemy01 to Enemy07 with their fields.
    static void RegisterComponent();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void SetTimeToAttack();
    virtual void HealthController();
    virtual void GetHit(float damage, bool isCrit);
    virtual void Idle();
    virtual void Walk();
    virtual void Attack();
    virtual void Dead();

    void SetActionStatus(const std::string& actionType);
    void PlayAnimation(const std::string& animationClipName, std::function<void()> onAnimationComplete);
    engine::Routine DetectAnimationOnComplete(std::function<void()> onComplete);

    // The action shown by the sprite step: the first set flag, or "" when none is.
    std::string ActionName() const;
    // The sprite of the next frame, advancing tindex (1, 1, 3, 3, ..., 19, 19).
    std::string NextFramePath();

protected:
    void AssignObject();
    // The sprite step after the frame's updates.
    void SetSprite();
};
