#pragma once

#include <string>

#include "scene/Unit.h"

// An actor built from the common base model and a monster model; turned left or right at random.
class Monster : public Unit {
public:
    Monster(int _UID, int iMonstetid);

    void LoadInstanceResrouces(ResourceLoadFinish callback, std::shared_ptr<void> param) override;
    void Instance() override;

    int m_iHeroGroupID = 0;
    int m_iHeroGroupPos = 0;
    std::string m_mondelstr = "mk001_modelpkg";
};
