#pragma once

#include <string>
#include <vector>

#include "scene/Unit.h"

// An actor built like a monster that carries two shop item lists; never turned.
class Npc : public Unit {
public:
    Npc(int _UID, int iMonstetid);

    void LoadInstanceResrouces(ResourceLoadFinish callback, std::shared_ptr<void> param) override;
    void Instance() override;
    void CreateShopItem() {}

    int m_iHeroGroupID = 0;
    int m_iHeroGroupPos = 0;
    std::string m_mondelstr = "mk001_modelpkg";
    std::vector<int> ItemLeft;
    std::vector<int> ItemRight;
};
