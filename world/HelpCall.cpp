/*
 * Settles a call for help in two stages. Resolve fixes the outcome from the summed attack before
 * the playback, and PlaybackEnded then turns that outcome into lost HP and new survivors. The
 * BattleOrder carries the result between them, so both calls need the same number of strangers.
 */
#include "world/HelpCall.h"

#include "core/Seam.h"
#include "world/GameData.h"
#include "world/ShelterViews.h"
#include "world/WorldTypes.h"

int HelpCall::Threshold(int herpPeopleNum) {
    return herpPeopleNum == 3 ? 400 : 100 * herpPeopleNum;
}

BattleOrder HelpCall::Resolve(const std::vector<int>& relief, int herpPeopleNum, int mapid) {
    const GameData& run = GameData::Instance();
    int sum = 0;
    for (int id : relief) {
        if (auto h = run.GetHeroDataByID(id)) sum += h->GetAttackValue();
    }
    const int threshold = Threshold(herpPeopleNum);
    BattleOrder order;
    order.heroIds = BattleOrder::Existing(relief);
    order.mapid = mapid;
    order.won = sum > threshold;
    // Both operands are int, so the fraction is dropped before the cast: 350 against 200 gives
    // 1.0. A sum equal to the threshold also gives 1.0, though that battle is lost.
    order.difficulty = threshold > 0 ? static_cast<float>(sum / threshold) : 0.0f;
    return order;
}

HelpCall::Back HelpCall::PlaybackEnded(const BattleOrder& battle, int herpPeopleNum) {
    GameData& run = GameData::Instance();
    Back back;
    for (int id : battle.heroIds) {
        auto h = run.GetHeroDataByID(id);
        if (!h) continue;
        h->DecHP(battle.won ? kWound : kKill);
        if (h->HP >= 1) back.show.push_back(id);
    }
    if (!battle.won) {
        back.nextEvent = Event_HelpTeamLost;
        return back;
    }
    for (int i = 0; i < herpPeopleNum; ++i) {
        const int id = run.AddAHero();
        back.recruits.push_back(id);
        Seam<ShelterViews>::Get().HeroManagerAddAHero(id);
    }
    back.nextEvent = Event_HelpTeamBack;
    return back;
}
