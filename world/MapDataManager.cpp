/*
 * Tracks which maps are open, the points on them and which point is the shelter. Opening a map
 * creates its points, and the lookups then search that one shared list. The share of open maps
 * feeds the danger of each point. A save is read into a separate Saved and takes effect only
 * through Apply. The shelter point is cached on first use, so ClearData and Apply drop the cache
 * when they replace the points.
 */
#include "world/MapDataManager.h"

#include <algorithm>
#include <array>

#include "core/Seam.h"
#include "world/GameData.h"
#include "world/MapManager.h"
#include "world/SaveReader.h"
#include "world/SaveWriter.h"
#include "world/WorldScreens.h"
#include "world/WorldServices.h"

// Opens one of four start maps and its neighbours, then picks the shelter among the start map's
// points. Only the list of open maps is emptied here; ClearData also empties the points and the
// cached shelter.
void MapDataManager::InitNewGame() {
    MapOpenIDList.clear();
    static constexpr std::array<int, 4> kStartMaps = {1, 2, 8, 6};
    int m = kStartMaps[static_cast<size_t>(WorldServices::Range(0, 4))];
    OpenMap(m);
    OpenMapNeighbour(m);
    // The list is new but its pointers are shared, so the flags set below reach the stored points.
    auto pts = GetSceneDataListByMapId(m);
    if (pts.empty()) {
        WorldServices::LogError("InitNewGame start map has no points mapid=" + std::to_string(m));
        return;
    }
    int count = static_cast<int>(pts.size());
    int i = WorldServices::Range(0, count);
    // On maps 6 and 8 a roll of the last point is turned into point 0. With 5 points, a roll of 4
    // becomes 0, which gives point 0 two chances in five.
    if ((m == 6 || m == 8) && i == count - 1) i = 0;
    pts[static_cast<size_t>(i)]->BSafeHouse = true;
    pts[static_cast<size_t>(i)]->BSee = true;
    SafeHouseID = pts[static_cast<size_t>(i)]->ID;
    int seen = 0;
    // Reveals the first two other points in list order: with the shelter at 1, these are 0 and 2.
    // A smaller map reveals fewer.
    for (int j = 0; j < count && seen < 2; ++j) {
        if (j == i) continue;
        pts[static_cast<size_t>(j)]->BSee = true;
        ++seen;
    }
}

void MapDataManager::OpenMap(int id) {
    // Opening a map twice would create its points twice, and GetSceneData answers null for a
    // duplicated id.
    if (bMapOpen(id)) return;
    MapOpenIDList.push_back(id);
    for (int rowId : WorldServices::GetSceneIdsByMap(id)) {
        auto s = std::make_shared<MapSceneData>(rowId);
        s->InitData();
        MapSceneDataList.push_back(s);
    }
}

// Opens direct neighbours only, not the neighbours of those, and skips entries of 0 or less.
void MapDataManager::OpenMapNeighbour(int mapid) {
    MapManager* mm = MapManager::Instance;
    if (mm == nullptr) {
        WorldServices::LogError("OpenMapNeighbour no map node list");
        return;
    }
    MapItemParam* node = mm->GetMapItem(mapid);
    if (node == nullptr) return;
    const std::vector<int> open = node->openList;
    for (int e : open) {
        if (e > 0) OpenMap(e);
    }
}

bool MapDataManager::bMapOpen(int id) const {
    return std::find(MapOpenIDList.begin(), MapOpenIDList.end(), id) != MapOpenIDList.end();
}

std::vector<std::shared_ptr<MapSceneData>> MapDataManager::GetSceneDataListByMapId(int mapid) const {
    std::vector<std::shared_ptr<MapSceneData>> out;
    for (const auto& s : MapSceneDataList) {
        if (s->MapID == mapid) out.push_back(s);
    }
    return out;
}

// Walks the whole list instead of stopping at the first match, so that a duplicate is noticed. A
// missing id and a duplicated one both log and return null.
std::shared_ptr<MapSceneData> MapDataManager::GetSceneData(int sceneid) const {
    std::shared_ptr<MapSceneData> found;
    int n = 0;
    for (const auto& s : MapSceneDataList) {
        if (s->ID == sceneid) {
            found = s;
            ++n;
        }
    }
    if (n == 0) {
        WorldServices::LogError("GetSceneData  notFind id=" + std::to_string(sceneid));
        return nullptr;
    }
    if (n > 1) {
        WorldServices::LogError("GetSceneData   Find  num >1  id=" + std::to_string(sceneid));
        return nullptr;
    }
    return found;
}

// A failed lookup is not kept, so the next call searches again.
std::shared_ptr<MapSceneData> MapDataManager::GetSafeHouseData() {
    if (!safeHouseData) safeHouseData = GetSceneData(SafeHouseID);
    return safeHouseData;
}

// Besides returning the percentage, this unlocks a leader and shows a notice the first time all
// maps count as open, so any caller, including GetSceneDangerValue, can trigger that.
int MapDataManager::GetOpenPct() {
    MapManager* mm = MapManager::Instance;
    if (mm == nullptr || mm->mapItemList.size() < 2) {
        WorldServices::LogError("GetOpenPct needs at least two map nodes");
        return 0;
    }
    // One node is left out of the total, and the check above keeps the divisor at 1 or more. With
    // 21 nodes, 3 open maps give 15, and 21 give 105, which the return cuts to 100.
    float x = static_cast<float>(MapOpenIDList.size()) * 100.0f /
              static_cast<float>(static_cast<int>(mm->mapItemList.size()) - 1);
    int v = static_cast<int>(x);
    if (v >= 100 && WorldServices::GetInt("lader_4") == 0) {
        // The stored flag keeps the notice from appearing again.
        WorldServices::SetInt("lader_4", 1);
        Seam<WorldScreens>::Get().PopWordUIPop(
            WorldServices::GetLanguage(WorldServices::kTextNewLeader), PopColor::Green);
    }
    return std::min(v, 100);
}

int MapDataManager::GetSceneDangerValue(int sceneid) {
    auto s = GetSceneData(sceneid);
    if (!s) return 0;
    int v = s->DangerValue;
    int o = GetOpenPct();
    int day = GameData::Instance().day;
    // Danger grows up to ninefold as maps open. A DangerValue of 100 at 50 percent gives 5 * 100 -
    // 10 = 490, which is 465 up to day 10, 480 up to day 17 and 490 after that.
    float a = (static_cast<float>(o) * 0.01f * 8.0f + 1.0f) * static_cast<float>(v) - 10.0f;
    if (day <= 10) {
        a -= 25.0f;
    } else if (day <= 17) {
        a -= 10.0f;
    }
    // Above 800 only half of the excess counts: 900 becomes 850, and anything from 1000 up ends at
    // 900.
    if (a > 800.0f) a = (a - 800.0f) * 0.5f + 800.0f;
    a = std::min(a, 900.0f);
    return static_cast<int>(a);
}

void MapDataManager::ClearData() {
    safeHouseData.reset();
    MapSceneDataList.clear();
    MapOpenIDList.clear();
}

void MapDataManager::Save(SaveWriter& w) const {
    w.Write(SafeHouseID);
    w.Write(static_cast<int>(MapOpenIDList.size()));
    for (int id : MapOpenIDList) w.Write(id);
    w.Write(static_cast<int>(MapSceneDataList.size()));
    for (const auto& s : MapSceneDataList) s->Save(w);
}

// Fills only `out`, so an exception midway leaves the running game's maps as they were. Values are
// read in the order Save writes them.
void MapDataManager::Load(SaveReader& r, Saved& out) {
    out.SafeHouseID = r.Read();
    // Refuses an unknown shelter id before reading the lists. This checks the configuration, not
    // whether the point is among the saved ones.
    if (WorldServices::GetSceneConfig(out.SafeHouseID) == nullptr) {
        throw SaveFormatError("shelter point " + std::to_string(out.SafeHouseID) + " has no map-point row");
    }
    int o = r.ReadCount(1, "open map");
    out.MapOpenIDList.clear();
    for (int i = 0; i < o; ++i) out.MapOpenIDList.push_back(r.Read());
    int p = r.ReadCount(7, "map point");
    out.MapSceneDataList.clear();
    for (int i = 0; i < p; ++i) {
        auto s = std::make_shared<MapSceneData>();
        s->Load(r);
        out.MapSceneDataList.push_back(s);
    }
}

// Moves the lists out of `saved`, so the caller should not use them afterwards.
void MapDataManager::Apply(Saved&& saved) {
    // Without this, GetSafeHouseData would keep returning the shelter of the previous run.
    safeHouseData.reset();
    SafeHouseID = saved.SafeHouseID;
    MapOpenIDList = std::move(saved.MapOpenIDList);
    MapSceneDataList = std::move(saved.MapSceneDataList);
}
