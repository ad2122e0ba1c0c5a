/*
 * Finds the mark among the children and hides it if present.
 */
#include "scene/Enemy03.h"

#include "world/Master.h"

void Enemy03::OnAwake() {
    canNotEffectSkill2 = Master::GetChildByName(gameObject(), "CanNotEffectSkill2");
    if (canNotEffectSkill2) canNotEffectSkill2->SetActive(false);
}
