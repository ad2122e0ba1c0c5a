/*
 * Builds the small, fixed world in which each world test runs. Item, scene, name and language rows
 * are made in memory and pushed through serialisation into the DataManager registry. SetUp gives
 * the test its own data folder, log, random source and views, and then resets the singletons;
 * TearDown detaches them again before the fixture's members are destroyed. The singletons and the
 * registry outlive a single test, so the reset order in both methods matters.
 */
#include "tests/world/WorldFixture.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>

#include "core/Seam.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "tables/DataManager.h"
#include "tables/ItemConfigTable.h"
#include "tables/Language.h"
#include "tables/LanguageConfigTable.h"
#include "tables/NameConfigTable.h"
#include "tables/SceneConfigTable.h"
#include "tables/ThriftSerialize.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/MapDataManager.h"
#include "world/TaskData.h"
#include "world/Trap.h"
#include "world/TrapManager.h"

namespace {

template <class Table>
void Install(ETXT_NAME name, Table& table) {
    // The rows reach the registry as bytes through its own ParseData, so the test data takes the
    // parsing path and the caller's table can be a local.
    auto bytes = Communication::ThriftSerialize::Serialize(&table);
    DataManager::Instance().GetDataBase(name)->ParseData(&*bytes);
}

void AddItem(ItemConfigTable& t, int id, int type, int sub, std::vector<int32_t> att) {
    auto row = std::make_unique<ItemConfig>();
    row->SetId(id);
    row->SetType(type);
    row->SetSub_type(sub);
    row->SetAtt_value(std::move(att));
    // Type 2 gives "gun20" for id 20; every other type gets the "helmet" prefix, even type 5. The
    // three names differ by language but share the id, so a test can tell both which row and which
    // language was read.
    row->SetIcon((type == 2 ? "gun" : "helmet") + std::to_string(id));
    row->SetName("物品" + std::to_string(id));
    row->SetName_hk("物" + std::to_string(id));
    row->SetName_en("Item" + std::to_string(id));
    t.MutableData().push_back(std::move(*row));
}

// Points that leave out danger and maxWeapon get 0 for both.
void AddPoint(SceneConfigTable& t, int id, int map, int type, int danger = 0, int maxWeapon = 0) {
    auto row = std::make_unique<SceneConfig>();
    row->SetId(id);
    row->SetMap_id(map);
    row->SetType(type);
    row->SetDanger(danger);
    row->SetMax_weapon(maxWeapon);
    row->SetName("点" + std::to_string(id));
    row->SetName_hk("點" + std::to_string(id));
    row->SetName_en("Point" + std::to_string(id));
    t.MutableData().push_back(std::move(*row));
}

// The node list of the tests: 11 nodes, so one open map is 10 %.
const char* kNodes = R"([
  {"Name": "1", "openList": [2, 3]},
  {"Name": "2", "openList": [1]},
  {"Name": "3", "openList": [4, 0, -1]},
  {"Name": "4", "openList": []},
  {"Name": "5", "openList": []},
  {"Name": "6", "openList": [3]},
  {"Name": "7", "openList": []},
  {"Name": "8", "openList": [9]},
  {"Name": "9", "openList": []},
  {"Name": "31", "openList": []},
  {"Name": "32", "openList": []}
])";

}  // namespace

std::string TestText(int id) {
    // InstallTestTables fills the English column with this same function, so expected texts and
    // table rows cannot drift apart. Id 7 gives "T7".
    return "T" + std::to_string(id);
}

void RemoveItemRow(int id) {
    auto& rows = DataManager::Instance().GetItemTable()->MutableData();
    // This edits the registry's live rows, so the change is seen by every later lookup and not
    // just by the calling test's own objects. An id without a row leaves the table as it is.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [id](const auto& r) { return r.Id() == id; }),
               rows.end());
}

void RestoreTestTables() {
    // Forcing is needed because an unforced call returns at once after the first installation.
    InstallTestTables(true);
}

void InstallTestTables(bool force) {
    // The flag lasts for the whole process, not for one test, so it says nothing about whether the
    // registry still holds the rows. SetUp therefore forces the installation.
    static bool done = false;
    if (done && !force) return;
    done = true;

    ItemConfigTable items;
    AddItem(items, 1, 1, 0, {0, 0, 0, 0, 3, 0, 4, 0, 2});
    AddItem(items, 2, 1, 0, {0, 0, 0, 0, 0, 0, 2, 0, 0});
    AddItem(items, 3, 1, 0, {0, 0, 0, 0, -5, 0, 1, 0, 0});
    AddItem(items, 4, 1, 0, {0, 0, 0, 3, 0, 0, 4, 0, 2});
    for (int id = 5; id <= 13; ++id) AddItem(items, id, 1, 0, {0, 0, 0, 0, 0, 0, 1, 0, 0});
    AddItem(items, 20, 2, 1, {0, 10, 0, 0, 0, 0, 0, 0, 0});
    AddItem(items, 21, 2, 2, {0, 12, 0, 0, 0, 0, 0, 0, 0});
    AddItem(items, 22, 2, 3, {0, 0, 0, 15, 0, 0, 0, 0, 0});
    AddItem(items, 23, 2, 4, {0, 5, 12, 0, 0, 0, 0, 0, 0});
    AddItem(items, 24, 2, 4, {0, 0, 8, 0, -5, 0, 0, 0, 0});
    AddItem(items, 25, 2, 3, {0, 0, 0, 20, 0, 0, 0, 0, 0});
    for (int id = 30; id <= 36; ++id) AddItem(items, id, 2, 1, {0, 6, 0, 0, 0, 0, 0, 0, 0});
    AddItem(items, 37, 2, 3, {0, 0, 0, 25, 0, 0, 0, 0, 0});
    AddItem(items, 38, 2, 3, {0, 0, 0, 25, 0, 0, 0, 0, 0});
    AddItem(items, 40, 1, 0, {0, 0, 0, 0, 0, 0, 6, 0, 3});
    AddItem(items, 60, 2, 4, {0, 0, 10, 0, 0, 0, 0, 0, 0});
    AddItem(items, 61, 2, 2, {0, 8, 0, 0, 0, 0, 0, 0, 0});
    // The last rows are the odd cases. Items 96 and 98 have two attribute values where the others
    // have nine, 97 has a sub type no other row uses, and 99 is the only row of type 5.
    AddItem(items, 96, 1, 0, {0, 2});
    AddItem(items, 97, 2, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    AddItem(items, 98, 2, 1, {0, 7});
    AddItem(items, 99, 5, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    Install(ETXT_NAME::ItemConfig, items);

    SceneConfigTable points;
    // The arguments are id, map, type, danger and maxWeapon, so point 104 lies on map 1 with type
    // 2, danger 1 and at most 2 weapons. Maps 5 and 7 are in the node list but get no points. Ids
    // such as 73, 55 and 92 do not start with their map number, so the map must come from the row
    // and not from the id.
    AddPoint(points, 101, 1, 0);
    AddPoint(points, 102, 1, 1);
    AddPoint(points, 103, 1, 2);
    AddPoint(points, 104, 1, 2, 1, 2);
    AddPoint(points, 201, 2, 0);
    AddPoint(points, 202, 2, 1);
    AddPoint(points, 301, 3, 0);
    AddPoint(points, 73, 3, 1);
    AddPoint(points, 55, 3, 1);
    AddPoint(points, 40, 4, 2, 2);
    AddPoint(points, 601, 6, 0);
    AddPoint(points, 602, 6, 1);
    AddPoint(points, 603, 6, 0);
    AddPoint(points, 801, 8, 0);
    AddPoint(points, 802, 8, -1);
    AddPoint(points, 901, 9, 0);
    AddPoint(points, 92, 31, 2);
    AddPoint(points, 311, 31, 1);
    AddPoint(points, 93, 32, 2, 1);
    Install(ETXT_NAME::SceneConfig, points);

    NameConfigTable names;
    for (int id = 1; id <= 99; ++id) {
        auto row = std::make_unique<NameConfig>();
        row->SetId(id);
        row->SetName1_en("First" + std::to_string(id));
        row->SetName2_en("Second" + std::to_string(id));
        row->SetName1_zh("一" + std::to_string(id));
        row->SetName2_zh("二" + std::to_string(id));
        row->SetName1_hk("壹" + std::to_string(id));
        row->SetName2_hk("贰" + std::to_string(id));
        names.MutableData().push_back(std::move(*row));
    }
    Install(ETXT_NAME::NameConfig, names);

    LanguageConfigTable texts;
    // Ids run from 1 to 320 without gaps; a test that needs a higher text id must raise this
    // bound.
    for (int id = 1; id <= 320; ++id) {
        auto row = std::make_unique<LanguageConfig>();
        row->SetId(id);
        row->SetCn("文" + std::to_string(id));
        row->SetCn_hk("文hk" + std::to_string(id));
        row->SetEn(TestText(id));
        texts.MutableData().push_back(std::move(*row));
    }
    Install(ETXT_NAME::LanguageConfig, texts);
}

void WorldTest::SetUp() {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, and the counter separates
    // tests within one process. The removal below clears anything left by an earlier process that
    // had the same id.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("shelter_world_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::DataFolder::SetOverride(dataDir_);
    engine::Settings::Reload();

    log_ = std::make_unique<engine::LogCapture>();
    // Tests that boot the engine drop the process instances the tables live in: install them each time.
    InstallTestTables(true);
    Language::Type = 3;
    random_ = std::make_unique<engine::ScriptedRandom>();
    // One recorder serves both seams, so calls to either end up in a single list in the order they
    // happened. The seams hold plain pointers to fixture members, which is why TearDown must clear
    // them.
    Seam<WorldScreens>::Set(&views_);
    Seam<ShelterViews>::Set(&views_);
    Seam<RoomPowerTable>::Set(&power_);
    nodes_ = std::make_unique<MapManager>();
    // A failure here leaves SetUp early. GoogleTest then skips the test body but still runs
    // TearDown, so TearDown has to cope with a half-prepared fixture.
    ASSERT_TRUE(nodes_->LoadNodes(kNodes));

    GameData& run = GameData::Instance();
    run.Clear();
    run.PlayerName = "Leader";
    run.LaderIndex = 1;
    run.LoadIndex = 1;
    run.FileName = "GameData1.byte";
    run.day = 1;
    run.happy = run.metal = run.food = 0;
    run.powerMax = run.poweruse = run.noFoodDayNum = 0;
    run.PowerMTake = {0, 0, 0};
    run.HospitalTake = 0;
    run.HouseFloor = 1;
    run.TaskBackHeroIDList.clear();
    MapDataManager::Instance().ClearData();
    MapDataManager::Instance().SafeHouseID = 0;
    GameEventManager::Instance().InitGame();
    // This comes last so that view calls and random draws made by the resets above are not counted
    // as the test's own.
    views_.calls.clear();
    random_->ClearRequests();
}

void WorldTest::TearDown() {
    // The seams go first, so clearing the singletons below can no longer reach views_ through
    // them. The log is released after those clears and can still capture what they write.
    Seam<WorldScreens>::Set(nullptr);
    Seam<ShelterViews>::Set(nullptr);
    Seam<RoomPowerTable>::Set(nullptr);
    GameData::Instance().Clear();
    MapDataManager::Instance().ClearData();
    nodes_.reset();
    random_.reset();
    engine::Random::SetSource(nullptr);
    log_.reset();
    engine::DataFolder::SetOverride({});
    std::error_code ec;
    // The error_code overload keeps a failed deletion from throwing out of TearDown.
    std::filesystem::remove_all(dataDir_, ec);
}

std::vector<std::string> WorldTest::Draws() {
    std::vector<std::string> out;
    for (const auto& r : random_->requests()) {
        // Other kinds of draw are left out of the result, yet the clear below drops them too. An
        // integer draw with bounds 0 and 5 reads "0,5", and a second call straight after returns
        // an empty list.
        if (r.kind != engine::ScriptedRandom::Kind::Int) continue;
        out.push_back(std::to_string(static_cast<int>(r.min)) + "," +
                      std::to_string(static_cast<int>(r.max)));
    }
    random_->ClearRequests();
    return out;
}

void WorldTest::UseSeededRandom(uint32_t seed) {
    // From here on random_ is null, so Script and Draws, which dereference it, must not be called
    // again in the same test.
    random_.reset();
    engine::Random::SetSource(nullptr);
    engine::Random::Seed(seed);
}

void WorldTest::SetLanguage(int type) {
    Language::Type = type;
}

std::string WorldTest::SavePath() const {
    return GameData::Instance().GetSavePath();
}
