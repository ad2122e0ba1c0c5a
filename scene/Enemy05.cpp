/*
 * Keeps the weapon collider hidden from OnAwake on and replaces the base attack with one that has
 * its own conditions.
 */
#include "scene/Enemy05.h"

#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "world/Master.h"

void Enemy05::OnAwake() {
    weaponCollider = Master::GetChildByName(gameObject(), "WeaponCollier");
    if (!weaponCollider) return;
    // The starting place is kept only when the child exists; otherwise it stays at zero.
    firstPosWeaponCollider = weaponCollider->transform()->localPosition();
    weaponCollider->SetActive(false);
}

void Enemy05::Attack() {
    if (stopAllAction || !status.IsCanAttack) return;
    status.IsAttacking = true;
    if (animator) animator->SetSpeed(1.0f);
    SetActionStatus("Attack");
    SetTimeToAttack();
    // The reference lets both delayed callbacks notice that the zombie is gone.
    engine::Ref<Enemy05> self(this);
    PlayAnimation("Attack", [self] {
        if (self) self->Idle();
    });
    Master::WaitAndDo(
        0.3f,
        [self] {
            if (self && !self->status.IsCanAttack) self->status.IsAttacking = false;
        },
        this, false);
}
