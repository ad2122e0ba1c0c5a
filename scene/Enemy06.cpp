/*
 * Replaces the base attack and death with versions that play no animator state.
 */
#include "scene/Enemy06.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"

void Enemy06::OnStart() { timeToAttack = 0; }

void Enemy06::Attack() {
    if (stopAllAction && !status.IsCanAttack) return;
    if (animator) animator->SetSpeed(0.7f);
    SetActionStatus("Attack");
    SetTimeToAttack();
}

void Enemy06::Dead() {
    if (stopAllAction) return;
    // This makes further calls return at once and also stops HealthController from calling Dead.
    stopAllAction = true;
    SetActionStatus("Dead");
    if (auto* box = GetComponent<engine::BoxCollider2D>()) engine::Destroy(box);
}
