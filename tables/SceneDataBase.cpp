/*
 * Finds the scene rows of one map by scanning the loaded table from start to end.
 */
#include "tables/SceneDataBase.h"

std::vector<SceneConfig*> SceneDataBase::GetSceneListByMap(int32_t mapid) const {
    std::vector<SceneConfig*> list;
    // Before a table is loaded the answer is an empty list, not an error.
    if (!m_Data) return list;
    const auto& rows = m_Data->Data();
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row whose map_id was never set compares as 0.
        if (rows[i].Map_id() == mapid) list.push_back(m_Data->RowAt(i));
    }
    return list;
}
