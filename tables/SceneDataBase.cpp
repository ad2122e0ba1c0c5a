#include "tables/SceneDataBase.h"

std::vector<SceneConfig*> SceneDataBase::GetSceneListByMap(int32_t mapid) const {
    std::vector<SceneConfig*> list;
    if (!m_Data) return list;
    for (const auto& row : m_Data->Data()) {
        if (row->Map_id() == mapid) list.push_back(row.get());
    }
    return list;
}
