/*
 * Settles an attack on the shelter in one pass. Go gathers the living defenders, gives each
 * experience and damage, and lets the danger band decide on further deaths, a lost room and
 * victory. The toll builds up in the Outcome, and a summary goes to GameEventManager at the end.
 * Danger is read once before the damage, so deaths in the battle cannot shift the band.
 */
#include "world/SafeHouseBattle.h"

#include <memory>

#include "core/Seam.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/ShelterViews.h"
#include "world/WorldServices.h"
#include "world/WorldTypes.h"

namespace {

using Heroes = std::vector<std::shared_ptr<HeroData>>;

// Callers pass only heroes with at least 1 HP; one already dead would be counted twice.
void Kill(const std::shared_ptr<HeroData>& h, SafeHouseBattle::Outcome& out) {
    h->DecHP(SafeHouseBattle::kKill);
    out.killed.push_back(h->ID);
    out.dead += 1;
}

// The idle survivors still alive, armed ones first.
Heroes LivingIdle() {
    Heroes idle;
    for (const auto& h : GameData::Instance().GetNullTaskHeroList()) {
        if (h->HP >= 1) idle.push_back(h);
    }
    return idle;
}

// The first room of types 1 to 6 becomes an empty slot.
int DemolishFirstRoom() {
    for (const auto& room : GameData::Instance().HouseDataList) {
        if (room->HouseType < EHouseType_make || room->HouseType > EHouseType_Hospital) continue;
        // Copied before Demolish, so the notification and the result do not depend on what that
        // call does to the room.
        const int id = room->ID;
        room->Demolish();
        Seam<ShelterViews>::Get().HouseXiaohuiConfimBack(id);
        return id;
    }
    // Zero tells Go that no room was lost.
    return 0;
}

}  // namespace

SafeHouseBattle::Outcome SafeHouseBattle::Go() {
    GameData& run = GameData::Instance();
    Outcome out;
    Heroes defenders;
    if (auto defence = run.GetDefenceHouseData()) {
        for (int id : defence->HeroIDList) {
            auto h = run.GetHeroDataByID(id);
            if (h && h->HP >= 1) defenders.push_back(h);
        }
    }
    const int n = static_cast<int>(defenders.size());
    const int a = run.GetSafeHouseDangerPct();
    out.danger = a;
    for (const auto& h : defenders) out.battle.heroIds.push_back(h->ID);

    for (const auto& h : defenders) {
        h->AddExp();
        // Integer halving: danger 35 costs each defender 17 HP.
        h->DecHP(a / 2);
        if (h->HP < 1) {
            out.killed.push_back(h->ID);
            out.dead += 1;
        }
    }
    auto alive = [&] {
        Heroes left;
        for (const auto& h : defenders) {
            if (h->HP >= 1) left.push_back(h);
        }
        return left;
    };

    if (a >= 46) {
        out.battle.difficulty = 0.5f;
        for (const auto& h : alive()) Kill(h, out);
        out.dead = n;
        out.destroyedHouseId = DemolishFirstRoom();
        if (n <= 9) {
            for (const auto& h : LivingIdle()) {
                // Idle survivors fill the toll up to 11: with four defenders, at most seven idle
                // ones die.
                if (out.dead >= 11) break;
                Kill(h, out);
            }
        }
    } else if (a >= 31) {
        out.battle.difficulty = 0.5f;
        for (const auto& h : alive()) {
            // The toll is tested before each kill, so these kills can raise it to 8 but not
            // beyond.
            if (out.dead > 7) break;
            Kill(h, out);
        }
        if (out.dead <= 6) {
            bool one = false;
            for (const auto& h : LivingIdle()) {
                // The flag makes at least one idle survivor die if there is any: a toll of 6
                // becomes 7, while a toll of 3 stops at 6.
                if (one && out.dead >= 6) break;
                Kill(h, out);
                one = true;
            }
        }
    } else if (a >= 21) {
        out.battle.difficulty = 1.0f;
        for (const auto& h : alive()) {
            if (out.dead > 2) break;
            Kill(h, out);
        }
    } else {
        out.battle.won = true;
        // A won battle can still cost a defender: from danger 11 to 20, a roll below the danger
        // kills the first one left alive.
        if (a > 10 && WorldServices::Range(0, 100) < a) {
            auto left = alive();
            if (!left.empty()) Kill(left.front(), out);
        }
        out.battle.difficulty = a == 0 ? 3.0f : a <= 4 ? 2.0f : 1.0f;
    }

    GameEventManager& ev = GameEventManager::Instance();
    ev.SafeHouseBattleDieHero = out.dead;
    ev.bSafeHouseAttackedSuccess = out.battle.won;
    ev.SafeHouseBattleDestroyHouse = out.destroyedHouseId != 0 ? 1 : 0;
    out.battle.mapid = 1;
    return out;
}
