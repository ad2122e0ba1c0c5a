/*
 * Runs a zombie through idle, walk, attack and death. Start copies the data of its kind by ID and
 * begins the walk; each action sets one flag through SetActionStatus and asks PlayAnimation for
 * the matching animator state. Update moves the zombie while the Walk flag is set, and LateUpdate
 * turns the current flag and tindex into a sprite path. When an attack or death animation ends,
 * DetectAnimationOnComplete calls back to finish that action.
 */
#include "scene/EnemyController.h"

#include <cmath>
#include <memory>

#include "core/AudioTools.h"
#include "core/Seam.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "scene/BattlePlayback.h"
#include "scene/Enemy01.h"
#include "scene/Enemy02.h"
#include "scene/Enemy03.h"
#include "scene/Enemy04.h"
#include "scene/Enemy05.h"
#include "scene/Enemy06.h"
#include "scene/Enemy07.h"
#include "world/Master.h"

namespace {

// World units per second of scaled time.
constexpr float kWalkSpeed = 0.1f;

template <class T>
void RegisterEnemy(const char* name) {
    engine::ComponentRegistry::Instance()
        .Register<T>(name)
        .Field("ID", &T::ID)
        .Field("DeadX", &T::DeadX)
        .Field("BDieUnit", &T::BDieUnit)
        .Field("isAutoSetSprite", &T::isAutoSetSprite)
        .Field("enemyID", &T::enemyID)
        .Field("weaponName", &T::weaponName);
}

}  // namespace

void EnemyController::RegisterComponent() {
    RegisterEnemy<EnemyController>("EnemyController");
    RegisterEnemy<Enemy01>("Enemy01");
    RegisterEnemy<Enemy02>("Enemy02");
    RegisterEnemy<Enemy03>("Enemy03");
    RegisterEnemy<Enemy04>("Enemy04");
    RegisterEnemy<Enemy05>("Enemy05");
    RegisterEnemy<Enemy06>("Enemy06");
    RegisterEnemy<Enemy07>("Enemy07");
}

// The animator sits on the zombie's own object, the renderer on its child named "Sprite". Either
// reference may end up empty, so users test them first.
void EnemyController::AssignObject() {
    animator = GetComponent<engine::Animator>();
    engine::GameObject* sprite = Master::GetChildByName(gameObject(), "Sprite");
    spriteRenderer = sprite != nullptr ? sprite->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void EnemyController::Awake() { AssignObject(); }

void EnemyController::Start() {
    // A copy's children exist by now even when Awake ran while it was being built.
    if (!spriteRenderer || !animator) AssignObject();
    EnemyDataController* kinds = Master::EnemyData.get();
    // An ID outside the list is logged and leaves data at its defaults; the zombie still walks.
    if (kinds != nullptr && ID >= 0 && ID < static_cast<int>(kinds->listEnemyData.size())) {
        data = kinds->listEnemyData[static_cast<size_t>(ID)];
    } else {
        engine::Log::Error("EnemyController: no zombie kind " + std::to_string(ID));
    }
    status.CurrentHealth = 100;
    Walk();
    explosion = Master::GetChildByName(gameObject(), "Explosion");
    if (explosion) explosion->SetActive(false);
}

void EnemyController::Update() {
    if (!action.Walk) return;
    engine::Transform* t = transform();
    // A mirrored parent turns the whole line round; the walk is along the zombie's own -x either way.
    const float scale = t->parent() != nullptr ? std::fabs(t->parent()->lossyScale().x) : 1.0f;
    // A parent scaled to zero would make the step below divide by zero.
    if (scale == 0) return;
    engine::Vector3 p = t->localPosition();
    // Dividing by the parent's scale keeps the world speed constant: under a scale of 2, one
    // second moves 0.05 local units, which is 0.1 in the world.
    p.x -= kWalkSpeed * engine::Time::deltaTime() / scale;
    t->SetLocalPosition(p);
}

void EnemyController::LateUpdate() {
    SetSprite();
    OnLateUpdate();
}

std::string EnemyController::ActionName() const {
    if (action.Idle) return "Idle";
    if (action.Walk) return "Walk";
    if (action.Attack) return "Attack";
    if (action.Dead) return "Dead";
    return "";
}

std::string EnemyController::NextFramePath() {
    const int t = tindex;
    // An even counter is rounded up to the next odd number, so each odd frame shows for two calls:
    // 0 and 1 give 1, 2 and 3 give 3, 18 and 19 give 19.
    const int frame = t % 2 == 1 ? t : t + 1;
    tindex = t + 1;
    // The cycle wraps to 0 after frame 19, but a dead zombie stays at 19 and so holds its last
    // frame.
    if (tindex == 20) tindex = action.Dead ? 19 : 0;
    return std::string(kFramesRoot) + data.EnemyID + "/" + ActionName() + "/" + std::to_string(frame);
}

void EnemyController::SetSprite() {
    if (!isAutoSetSprite) return;
    // The path is taken before the renderer is tested, so the counter advances even without a
    // renderer.
    const std::string path = NextFramePath();
    if (spriteRenderer) {
        spriteRenderer->atlas.clear();
        spriteRenderer->spriteName = path;
    }
}

// Clearing everything first keeps at most one flag set, and the counter restarts so that the
// action begins at frame 1. An unknown name leaves no flag set. Nothing here protects the Dead
// flag; the callers must test it.
void EnemyController::SetActionStatus(const std::string& actionType) {
    action = Action{};
    tindex = 0;
    if (actionType == "Idle") action.Idle = true;
    else if (actionType == "Walk") action.Walk = true;
    else if (actionType == "Attack") action.Attack = true;
    else if (actionType == "Dead") action.Dead = true;
}

void EnemyController::PlayAnimation(const std::string& animationClipName,
                                    std::function<void()> onAnimationComplete) {
    if (!animator) {
        engine::Log::Error("EnemyController::PlayAnimation: no animator on " + gameObject()->name());
        return;
    }
    // When the state is already playing, it is not restarted and the callback is dropped.
    if (animator->GetCurrentAnimatorStateInfo(0).IsName(animationClipName)) return;
    animator->Play(animationClipName, 0, 0.0f);
    engine::Ref<EnemyController> self(this);
    // The short wait lets the animator enter the new state; reading at once could give the
    // progress of the previous one.
    Master::WaitAndDo(
        0.01f,
        [self, done = std::move(onAnimationComplete)]() mutable {
            if (self) self->StartCoroutine(self->DetectAnimationOnComplete(std::move(done)));
        },
        this, false);
}

// The callback is taken by value because the coroutine outlives the call that started it. A
// normalizedTime above 1 means that the state has played through once. If the animator disappears
// or is in a transition at that point, the callback is not run.
engine::Routine EnemyController::DetectAnimationOnComplete(std::function<void()> onComplete) {
    while (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1.0f) {
        co_await engine::NextFrame{};
    }
    if (onComplete && animator && !animator->IsInTransition(0)) {
        auto run = std::move(onComplete);
        onComplete = nullptr;
        run();
    }
}

void EnemyController::Idle() {
    if (action.Dead) return;
    if (animator) animator->SetSpeed(1.0f);
    SetActionStatus("Idle");
    PlayAnimation("Idle", nullptr);
}

// Refusing a repeated Walk keeps the frame counter from being reset in mid-stride.
void EnemyController::Walk() {
    if (action.Dead || status.IsAttacking || action.Walk) return;
    if (animator) animator->SetSpeed(0.8f);
    SetActionStatus("Walk");
    PlayAnimation("Walk", nullptr);
}

void EnemyController::Attack() {
    if (action.Dead || status.IsAttacking) return;
    // Blocks Walk and another Attack until the animation's callback clears it.
    status.IsAttacking = true;
    if (animator) animator->SetSpeed(1.0f);
    SetActionStatus("Attack");
    SetTimeToAttack();
    engine::Ref<EnemyController> self(this);
    PlayAnimation("Attack", [self] {
        if (!self) return;
        Seam<BattlePlayback>::Get().AddAttackIndex();
        self->status.IsAttacking = false;
        // If the zombie died in the meantime, Idle returns at once and leaves the Dead flag alone.
        self->Idle();
    });
}

void EnemyController::Dead() {
    // Death is final: this flag also stops Idle, Walk and Attack, and keeps repeated calls from
    // HealthController from replaying the fall.
    if (action.Dead) return;
    SetActionStatus("Dead");
    AudioTools::PlaySound("snd_zombieDead" + std::to_string(engine::Random::Range(1, 4)) + "_soundpkg", 1, 1);
    engine::Ref<EnemyController> self(this);
    PlayAnimation("Dead", [self] {
        if (!self || !self->spriteRenderer) return;
        engine::Ref<engine::SpriteRenderer> sprite = self->spriteRenderer;
        engine::Ref<engine::GameObject> body(self->gameObject());
        // Once the fall has played, the sprite fades from opaque to clear in one second and the
        // object is switched off, not destroyed. The link ties the tween to the object's life.
        engine::TweenManager::Instance()
            .To(1.0f, 0.0f, 1.0f,
                [sprite](float a) {
                    if (sprite) sprite->color.a = a;
                })
            ->SetLink([body] { return static_cast<bool>(body); })
            .OnComplete([body] {
                if (body) body->SetActive(false);
            });
    });
    if (ID != 6 && engine::Random::Range(1, 10) <= 3 && explosion) {
        explosion->SetActive(true);
        auto* burst = explosion->GetComponent<engine::SpriteRenderer>();
        if (burst != nullptr) {
            Master::PlayAnimation(burst, kExplosionFrames, 0, 11, 0.05f, false, [] {}, nullptr);
        }
    }
}

void EnemyController::SetTimeToAttack() {
    // A higher AttackSpeed shortens the wait: 20 gives 7 - 2 = 5, while 80 gives -1 and is
    // replaced by 0.2. Only results of zero or less are replaced.
    timeToAttack = maxTimeToAttack - 0.1f * data.AttackSpeed;
    if (timeToAttack <= 0) timeToAttack = minTimeToAttack;
}

// Health may drop below zero here; the fall is left to HealthController.
void EnemyController::GetHit(float damage, bool /*isCrit*/) { status.CurrentHealth -= damage; }

void EnemyController::HealthController() {
    if (!stopAllAction && status.CurrentHealth <= 0) Dead();
}
