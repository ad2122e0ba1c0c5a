/*
 * Loads the enemy kinds from XML, looks them up, scales them by level and writes them out again.
 * Awake publishes the instance through Master and calls LoadEnemyData, which hands the resource
 * text to Parse and copies the result into listEnemyData, the list behind lookups, upgrades and
 * percentages. Parse and ToXml spell the same element names, so a renamed or added field has to
 * change in both. Save writes the collection it is given and does not touch the loaded list.
 */
#include "world/EnemyDataController.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "world/Master.h"

namespace {

// An invariant decimal number; an empty element reads as 0, anything else unreadable throws.
float ReadNumber(const pugi::xml_node& enemy, const char* field) {
    // A missing element also gives an empty string here, so it reads as 0 too.
    std::string text = enemy.child(field).text().get();
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return 0.0f;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    const char* begin = text.c_str();
    // from_chars takes a minus sign but no leading plus, so "+5" has to be stepped past its sign.
    if (*begin == '+') ++begin;
    float value = 0;
    const auto [end, error] = std::from_chars(begin, text.c_str() + text.size(), value);
    // The number must use up the whole text: "12abc" stops after 12 and "1,5" after 1, and both
    // are refused.
    if (error != std::errc() || end != text.c_str() + text.size())
        throw std::runtime_error(std::string("bad number \"") + text + "\" in " + field);
    return value;
}

std::string FormatNumber(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so result.ptr marks the end. It picks the shortest
    // digits that read back as the same float.
    return std::string(buffer, result.ptr);
}

float StatOf(const EnemyDataController::EnemyData& kind, EnemyDataController::StatsType type) {
    switch (type) {
        case EnemyDataController::StatsType::Health:
            return kind.Health;
        case EnemyDataController::StatsType::Damage:
            return kind.Damage;
        case EnemyDataController::StatsType::MoveSpeed:
            return kind.MoveSpeed;
        case EnemyDataController::StatsType::AttackSpeed:
            return kind.AttackSpeed;
        default:
            return 0.0f;
    }
}

}  // namespace

void EnemyDataController::RegisterComponent() {
    engine::ComponentRegistry::Instance().Register<EnemyDataController>("EnemyDataController");
}

void EnemyDataController::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    if (!Master::EnemyData)
        Master::EnemyData = this;
    else
        engine::Destroy(gameObject());
    LoadEnemyData();
}

void EnemyDataController::LoadEnemyData() {
    // Cleared before anything can fail, so an early return leaves no stale kinds in the list;
    // enemyDataCollection keeps its former content in that case.
    listEnemyData.clear();
    auto text = engine::Resources::LoadText(kResourcePath);
    if (!text) return;
    auto collection = Parse(*text, kResourcePath);
    if (!collection) return;
    enemyDataCollection = std::move(*collection);
    // This is a copy, so a later edit to one of the two lists does not reach the other.
    listEnemyData = enemyDataCollection.ListEnemiesData;
}

std::optional<EnemyDataController::EnemyDataCollection> EnemyDataController::Parse(
    const std::string& xml, const std::string& source) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        engine::Log::Error("EnemyDataController: " + source + " is not XML (" + parsed.description() +
                           " at byte " + std::to_string(parsed.offset) + ")");
        return std::nullopt;
    }
    // The document element is the root tag itself; a declaration or comment ahead of it is passed
    // over.
    const pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "EnemyDataCollection") {
        engine::Log::Error("EnemyDataController: " + source + " has the root <" + root.name() +
                           ">, not <EnemyDataCollection>");
        return std::nullopt;
    }
    EnemyDataCollection collection;
    int index = 0;
    // Without an Enemies element the loop runs zero times, and the result is an empty collection
    // rather than nullopt.
    for (const pugi::xml_node enemy : root.child("Enemies").children("Enemy")) {
        EnemyData kind;
        try {
            kind.EnemyID = enemy.child("EnemyID").text().get();
            kind.EnemyName = enemy.child("EnemyName").text().get();
            kind.Health = ReadNumber(enemy, "Health");
            kind.Damage = ReadNumber(enemy, "Damage");
            kind.MoveSpeed = ReadNumber(enemy, "MoveSpeed");
            kind.AttackSpeed = ReadNumber(enemy, "AttackSpeed");
            kind.Range = ReadNumber(enemy, "Range");
            kind.Ability = enemy.child("Ability").text().get();
            kind.CoinDrop = enemy.child("CoinDrop").text().get();
        } catch (const std::exception& e) {
            // One unreadable number rejects the whole document. Skipping just that enemy would
            // shift the ones after it, and kinds are found by position. The logged index counts
            // from 0.
            engine::Log::Error("EnemyDataController: " + source + ", enemy " + std::to_string(index) + ": " +
                               e.what());
            return std::nullopt;
        }
        collection.ListEnemiesData.push_back(std::move(kind));
        ++index;
    }
    return collection;
}

std::string EnemyDataController::ToXml(const EnemyDataCollection& collection) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node enemies = doc.append_child("EnemyDataCollection").append_child("Enemies");
    for (const EnemyData& kind : collection.ListEnemiesData) {
        pugi::xml_node enemy = enemies.append_child("Enemy");
        enemy.append_child("EnemyID").text() = kind.EnemyID.c_str();
        enemy.append_child("EnemyName").text() = kind.EnemyName.c_str();
        // Numbers go out through FormatNumber so that ReadNumber gets the identical float back,
        // with a decimal point whatever the locale.
        enemy.append_child("Health").text() = FormatNumber(kind.Health).c_str();
        enemy.append_child("Damage").text() = FormatNumber(kind.Damage).c_str();
        enemy.append_child("MoveSpeed").text() = FormatNumber(kind.MoveSpeed).c_str();
        enemy.append_child("AttackSpeed").text() = FormatNumber(kind.AttackSpeed).c_str();
        enemy.append_child("Range").text() = FormatNumber(kind.Range).c_str();
        enemy.append_child("Ability").text() = kind.Ability.c_str();
        enemy.append_child("CoinDrop").text() = kind.CoinDrop.c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ");
    return out.str();
}

// A linear search with an exact, case-sensitive match. The pointer leads into listEnemyData, so it
// must not be kept across LoadEnemyData or any other change to the list.
const EnemyDataController::EnemyData* EnemyDataController::GetEnemyDataByID(const std::string& id) const {
    for (const EnemyData& kind : listEnemyData)
        if (kind.EnemyID == id) return &kind;
    return nullptr;
}

std::optional<EnemyDataController::EnemyData> EnemyDataController::UpgradeEnemy(const std::string& enemyID,
                                                                                int times) const {
    const EnemyData* kind = GetEnemyDataByID(enemyID);
    if (kind == nullptr) return std::nullopt;
    EnemyData raised;
    raised.EnemyID = kind->EnemyID;
    raised.EnemyName = kind->EnemyName;
    raised.Range = kind->Range;
    raised.CoinDrop = kind->CoinDrop;
    // Each stat rises from the loaded row, which stays unchanged, so calls do not compound: asking
    // twice for 3 levels gives the same result both times.
    raised.Health = Master::IncreaseValues(kind->Health, times, IncreaseStatsPerLevel::health);
    raised.Damage = Master::IncreaseValues(kind->Damage, times, IncreaseStatsPerLevel::damage);
    raised.MoveSpeed = Master::IncreaseValues(kind->MoveSpeed, times, IncreaseStatsPerLevel::moveSpeed);
    raised.AttackSpeed = Master::IncreaseValues(kind->AttackSpeed, times, IncreaseStatsPerLevel::attackSpeed);
    return raised;
}

void EnemyDataController::UnlockEnemy(const std::string& /*enemyID*/) {}

bool EnemyDataController::CheckAndUnlockEnemy(const std::string& /*enemyID*/) {
    return false;
}

// The value as a percentage of the strongest kind's stat: 50 against a largest Health of 200 gives
// 25.
float EnemyDataController::CalcPercentStatsValue(StatsType statsType, float value) const {
    return value / GetBiggestValueStats(statsType) * 100.0f;
}

float EnemyDataController::GetBiggestValueStats(StatsType statsType) const {
    if (listEnemyData.empty()) return 0.0f;
    // Starting from the first kind instead of 0 keeps the answer right for negative stats: -3 and
    // -1 give -1.
    float biggest = StatOf(listEnemyData.front(), statsType);
    for (const EnemyData& kind : listEnemyData) biggest = std::max(biggest, StatOf(kind, statsType));
    return biggest;
}

bool EnemyDataController::Save(const EnemyDataCollection& collection) const {
    const std::filesystem::path file = engine::DataFolder::Path() / "Resources/Data/Characters/EnemyData.xml";
    std::error_code ec;
    // With an error code the call does not throw on a filesystem error. The code is not examined;
    // the outcome of the write below decides what is returned.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!engine::AtomicFile::Write(file, ToXml(collection))) return false;
    engine::Log::Info("Saved XML to " + file.string());
    return true;
}
