/*
 * Runs the survivors' actors in a built shelter and checks where they are born, how they decide,
 * walk, ride and work, how they are hidden and shown, and what they wear. The usual order is to
 * add records, call BuildShelter, queue random values, call CreateHeros and then wait with
 * UntilBuilt, because the model arrives after the request. Queued values are used up in the order
 * of the draws, so an added or dropped draw in the actor shifts the values after it. A frame is
 * 1/32 s, which makes 32 frames one second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/AssetManager.h"
#include "core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "scene/HeroWalkers.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "scene/ShelterSceneViews.h"
#include "scene/UnitBehaviour.h"
#include "tests/scene/ShelterFixture.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HeroDataMaker.h"
#include "world/HouseData.h"
#include "world/WorldTypes.h"

namespace {

class HeroTest : public ShelterFixture {
protected:
    HeroManager& roster() { return HeroManager::Instance(); }
    // Throws when the actor is missing, so the test ends with its id in the message. Tests that
    // expect no actor ask GetHeroByID directly. The reference is good only while the actor stays
    // in the roster.
    Hero& hero(int id) {
        Hero* h = roster().GetHeroByID(id);
        if (h == nullptr) throw std::runtime_error("no actor " + std::to_string(id));
        return *h;
    }
    int GroupOrder(int id) {
        auto* group = hero(id).ModelTrans()->gameObject()->GetComponent<engine::SortingGroup>();
        // -1 tells a model without the component from the orders that the tests expect, 200 and 5.
        return group ? group->sortingOrder : -1;
    }
    // The integer draws made since the last call, as "min,max"; without the idle times with
    // withoutIdle.
    std::vector<std::string> Draws(bool withoutIdle = false) {
        std::vector<std::string> out;
        for (const auto& r : random.requests()) {
            if (r.kind != engine::ScriptedRandom::Kind::Int) continue;
            std::string d =
                std::to_string(static_cast<int>(r.min)) + "," + std::to_string(static_cast<int>(r.max));
            if (!(withoutIdle && d == "3,7")) out.push_back(d);
        }
        // Reading empties the record, so a call whose result is ignored serves to drop the draws
        // made so far.
        random.ClearRequests();
        return out;
    }
    // Steps single frames while `busy` holds, at most `limit`.
    template <class F>
    void FramesWhile(F busy, int limit = 1500) {
        // The condition is tested before each frame, so no frame runs if it is already false. The
        // limit of 1500 frames, about 47 s, turns a wait that never ends into a failed check
        // afterwards instead of a hang.
        for (int i = 0; i < limit && busy(); ++i) Frames(1);
    }
    // Changes the record only, so it is called before BuildShelter, which then builds the room
    // with this type.
    void SetRoom(int houseId, int type) { GameData::Instance().GetHouseData(houseId)->HouseType = type; }
};

}  // namespace

TEST_F(HeroTest, ASurvivorIsBuiltDressedUnderTheActorsParent) {
    AddSurvivor(12);
    BuildShelter();
    random.Queue({500, 3});  // born x, then the idle time
    roster().CreateHeros();
    EXPECT_EQ(hero(12).RootTrans(), nullptr);  // never inside the request
    UntilBuilt();
    Hero& h = hero(12);
    engine::Transform* root = h.RootTrans();
    EXPECT_EQ(root->gameObject()->name(), "herobase");
    EXPECT_EQ(root->parent(), driver.Find("MapRoot_uipkg/heros")->transform());
    EXPECT_EQ(root->gameObject()->layer(), root->parent()->gameObject()->layer());
    EXPECT_EQ(h.ModelTrans()->gameObject()->layer(), root->parent()->gameObject()->layer());
    // The depth follows the id in steps of 3, here -24, so two survivors at the same spot do not
    // share a depth.
    EXPECT_EQ(h.ModelTrans()->localPosition(), engine::Vector3(0, 0, 3 * 12 - 60));
    EXPECT_EQ(h.ModelTrans()->localScale(), engine::Vector3(35, 35, 1));
    EXPECT_EQ(h.ModelTrans()->gameObject()->GetComponent<UnitBehaviour>()->OwnerUID, 12);
    EXPECT_EQ(h.MoveSpeed, 100);
    EXPECT_EQ(GroupOrder(12), 200);
    // Dressed from the record: every face part and all five armour parts.
    engine::CharacterRig* rig = h.Character.get();
    ASSERT_NE(rig, nullptr);
    for (const char* slot : {"Head", "Hair", "Eyes", "Eyebrows", "Mouth", "Armour0", "Armour4"})
        EXPECT_NE(rig->Get(slot), nullptr) << slot;
    EXPECT_EQ(rig->Get("Helmet"), nullptr);
    EXPECT_EQ(rig->weaponKind(), engine::CharacterRig::WeaponKind::None);
    // The hair takes the record's tint (row 12 % 10 = 2).
    HeroDataMaker::Color tint = HeroDataMaker::GetHairColor(2);
    EXPECT_EQ(rig->SlotRenderer("Hair")->color, engine::Color(tint.r, tint.g, tint.b, tint.a));
    EXPECT_TRUE(log.Clean());
}

TEST_F(HeroTest, BirthPlacesByDuty) {
    struct Case {
        int state;
        int floors;
        std::vector<double> script;
        engine::Vector3 born;
        std::vector<std::string> draws;
    };
    // The upper bound of a draw is exclusive: 159 is the last x for a guard and 3 the top floor
    // from "1,4". A guard draws only an x, however many floors there are. A free survivor draws a
    // floor too once there is more than one, and floor 3 gives y = 2 * 165 = 330.
    const Case cases[] = {
        {HState_Defence, 3, {-160}, {-160, 0, 0}, {"-160,160"}},
        {HState_Defence, 1, {159}, {159, 0, 0}, {"-160,160"}},
        {HState_null, 1, {1549}, {1549, 0, 0}, {"-150,1550"}},
        {HState_null, 3, {700, 3}, {700, 330, 0}, {"-150,1550", "1,4"}},
    };
    for (const Case& c : cases) {
        // A bare record is enough here: the birth place is worked out without an actor or a model.
        HeroData d(5, 10);
        d.State = c.state;
        GameData::Instance().HouseFloor = c.floors;
        random.ClearRequests();
        for (double v : c.script) random.Queue(v);
        EXPECT_EQ(roster().GetHeroBornPos(d), c.born) << c.state << " " << c.floors;
        EXPECT_EQ(Draws(), c.draws);
    }
}

TEST_F(HeroTest, AFreeSurvivorWaitsWandersAndOnOneFloorNeverRides) {
    AddSurvivor(5);
    BuildShelter();
    // Only the x is scripted. The idle time finds the queue empty and comes out as its lower
    // bound, 3.
    random.Queue({100});  // born x
    roster().CreateHeros();
    UntilBuilt();
    Hero& h = hero(5);
    // Built idle with the least wait (3 s, one frame of it gone): it decides after 3 s.
    EXPECT_EQ(h.IdleTime, 3 - 1 / 32.0f);
    Draws();
    random.Queue({400});
    // These 95 frames use up the 95/32 s that are left, and the decision falls in the next frame.
    // 1/32 has an exact binary form, so the countdown gathers no rounding error and the exact
    // comparisons hold.
    Frames(95);
    EXPECT_EQ(h.getLifeState(), ELifeState::Idle);
    Frames(1);
    EXPECT_EQ(h.getLifeState(), ELifeState::Move);
    // A trip would first draw from "0,100"; on one floor that draw is not even made.
    EXPECT_EQ(Draws(), std::vector<std::string>{"-150,1550"});
    // 300 units at 100 a second: 3 s of walking, the idle time drawn twice at the end.
    Frames(97);
    EXPECT_EQ(h.Position(), engine::Vector3(400, 0, 0));
    EXPECT_EQ(h.getLifeState(), ELifeState::Idle);
    EXPECT_EQ(Draws(), (std::vector<std::string>{"3,7", "3,7"}));
}

TEST_F(HeroTest, ARideNeedsTwoFloorsTheDrawAndTenSecondsSinceTheLastOne) {
    GameData::Instance().AddNewFloor();
    AddSurvivor(5);
    BuildShelter();
    random.Queue({802, 1});  // born at the shaft on the ground floor
    roster().CreateHeros();
    UntilBuilt();
    Hero& h = hero(5);
    EXPECT_EQ(h.Position(), engine::Vector3(802, 0, 0));
    Draws();
    // Decisions at about 3, 6 and 9 s only wander (under 10 s since the start); at 12 s a trip
    // is drawn (29 < 30) to floor 2.
    random.Queue({802, 3, 3, 802, 3, 3, 802, 3, 3, 29, 2});
    FramesWhile([&] { return h.gotoFloor < 1; }, 600);
    EXPECT_EQ(Draws(true), (std::vector<std::string>{"-150,1550", "-150,1550", "-150,1550", "0,100", "1,3"}));
    EXPECT_EQ(h.gotoFloor, 2);
    // At the segment already: the walk ends, then the ride.
    Frames(3);
    // Floor 2 lies one storey of 165 units above the ground.
    EXPECT_EQ(h.Position(), engine::Vector3(802, 165, 0));
    EXPECT_EQ(h.gotoFloor, -1);
    EXPECT_GT(h.IdleTime, 0.9f);  // 1 s from the ride
    EXPECT_LE(h.IdleTime, 1.0f);
    // Within 10 s of the ride only wandering is drawn, on the new floor.
    random.Queue({300});
    // 40 frames are 1.25 s, enough to outlast the 1 s wait and reach the next decision.
    Frames(40);
    EXPECT_EQ(Draws(true), std::vector<std::string>{"-150,1550"});
    EXPECT_EQ(h.Position().y, 165);
    EXPECT_TRUE(log.Clean());
}

TEST_F(HeroTest, KitchenWorkersStandAtTheirPlacesRaisedInTheWorkOrder) {
    SetRoom(11, EHouseType_kitchen);
    AddSurvivor(6, HState_Oduty, 11);
    AddSurvivor(7, HState_Oduty, 11);
    BuildShelter();
    // One birth x for each of the two; a single floor needs no floor draw.
    random.Queue({0, 0});
    roster().CreateHeros();
    UntilBuilt();
    Hero& second = hero(7);
    EXPECT_LE(second.IdleTime, 0);  // no wait at a kitchen
    float roomX = HouseManager::Instance().GetHouse(11)->Position().x;
    // Taking up a place lifts the worker from y 0 to 15, so a height other than 0 marks the
    // arrival.
    FramesWhile([&] { return second.Position().y == 0; });
    // Places in the kitchen are 50 apart: the first worker stands at room x - 164 and the second
    // at room x - 114.
    EXPECT_EQ(second.Position(), engine::Vector3(roomX - 164 + 50, 15, 0));
    EXPECT_EQ(hero(6).Position(), engine::Vector3(roomX - 164, 15, 0));
    EXPECT_TRUE(second.bWorkLayer);
    // At work the order is 5 instead of the usual 200, which puts the worker behind whatever has a
    // higher order.
    EXPECT_EQ(GroupOrder(7), 5);
    EXPECT_EQ(GroupOrder(6), 5);
    EXPECT_TRUE(log.Clean());
}

TEST_F(HeroTest, AWorkerSentToAnotherFloorDropsToItsFloorFirst) {
    GameData::Instance().AddNewFloor();
    SetRoom(11, EHouseType_Hospital);
    SetRoom(20, EHouseType_recreation);
    auto data = AddSurvivor(6, HState_Oduty, 11);
    BuildShelter();
    random.Queue({0, 1});  // born at x 0 on the ground floor
    roster().CreateHeros();
    UntilBuilt();
    Hero& h = hero(6);
    float roomX = HouseManager::Instance().GetHouse(11)->Position().x;
    FramesWhile([&] { return h.Position().y == 0; });
    ASSERT_EQ(h.Position(), engine::Vector3(roomX - 70, 15, 0));
    // The first arrival only switches the order; later decisions each second turn it:
    // 2 < 3 left, 3 right.
    random.Queue({2});
    // One second between decisions is 32 frames, and the 33rd makes sure that the decision has
    // been taken.
    Frames(33);
    EXPECT_EQ(h.Scale(), engine::Vector3(-1, 1, 1));
    random.Queue({3});
    Frames(33);
    EXPECT_EQ(h.Scale(), engine::Vector3(1, 1, 1));
    // Sent to the recreation room upstairs: back on its floor in the normal order, then the ride.
    data->HouseID = 20;
    Frames(33);
    EXPECT_EQ(h.gotoFloor, 2);
    // The work order has to be given up before the walk to the shaft; otherwise the survivor would
    // cross the other rooms still drawn at order 5.
    EXPECT_FALSE(h.bWorkLayer);
    EXPECT_EQ(GroupOrder(6), 200);
    EXPECT_EQ(h.m_vMovePath->front(), engine::Vector3(802, 0, 0));
    // 100 lies between the working height of 15 and the 165 of floor 2, so the loop ends with the
    // ride and not with a change of height on the ground floor.
    FramesWhile([&] { return h.Position().y < 100; });
    EXPECT_EQ(h.Position().y, 165);
    EXPECT_TRUE(log.Clean());
}

TEST_F(HeroTest, GuardsRoamTheDefenceRoomAndRecreationBringsAHeartThatGoesWithTheDuty) {
    SetRoom(12, EHouseType_recreation);
    AddSurvivor(8, HState_Defence, 10);
    auto fun = AddSurvivor(9, HState_Oduty, 12);
    BuildShelter();
    random.Queue({100, 3, 3});  // guard born at 100, the other at 3
    roster().CreateHeros();
    UntilBuilt();
    float funX = HouseManager::Instance().GetHouse(12)->Position().x;
    // Drops the draws made at birth, so that the list checked below holds the roaming draws alone.
    Draws();
    random.Queue({-40, 150});
    Frames(97);
    Hero& guard = hero(8);
    Hero& h = hero(9);
    // Roaming targets: room x + r, r from -160 to 159.
    EXPECT_EQ(Draws(true), (std::vector<std::string>{"-160,160", "-160,160"}));
    ASSERT_EQ(guard.m_vMovePath->size(), 1u);
    // The defence room stands at x 0, so the drawn -40 is itself the target; the recreation room
    // adds its own x to 150.
    EXPECT_EQ(guard.m_vMovePath->front(), engine::Vector3(-40, 0, 0));
    EXPECT_EQ(h.m_vMovePath->front(), engine::Vector3(funX + 150, 0, 0));
    Frames(3);
    ASSERT_TRUE(h.QipaoObj);
    EXPECT_EQ(h.QipaoObj->transform()->parent(), h.RootTrans());
    EXPECT_EQ(h.QipaoObj->transform()->localPosition(), engine::Vector3(0, 110, 0));
    EXPECT_TRUE(h.QipaoObj->transform()->Find("heart")->gameObject()->activeSelf());
    // The bubble carries both marks, and the duty decides which one is active.
    EXPECT_FALSE(h.QipaoObj->transform()->Find("food")->gameObject()->activeSelf());
    // Taken off duty: the bubble goes at its next decision.
    fun->State = HState_null;
    fun->HouseID = 0;
    // No call removes the bubble here. The actor finds out from the record that the duty is over,
    // which can take until its walk and wait are done.
    FramesWhile([&] { return static_cast<bool>(h.QipaoObj); });
    EXPECT_FALSE(h.QipaoObj);
    EXPECT_TRUE(log.Clean());
}

TEST_F(HeroTest, AMissingDutyRoomIsLoggedEveryFrameAndTheSurvivorStands) {
    AddSurvivor(6, HState_Oduty, 77);
    BuildShelter();
    log.Expect("GetHouse house not find id=77");
    log.Expect("HState_Oduty  house =null id=77");
    roster().CreateHeros();
    UntilBuilt();
    engine::Vector3 at = hero(6).Position();
    Frames(200);
    EXPECT_EQ(hero(6).Position(), at);
    int logged = 0;
    for (const auto& line : log.capture().lines())
        if (line.message == "HState_Oduty  house =null id=77") ++logged;
    // The bound is below 200 because no duty is looked up during the wait before the first
    // decision; the least wait of 3 s alone takes 96 frames.
    EXPECT_GT(logged, 90);
}

TEST_F(HeroTest, ExpeditionMembersOfALoadedRunAreBuiltHiddenAndStandStill) {
    AddSurvivor(6, HState_Task_Search);
    BuildShelter();
    roster().CreateHeros();
    UntilBuilt();
    Hero& h = hero(6);
    EXPECT_FALSE(h.BShow);
    EXPECT_FALSE(h.RootTrans()->gameObject()->activeSelf());
    engine::Vector3 at = h.Position();
    // Idle times are at most 6 s, or 192 frames, so 300 frames would have shown a decision to
    // walk.
    Frames(300);
    EXPECT_EQ(h.Position(), at);
    // Measured from the actor's own position, so counting it would give 0; 100000 is the result
    // when no actor qualifies.
    EXPECT_EQ(roster().GetHeorMinDistance(at), 100000);  // hidden actors open no door
}

// Hidden mid-walk on the floor above when a team leaves, and brought home by the car: the survivor
// stands idle at the garage for its idle time, then walks the ground floor; the old walk is over.
TEST_F(HeroTest, AReturnerStandsIdleAtTheGarageInsteadOfFinishingItsOldWalk) {
    GameData::Instance().AddNewFloor();
    AddSurvivor(5);
    BuildShelter();
    random.Queue({300, 2});  // born at x 300 on floor 2
    roster().CreateHeros();
    UntilBuilt();
    Hero& h = hero(5);
    ASSERT_EQ(h.Position(), engine::Vector3(300, 165, 0));
    random.Queue({1500});
    FramesWhile([&] { return h.getLifeState() != ELifeState::Move; });
    // Ten frames are about 31 units of walking, so the survivor is hidden with most of its path
    // still ahead.
    Frames(10);
    ASSERT_EQ(h.getLifeState(), ELifeState::Move);
    ShelterSceneViews::Instance().HeroManagerHideHero(5);
    Frames(10);
    HeroWalkers walkers;
    walkers.ShowReturner(5, {1425, 0, 0}, 0.5f);
    EXPECT_TRUE(h.BShow);
    EXPECT_TRUE(h.RootTrans()->gameObject()->activeSelf());
    EXPECT_EQ(h.getLifeState(), ELifeState::Idle);
    EXPECT_EQ(h.IdleTime, 0.5f);
    // A quarter of a second is half of the 0.5 s wait: the survivor must still be exactly where
    // the car left it, on the ground floor.
    Frames(8);
    EXPECT_EQ(h.Position(), engine::Vector3(1425, 0, 0));
    // The new target lies to the left and the old one, 1500, to the right of 1425. A falling x
    // therefore shows that a new walk was chosen.
    random.Queue({200});
    Frames(32);
    EXPECT_EQ(h.getLifeState(), ELifeState::Move);
    EXPECT_EQ(h.Position().y, 0);
    EXPECT_LT(h.Position().x, 1425);
    EXPECT_TRUE(log.Clean());
}

// Relief members of a help call are shown again where they were hidden: idle there, not resuming
// the walk they were on.
TEST_F(HeroTest, ShownAgainInPlaceItStandsIdle) {
    AddSurvivor(5);
    BuildShelter();
    random.Queue({100});
    roster().CreateHeros();
    UntilBuilt();
    Hero& h = hero(5);
    random.Queue({1500});
    FramesWhile([&] { return h.getLifeState() != ELifeState::Move; });
    Frames(10);
    ShelterSceneViews::Instance().HeroManagerHideHero(5);
    const engine::Vector3 at = h.Position();
    h.ShowAgain();
    EXPECT_TRUE(h.RootTrans()->gameObject()->activeSelf());
    EXPECT_EQ(h.getLifeState(), ELifeState::Idle);
    // Had the old walk gone on, these 16 frames would have moved it 50 units.
    Frames(16);
    EXPECT_EQ(h.Position(), at);
    EXPECT_TRUE(log.Clean());
}

TEST_F(HeroTest, RemovingBeforeTheModelArrivesBuildsNothingAndTheIdCanComeBack) {
    AddSurvivor(6);
    BuildShelter();
    roster().CreateHeros();
    // The model request is still open at this point. When the model arrives it must find no actor
    // to build for, or it would leave an object under the parent that the roster no longer knows.
    roster().RemoveHero(6);
    EXPECT_EQ(roster().GetHeroByID(6), nullptr);
    Frames(5);
    EXPECT_EQ(driver.Find("MapRoot_uipkg/heros")->transform()->childCount(), 0);
    roster().RemoveHero(6);  // no actor: nothing
    // The id must not stay blocked by the cancelled request: the same survivor is built anew.
    roster().AddAHero(6);
    UntilBuilt();
    ASSERT_NE(roster().GetHeroByID(6), nullptr);
    EXPECT_NE(roster().GetHeroByID(6)->RootTrans(), nullptr);
    roster().Clear();
    Frames(1);
    EXPECT_EQ(driver.Find("MapRoot_uipkg/heros")->transform()->childCount(), 0);
    EXPECT_TRUE(log.Clean());
}

TEST_F(HeroTest, DistancesCarClearanceAndTheWalkIn) {
    for (int id = 5; id <= 10; ++id) AddSurvivor(id);
    BuildShelter();
    roster().CreateHeros();
    UntilBuilt();
    auto& list = roster().HeroList;
    list[0]->SetPosition({100, 5, 0});
    list[1]->SetPosition({300, 5.01f, 0});
    list[2]->SetPosition({1425, 0, 0});
    list[3]->SetPosition({1500, 15, 0});
    list[4]->SetPosition({1426, 0, 0});
    list[5]->SetPosition({-3000, 400, 0});
    // The point is straight below the first actor, so the 5 is the difference in height and the
    // distance is not measured along x alone.
    EXPECT_EQ(roster().GetHeorMinDistance({100, 0, 0}), 5);
    // The first actor is only 795 units below this point, yet it does not count: actors at a very
    // different height are left out.
    EXPECT_EQ(roster().GetHeorMinDistance({100, 800, 0}), 100000);
    random.ClearRequests();
    random.Queue({900});
    // Only the actor at 1426 is moved. 1425 itself is still clear of the car, and the one at 1500
    // stands raised at y 15, off the walking line. The single draw below confirms that one actor
    // was moved.
    roster().CheckCarAniHeroPos();
    EXPECT_EQ(list[2]->Position().x, 1425);
    EXPECT_EQ(list[3]->Position().x, 1500);
    EXPECT_EQ(list[4]->Position(), engine::Vector3(900, 0, 0));
    EXPECT_EQ(Draws(), std::vector<std::string>{"200,1425"});
    roster().ShowStartHeroEffect();
    for (int k = 0; k < 6; ++k) {
        // The walk-in lines them up 50 apart to the left of -400, so the sixth starts at -650. All
        // are put on the ground floor, including the one that stood at y 400.
        EXPECT_EQ(list[k]->Position(), engine::Vector3(-400.0f - 50.0f * k, 0, 0)) << k;
        EXPECT_EQ(list[k]->getLifeState(), ELifeState::Move) << k;
    }
}

TEST_F(HeroTest, AFrozenRosterStandsStill) {
    AddSurvivor(5);
    BuildShelter();
    random.Queue({0});
    roster().CreateHeros();
    UntilBuilt();
    random.Queue({1500});
    Frames(100);
    ASSERT_EQ(hero(5).getLifeState(), ELifeState::Move);
    roster().BUpdate = false;
    engine::Vector3 at = hero(5).Position();
    // Two seconds of walking would have covered 200 units. The walk is held and not cancelled, so
    // one frame after the release is enough to see it go on.
    Frames(64);
    EXPECT_EQ(hero(5).Position(), at);
    roster().BUpdate = true;
    Frames(1);
    EXPECT_GT(hero(5).Position().x, at.x);
}

TEST_F(HeroTest, GearShowsByItsGroup) {
    AddSurvivor(5);
    BuildShelter();
    roster().CreateHeros();
    UntilBuilt();
    struct Case {
        int item;
        engine::CharacterRig::WeaponKind kind;
        bool twoHanded;
    };
    const Case cases[] = {{2, engine::CharacterRig::WeaponKind::Melee, false},    // kitchen knife
                          {3, engine::CharacterRig::WeaponKind::Melee, true},     // crowbar
                          {12, engine::CharacterRig::WeaponKind::Firearm, true},  // air rifle
                          {20, engine::CharacterRig::WeaponKind::Firearm, false}};
    // The items are put in the store before they are worn; 7 is the helmet used further down.
    for (const Case& c : cases) GameData::Instance().AddEquipItem(c.item);
    GameData::Instance().AddEquipItem(7);
    Hero& h = hero(5);
    // Nothing is taken off between the cases, so each call must also replace the kind and the grip
    // left by the weapon before it.
    for (const Case& c : cases) {
        h.SetEquip(c.item);
        EXPECT_EQ(h.Character->weaponKind(), c.kind) << c.item;
        EXPECT_EQ(h.Character->twoHanded(), c.twoHanded) << c.item;
        EXPECT_NE(h.Character->Get("Weapon0"), nullptr) << c.item;
    }
    // Still wearing item 20, the last of the cases.
    EXPECT_EQ(h.Character->firearmParams().name, "pistol");
    // An item id of 0 takes the gear off, for the weapon as for the helmet.
    h.SetEquip(0);
    EXPECT_EQ(h.Character->weaponKind(), engine::CharacterRig::WeaponKind::None);
    EXPECT_EQ(h.Character->Get("Weapon0"), nullptr);
    h.SetHelmet(7);
    EXPECT_NE(h.Character->Get("Helmet"), nullptr);
    h.SetHelmet(0);
    EXPECT_EQ(h.Character->Get("Helmet"), nullptr);
    EXPECT_TRUE(log.Clean());
}

TEST_F(HeroTest, AModelWithoutRigAnimatorOrDrawOrderIsLoggedAndTheSurvivorStillWalks) {
    // A bare model in place of the shipped rig, for this test only.
    AssetManager::Instance().ForceRemoveResource("Hero_modelpkg");
    // Answers each request with the bare template, whatever the path, so it may stay in place only
    // until the actor is built.
    AssetStore::SetLoader([](EAssetType type, const std::string& path) {
        auto asset = std::make_shared<LoadedAsset>();
        asset->type = type;
        asset->path = path;
        asset->prefab = engine::GameObject::CreateTemplate("bare");
        asset->isPrefab = true;
        return asset;
    });
    log.Expect("Hero.Instance: the model has no character rig");
    log.Expect("Hero.Instance: the model has no \"Animation\" animator");
    log.Expect("Hero: the model has no draw-order component");
    auto data = AddSurvivor(5);
    // With a weapon in the record, dressing is attempted while the actor is being built, on a
    // model that has no rig.
    data->EquipID2 = 20;
    GameData::Instance().AddEquipItem(20);
    BuildShelter();
    random.Queue({0});
    roster().CreateHeros();
    UntilBuilt();
    // The normal loader is put back and the bare model dropped; otherwise later tests would get a
    // survivor without a rig.
    AssetStore::SetLoader(nullptr);
    AssetManager::Instance().ForceRemoveResource("Hero_modelpkg");
    Hero& h = hero(5);
    EXPECT_FALSE(h.Character);
    h.SetEquip(20);
    h.SetHelmet(7);
    random.Queue({200});
    // 97 frames cover the 3 s wait and the first steps towards 200: walking depends on neither the
    // rig nor the animator.
    Frames(97);
    EXPECT_EQ(h.getLifeState(), ELifeState::Move);
    EXPECT_GT(h.Position().x, 0);
}
