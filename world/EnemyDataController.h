#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

// Reads the zombie kinds from the text resource "Data/Characters/EnemyData" (XML) when it is made and
// hands itself to Master; the first one made wins.
class EnemyDataController : public engine::MonoBehaviour {
public:
    // One zombie kind. EnemyID names its sprite folder.
    struct EnemyData {
        std::string EnemyID;
        std::string EnemyName;
        float Health = 0;
        float Damage = 0;
        float MoveSpeed = 0;
        float AttackSpeed = 0;
        float Range = 0;
        std::string Ability;
        std::string CoinDrop;
    };

    // The document: <EnemyDataCollection><Enemies><Enemy>...</Enemy>...</Enemies></EnemyDataCollection>.
    struct EnemyDataCollection {
        std::vector<EnemyData> ListEnemiesData;
    };

    // Per-level rises in per cent.
    struct IncreaseStatsPerLevel {
        static constexpr float damage = 1.5f;
        static constexpr float health = 5.0f;
        static constexpr float moveSpeed = 0.1f;
        static constexpr float attackSpeed = 0.1f;
    };

    enum class StatsType { Health = 0, Damage = 1, MoveSpeed = 2, AttackSpeed = 3, Range = 4 };

    static constexpr const char* kResourcePath = "Data/Characters/EnemyData";

    EnemyDataCollection enemyDataCollection;
    EnemyData enemyData;
    // The kinds in document order; a zombie's ID indexes it.
    std::vector<EnemyData> listEnemyData;
    float increasePercentPerLevel = 4.0f;

    static void RegisterComponent();

    void Awake() override;

    // Empties the list and reads the kinds again from the resource; a missing or malformed document is
    // logged and leaves the list empty.
    void LoadEnemyData();
    // The document's kinds from XML text; nullopt (logged, naming `source`) when it is malformed.
    static std::optional<EnemyDataCollection> Parse(const std::string& xml, const std::string& source);
    static std::string ToXml(const EnemyDataCollection& collection);

    // The first kind with that EnemyID, or nullptr.
    const EnemyData* GetEnemyDataByID(const std::string& id) const;
    // The kind raised `times` levels; nullopt for an unknown id.
    std::optional<EnemyData> UpgradeEnemy(const std::string& enemyID, int times) const;
    void UnlockEnemy(const std::string& enemyID);
    bool CheckAndUnlockEnemy(const std::string& enemyID);
    float CalcPercentStatsValue(StatsType statsType, float value) const;
    // The largest value of the stat over the kinds; 0 for Range and when there are no kinds.
    float GetBiggestValueStats(StatsType statsType) const;
    // Writes the collection to "Resources/Data/Characters/EnemyData.xml" in the data folder.
    bool Save(const EnemyDataCollection& collection) const;
};
