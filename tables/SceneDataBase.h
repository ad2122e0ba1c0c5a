#pragma once

#include <cstdint>
#include <vector>

#include "tables/ConfigDataBase.h"
#include "tables/SceneConfigTable.h"

class SceneDataBase : public ConfigDataBase<SceneConfigTable> {
public:
    // Every point of the map, in table order; the rows stay the table's.
    std::vector<SceneConfig*> GetSceneListByMap(int32_t mapid) const;
};
