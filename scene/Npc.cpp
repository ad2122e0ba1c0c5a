/*
 * Loads the same two resources as a monster and builds the actor from them, leaving its facing as
 * built.
 */
#include "scene/Npc.h"

Npc::Npc(int _UID, int iMonstetid) : Unit(_UID, EUnitType::Npc) { m_iResID = iMonstetid; }

void Npc::LoadInstanceResrouces(ResourceLoadFinish callback, std::shared_ptr<void> param) {
    // The list is filled before the base call, which requests what it holds and counts arrivals
    // against its size.
    m_szInstanceResList = {UNIT_COMMON_BASE, m_mondelstr};
    Unit::LoadInstanceResrouces(std::move(callback), std::move(param));
}

void Npc::Instance() { BuildFromCommonBase(m_mondelstr); }
