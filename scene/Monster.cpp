/*
 * Loads the common base and one monster model, then builds the actor from both and turns it to a
 * random side.
 */
#include "scene/Monster.h"

#include "world/BattleFuncion.h"

Monster::Monster(int _UID, int iMonstetid) : Unit(_UID, EUnitType::Monster) { m_iResID = iMonstetid; }

void Monster::LoadInstanceResrouces(ResourceLoadFinish callback, std::shared_ptr<void> param) {
    m_szInstanceResList = {UNIT_COMMON_BASE, m_mondelstr};
    Unit::LoadInstanceResrouces(std::move(callback), std::move(param));
}

void Monster::Instance() {
    // SetLeft and SetRight need the root node, which exists only after a successful build.
    if (!BuildFromCommonBase(m_mondelstr)) return;
    if (BattleFuncion::GetRandom(0, 100) < 50) {
        SetLeft();
    } else {
        SetRight();
    }
}
