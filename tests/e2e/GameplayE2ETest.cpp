/*
 * Plays whole days of the game through its own screens and, after each stage, holds the screen,
 * the run in memory and the save file against one another. A test first builds a list of
 * ScenarioStep values and then hands it to engine::Scenario::Run, so code inside a step's lambda
 * sees the state at the time the step runs, while arguments written outside a lambda are worked
 * out when the list is built. Steps pass results on through the fixture's members and through
 * locals captured by reference: the marked snapshot, the saved bytes, the chosen survivor IDs and
 * the counters raised by PlanDay, PlayNight and ReadReports. The scripted day checks tap by tap
 * with Mark and Changes, whereas the longer runs repeat PlayNight and compare the save with
 * SavedAsLive. Random numbers are seeded before the game starts, so adding or reordering steps can
 * shift later draws and with them the outcome of a night.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Transform.h"
#include "engine/render/CharacterRig.h"
#include "engine/testing/Scenario.h"
#include "engine/testing/ScenarioStep.h"
#include "engine/testing/TapTarget.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UITexture.h"
#include "flow/GameRun.h"
#include "scene/GameCamera.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "screens/NightUI.h"
#include "tables/Language.h"
#include "tests/e2e/ShelterDayFixture.h"
#include "tests/e2e/JourneySteps.h"
#include "tests/e2e/ShotPixels.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/TaskData.h"
#include "world/TrapManager.h"
#include "world/WorldTypes.h"

namespace {

using engine::ScenarioStep;
using J = JourneySteps;

const std::string kSheet = "UIRoot_uipkg/Camera/UIParent/HeroInfoUI/";
const std::string kPicker = "UIRoot_uipkg/Camera/UIParent/SelectEquipUI/";
constexpr const char* kSurvivorModel = "MapRoot_uipkg/heros/herobase/Hero_modelpkg";
// Equipment ID that also serves as the name of the item's entry in the picker's grid and as the
// value EquipID1 takes once the helmet is worn.
constexpr int kRiotHelmet = 30;
// Has to stay above the paths built from it. Strings at namespace scope in one file are
// constructed from top to bottom, so kGuardRoom and the others would otherwise append to a string
// that does not exist yet.
const std::string kUI = "UIRoot_uipkg/Camera/UIParent/";
const std::string kAction = "UIRoot_uipkg/Camera/action/Action";
const std::string kGuardRoom = kUI + "SafeHouseDefenceUI/";
const std::string kRoomChoice = kUI + "BuildChoiceUI/";
const std::string kBuilders = kUI + "BuildHouseUI/";
const std::string kRoom = kUI + "HouseFuncUI/";
const std::string kHeroPicker = kUI + "ChoiceHeroUI/";
const std::string kMap = kUI + "MapUI/";
const std::string kTask = kUI + "ChoiceTaskUI/";
const std::string kTeam = kUI + "SetTeamUI/";
const std::string kBox = kUI + "MessageBoxUI/";
const std::string kNight = kUI + "NightUI/";
const std::string kEvent = kUI + "EventUI/";
// Has no trailing slash, unlike the panel prefixes above, so its users write kBattle + "/battle".
const std::string kBattle = kUI + "BattleUI";
// The scripted day spells these room IDs out in the snapshot keys "room 10 people" and "room 11
// type"; a change of number here has to be carried over to those strings.
constexpr int kDefenceRoom = 10;
constexpr int kWorkshopRoom = 11;
constexpr int kWorkshopType = 1;  // first in the room choice's grid

GameData& Game() {
    return GameData::Instance();
}

// The actor whose model the survivor path reaches.
Hero* FirstActor(engine::TestDriver& d) {
    // The path leads to a model and not to a survivor, so the owner is found by comparing
    // transforms with the actors in HeroList. The result is null when the model is not found or
    // when no actor owns it. The pointer is borrowed from the list and must not outlive the
    // actor's entry there.
    engine::GameObject* model = d.FindAny(kSurvivorModel);
    for (const auto& h : HeroManager::Instance().HeroList)
        if (model != nullptr && h->ModelTrans() == model->transform()) return h.get();
    return nullptr;
}

// What a step of the day may change, by name: stores, rooms, survivors' duties and gear, traps,
// expeditions.
std::map<std::string, int> RunState() {
    // Flattens the run into name and number pairs so that two moments can be compared key by key;
    // survivor 3 gives "survivor 3 duty", "survivor 3 room" and so on. Changes can notice just
    // what is entered here: hit points and attributes, for example, are not, so a step that alters
    // them passes unless it is checked separately.
    GameData& g = Game();
    std::map<std::string, int> s = {{"happy", g.happy},
                                    {"metal", g.metal},
                                    {"food", g.food},
                                    {"day", g.day},
                                    {"traps", TrapManager::Instance().GetAllTrapNum()},
                                    {"expeditions", static_cast<int>(g.TaskDataList.size())},
                                    {"survivors", static_cast<int>(g.HeroDataList.size())}};
    // The keys carry the survivor's ID and not the position in the list, so a reordered list does
    // not count as a change, while a survivor who joins or leaves shows up as five new or vanished
    // keys.
    for (const auto& h : g.HeroDataList) {
        const std::string id = "survivor " + std::to_string(h->ID);
        s[id + " duty"] = h->State;
        s[id + " room"] = h->HouseID;
        // The number stored under "busy" is AP itself, so any movement of AP reports the survivor,
        // in whichever direction it goes.
        s[id + " busy"] = h->AP;
        s[id + " helmet"] = h->EquipID1;
        s[id + " weapon"] = h->EquipID2;
    }
    for (const auto& r : g.HouseDataList) {
        const std::string id = "room " + std::to_string(r->ID);
        s[id + " type"] = r->HouseType;
        // A head count and not the IDs: swapping one survivor for another leaves it equal. That is
        // why the posting of the guard is followed by a check of the exact HeroIDList.
        s[id + " people"] = static_cast<int>(r->HeroIDList.size());
    }
    return s;
}

// Needs two passes because either map may hold keys the other lacks. With before {a:1, b:2} and
// after {a:1, c:3}, the first pass adds c, the second adds b, and the result is {b, c}; a is equal
// in both and stays out.
std::set<std::string> Changed(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
    std::set<std::string> out;
    for (const auto& [k, v] : after) {
        auto it = before.find(k);
        if (it == before.end() || it->second != v) out.insert(k);
    }
    for (const auto& [k, v] : before)
        if (after.find(k) == after.end()) out.insert(k);
    return out;
}

// Used for failure messages. The set is sorted, so the changed and the expected list come out in
// the same order and can be compared by eye; an empty set gives an empty string.
std::string Names(const std::set<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// A file that cannot be opened gives an empty vector and no error, so callers have to treat empty
// as "no save", as Mark does. Binary mode keeps line-end bytes as they are on platforms that would
// translate them, which a byte comparison needs.
std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Has to spell the same prefix as RunState does, because the names are compared as plain strings:
// Survivor(3) + " duty" must equal the key entered there.
std::string Survivor(int id) {
    return "survivor " + std::to_string(id);
}

}  // namespace

// Days of the run played through the shipped screens from the title, checking the run's state at
// each step.
class GameplayE2ETest : public ShelterDayFixture {
protected:

    // Notes the run's state and its save file as they are now.
    ScenarioStep Mark(std::string what) {
        // Turns down an empty or absent save, since a later comparison of nothing with nothing
        // would pass. SlotPath is called inside the lambda, that is, once the run exists, and not
        // while the list of steps is being built.
        return J::Expect(std::move(what), [this] {
            mark_ = RunState();
            saved_ = FileBytes(SlotPath());
            return !saved_.empty();
        });
    }
    // Exactly the named parts changed since the last mark, and the save file did not.
    ScenarioStep Changes(std::string what, std::function<std::set<std::string>()> expected) {
        // The expected names come as a function because the IDs in them are picked while the
        // scenario runs. A ready-made set would be built while guard is still 0 and would ask for
        // "survivor 0 duty".
        return ScenarioStep::Check(std::move(what), [this, expected](engine::TestDriver&) -> ::testing::AssertionResult {
            const auto now = RunState();
            const auto changed = Changed(mark_, now);
            const auto want = expected();
            // The mark moves on before the verdict, so the next Changes measures from here and not
            // from the first morning. saved_ stays as Mark left it, which holds the file to the
            // same bytes through a whole row of steps.
            mark_ = now;
            if (changed != want)
                return ::testing::AssertionFailure() << "changed: " << Names(changed) << "; expected: " << Names(want);
            if (FileBytes(SlotPath()) != saved_) return ::testing::AssertionFailure() << "the save was written";
            return ::testing::AssertionSuccess();
        });
    }
    // Taps the room's action button, the view dragged along if it is off screen, and waits for the
    // panel's widget (below the panels' root).
    std::vector<ScenarioStep> OpenRoom(int room, const std::string& widget) {
        // Returns a list although it holds one step, so that it can stand as a group of its own in
        // a script and other helpers can append to it. The widget tells which panel has to come
        // up: a room without a type opens BuildChoiceUI, a built one HouseFuncUI.
        return {ScenarioStep::Check("open room " + std::to_string(room),
                                    [this, room, widget](engine::TestDriver&) { return TapRoom(room, widget); })};
    }
    // Closed means that Find no longer yields the object. A path that was never on screen is not
    // found either and passes at once, so the path should be one that earlier steps have seen
    // open, such as the panel's info child. The 80 is the limit for the wait.
    static ScenarioStep Gone(const std::string& panel) {
        return ScenarioStep::RunUntil(
            panel + " closes", [panel] { return engine::GameObject::Find(panel) == nullptr; }, 80);
    }

    // Taps every report of the night's list, reads its page and closes it; each goes once read.
    // The shelter's report leaves its result in safeResult_.
    ::testing::AssertionResult ReadReports(engine::TestDriver& d, bool some = true) {
        // Names are copied out before the first tap because a read report leaves the grid, which
        // would disturb a walk over the live children. An absent grid is a failure in any case; an
        // empty one fails just when `some` is true, so PlayNight can pass false for a night in
        // which nothing happened.
        std::vector<std::string> entries;
        engine::GameObject* grid = d.FindAny(kNight + "EventGrid");
        if (grid == nullptr) return ::testing::AssertionFailure() << "no list";
        // Entries that are hidden or waiting to be destroyed still sit among the children and
        // would otherwise be tapped as if they were reports.
        for (engine::Transform* child : grid->transform()->children())
            if (child->gameObject()->activeSelf() && !child->gameObject()->pendingDestroy())
                entries.push_back(child->gameObject()->name());
        if (entries.empty() && some) return ::testing::AssertionFailure() << "no report";
        for (const auto& e : entries) {
            const std::string bg = kNight + "EventGrid/" + e + "/bg";
            // An entry that is no longer shown when its turn comes is passed over and not counted
            // as a failure.
            if (!d.IsShown(bg)) continue;
            auto tapped = d.Tap(bg);
            if (!tapped) return tapped;
            // The text has to be taken while the page is up, because the OK tap in the loop below
            // closes it. A later attack report overwrites an earlier one.
            if (d.IsShown(kNight + "safebattle")) safeResult_ = d.PlainText(kNight + "safebattle/resultLabel");
            bool closed = false;
            // The loop goes on after a tap: if closing one page brings up another that stands
            // later in this list, that one is closed in the same round. A page that is none of
            // these five leaves closed false and fails the read.
            for (const char* page : {"taskinfo", "taskinfo2", "taskinfo3", "taskfail", "safebattle"}) {
                const std::string ok = kNight + page + "/okbtn";
                if (!d.IsShown(ok)) continue;
                auto done = d.Tap(ok);
                if (!done) return done;
                closed = true;
            }
            if (!closed) return ::testing::AssertionFailure() << "no page for " << e;
            if (d.IsShown(bg)) return ::testing::AssertionFailure() << e << " can be read again";
        }
        return ::testing::AssertionSuccess();
    }

    // End Day, the night through its screens (news read on, offers and calls declined, the
    // shelter's attack fought), its reports read, Next, and the next morning's HUD.
    ::testing::AssertionResult PlayNight(engine::TestDriver& d) {
        // Noted before End Day is tapped, so that the wait at the end can ask for exactly one day
        // more: the night of day 5 has to lead to day 6. The method counts what it meets in
        // dialogs_, fights_ and confirmations_ and leaves judging those numbers to the tests.
        const int day = Game().day;
        // The previous morning's fade can still be up when nights are played back to back, so it
        // has to be gone before the HUD button is tapped.
        auto faded = d.WaitFor(
            "the morning's fade", [] { return engine::GameObject::Find(kUI + "ChangeDayEffectUI") == nullptr; }, 160);
        if (!faded) return faded;
        auto ended = d.Tap(J::kHud + "AnchorBL/nextDay");
        if (!ended) return ended;
        // With nobody on guard the day ends only once confirmed.
        d.RunUntil([&] { return d.IsShown(kNight + "TimeLabel") || d.IsShown(kBox + "ButtonConfim"); }, 80);
        if (d.IsShown(kBox + "ButtonConfim")) {
            ++confirmations_;
            d.Step(16);
            auto confirmed = d.Tap(kBox + "ButtonConfim");
            if (!confirmed) return confirmed;
        }
        auto night = d.RunUntilShown(kNight + "TimeLabel", 80);
        if (!night) return night;
        // Number of frames in a row for which the dialog has been up; a frame without it sets the
        // count back to 0. A dialog that appears in frame 100 makes this 1 there and 16 in frame
        // 115, which is when it is answered.
        int settled = 0;
        for (int frame = 0; !d.IsShown(kNight + "AnchorB/Next"); ++frame) {
            // Bounds the night so that a stuck one ends in a message and not in a hang. The
            // message prints which buttons were up and CheckState, enough to tell which dialog the
            // night was waiting in.
            if (frame > 8000) {
                return ::testing::AssertionFailure()
                       << "night " << day << " does not end: dialog " << d.IsShown(kEvent + "info") << " tip "
                       << d.IsShown(kEvent + "info/tipLabel") << " go " << d.IsShown(kEvent + "info/go") << " cancel "
                       << d.IsShown(kEvent + "info/cancle") << " next " << d.IsShown(kEvent + "info/Next")
                       << " state " << NightUI::Instance().CheckState;
            }
            settled = d.IsShown(kEvent + "info") ? settled + 1 : 0;
            // Equality and not "at least" gives one tap per appearance: a dialog that stays up
            // while it closes moves on to 17, 18 and so on and is not tapped a second time.
            if (settled == 16) {
                ++dialogs_;
                ::testing::AssertionResult answered = ::testing::AssertionSuccess();
                // The order of these tests is the answering policy. News has Next and is read on;
                // a dialog with cancle is declined even if it shows go as well; go is tapped just
                // when neither of the others is there, and that case is what counts as a fight.
                if (d.IsShown(kEvent + "info/Next")) {
                    answered = d.Tap(kEvent + "info/Next");
                } else if (d.IsShown(kEvent + "info/cancle")) {
                    answered = d.Tap(kEvent + "info/cancle");
                } else {
                    ++fights_;
                    answered = d.Tap(kEvent + "info/go");
                }
                if (!answered) return answered;
            }
            d.Step();
        }
        d.Step(4);
        // A quiet night has no reports, so an empty list is accepted here.
        auto read = ReadReports(d, false);
        if (!read) return read;
        auto next = d.Tap(kNight + "AnchorB/Next");
        if (!next) return next;
        auto morning = d.WaitFor("the next day", [day] { return Game().day == day + 1; }, 80);
        if (!morning) return morning;
        // The new day number alone is not enough to return on: the next step starts on the HUD, so
        // the night's screen has to be gone as well.
        return d.WaitFor(
            "the night closes", [] { return engine::GameObject::Find(kNight + "TimeLabel") == nullptr; }, 80);
    }

    // Posts the idle survivors the list names through the defence room, each made a veteran.
    std::vector<ScenarioStep> PostVeterans(int count, int attack) {
        // The steps are built up front, but each posting step looks for its survivor when it runs.
        // The defence room has to be reachable, and at least `count` survivors have to be idle by
        // then.
        std::vector<ScenarioStep> steps = OpenRoom(kDefenceRoom, "SafeHouseDefenceUI/info/close");
        for (int k = 0; k < count; ++k)
            steps.push_back(ScenarioStep::Check(
                "a veteran is posted", [attack](engine::TestDriver& d) -> ::testing::AssertionResult {
                    // Asked for again in each step: a posted survivor drops out of the idle list,
                    // so front() names somebody else the next time.
                    const auto idle = Game().GetNullTaskHeroList();
                    if (idle.empty()) return ::testing::AssertionFailure() << "nobody idle";
                    // Written straight into the record, before the tap, so the survivor arrives on
                    // guard already strong. Indexes 0 to 2 are raised; the entry at index 3 is
                    // left as it was. With 20000 for two guards the tests then expect a danger of
                    // 0 per cent.
                    for (int k = 0; k < 3; ++k) idle.front()->Att[static_cast<size_t>(k)] = attack;
                    return d.Tap(kGuardRoom + "info/ScrollViewr/Grid/" + std::to_string(idle.front()->ID) + "/Button");
                }));
        steps.push_back(ScenarioStep::Tap(kGuardRoom + "info/close"));
        steps.push_back(Gone(kGuardRoom + "info"));
        return steps;
    }

    // The empty room made a workshop by the automatic choice of builders; its build played.
    std::vector<ScenarioStep> BuildWorkshop() {
        // Works while the room has no type yet, because it waits for the build choice; a room that
        // is already built opens a different panel and this wait would fail. Three survivors have
        // to be idle for the builders' team.
        std::vector<ScenarioStep> steps = OpenRoom(kWorkshopRoom, "BuildChoiceUI/info/buildButton");
        const std::vector<ScenarioStep> rest = {
            ScenarioStep::Tap(kRoomChoice + "info/Grid/" + std::to_string(kWorkshopType)),
            ScenarioStep::Tap(kRoomChoice + "info/buildButton"),
            ScenarioStep::RunUntilShown(kBuilders + "info/team/ButtonGo", 20),
            ScenarioStep::Wait(16),
            ScenarioStep::Tap(kBuilders + "info/ButtonAutoSetTeam"),
            ScenarioStep::Tap(kBuilders + "info/team/ButtonGo"),
            Gone(kBuilders + "info"),
            Gone(kRoomChoice + "info"),
            ScenarioStep::RunUntil(
                "the room's build has played",
                [] {
                    // The view is fetched anew at each poll and may be null. The room can already
                    // be of the new type while BuildEffect still exists, so both are asked; a
                    // later step that opens the room then does not run into the build.
                    auto view = HouseManager::Instance().GetHouse(kWorkshopRoom);
                    return view != nullptr && view->houseType == EHouseType_make && view->BuildEffect.get() == nullptr;
                },
                400),
        };
        steps.insert(steps.end(), rest.begin(), rest.end());
        return steps;
    }

    // The day's plan carried out through the rooms' screens: two guards posted in the defence room,
    // once a kitchen built by three builders in the first empty room when the stores cover it, two
    // survivors put to work there. Expeditions are then sent straight into the run: two at most,
    // three survivors each, to the first open point with something left (scouting on even days,
    // searching for food when it is short).
    ::testing::AssertionResult PlanDay(engine::TestDriver& d) {
        // The stages draw on the same idle survivors, so their order is a ranking: guards,
        // builders, kitchen workers, teams. Guard and kitchen posts stop at three idle, which is
        // one team; a build may use up those three. With six idle and nobody posted, two go on
        // guard, leaving four, a kitchen takes three more, and the one left over is too few for a
        // team that day.
        GameData& g = Game();
        auto defence = g.GetDefenceHouseData();
        // More than three idle means that one can be posted and a team of three still remains.
        if (g.GetNullTaskHeroList().size() > 3 && defence->HeroIDList.size() < 2) {
            auto open = TapRoom(kDefenceRoom, "SafeHouseDefenceUI/info/close");
            if (!open) return open;
            // Both conditions are read again on each turn, since a tap changes the room's list and
            // the idle list alike. With four idle and an empty room, one guard is posted and the
            // loop ends on the idle count, not on the two places.
            while (defence->HeroIDList.size() < 2 && g.GetNullTaskHeroList().size() > 3) {
                const int id = g.GetNullTaskHeroList().back()->ID;
                auto post = d.Tap(kGuardRoom + "info/ScrollViewr/Grid/" + std::to_string(id) + "/Button");
                if (!post) return post;
            }
            auto shut = d.Tap(kGuardRoom + "info/close");
            if (!shut) return shut;
            auto gone = WaitGone("SafeHouseDefenceUI");
            if (!gone) return gone;
        }
        // All of it has to hold: no kitchen standing, three builders, 70 morale, 60 metal and 10
        // units of power to spare. A power limit of 50 with 40 in use is just enough, with 41 it
        // is not. Because the test looks at the rooms and not at a flag, a demolished kitchen
        // makes it true again.
        if (g.GetHouseTypeNum(EHouseType_kitchen) == 0 && g.GetNullTaskHeroList().size() >= 3 && g.happy >= 70 &&
            g.metal >= 60 && g.GetPowerMax() - g.GetPowerUse() >= 10) {
            for (const auto& room : g.HouseDataList) {
                // If no room is empty, the loop runs out without building and the day goes on;
                // that is no failure.
                if (room->HouseType != EHouseType_null) continue;
                auto open = TapRoom(room->ID, "BuildChoiceUI/info/buildButton");
                if (!open) return open;
                for (const std::string& tap : {kRoomChoice + "info/Grid/3", kRoomChoice + "info/buildButton"}) {
                    auto t = d.Tap(tap);
                    if (!t) return t;
                }
                auto builders = d.RunUntilShown(kBuilders + "info/team/ButtonGo", 20);
                if (!builders) return builders;
                d.RunFor(0.5);
                for (const std::string& tap : {kBuilders + "info/ButtonAutoSetTeam", kBuilders + "info/team/ButtonGo"}) {
                    auto t = d.Tap(tap);
                    if (!t) return t;
                }
                // The record carries its new type right after the tap, so it can be checked at
                // once. The room's view follows later and is waited for below.
                if (room->HouseType != EHouseType_kitchen) return ::testing::AssertionFailure() << "no kitchen built";
                ++kitchens_;
                for (const char* panel : {"BuildHouseUI", "BuildChoiceUI"}) {
                    auto gone = WaitGone(panel);
                    if (!gone) return gone;
                }
                const int id = room->ID;
                auto built = d.WaitFor(
                    "the kitchen's build",
                    [id] {
                        auto view = HouseManager::Instance().GetHouse(id);
                        return view != nullptr && view->houseType == EHouseType_kitchen && view->BuildEffect.get() == nullptr;
                    },
                    400);
                if (!built) return built;
                // One build a day: the stores were compared with the cost of a single kitchen, and
                // the builders are used up.
                break;
            }
        }
        // Runs after the build, so a kitchen finished a moment ago can get its workers on the same
        // day if enough survivors are still idle.
        for (const auto& room : g.HouseDataList) {
            if (room->HouseType != EHouseType_kitchen || room->HeroIDList.size() >= 2 ||
                g.GetNullTaskHeroList().size() <= 3)
                continue;
            auto open = TapRoom(room->ID, "HouseFuncUI/close");
            if (!open) return open;
            while (room->HeroIDList.size() < 2 && g.GetNullTaskHeroList().size() > 3) {
                const int id = g.GetNullTaskHeroList().back()->ID;
                // The slots are numbered from 0, so the present head count is the number of the
                // first free one: 0 for an empty kitchen and 1 once somebody works there. The
                // count is read on each turn, as the pick below raises it.
                auto slot = d.Tap(kRoom + "info/heros/" + std::to_string(room->HeroIDList.size()));
                if (!slot) return slot;
                auto picker = d.RunUntilShown(kHeroPicker + "close", 40);
                if (!picker) return picker;
                d.RunFor(0.5);
                auto pick = d.Tap(kHeroPicker + "info/ScrollView/Grid/" + std::to_string(id) + "/Button");
                if (!pick) return pick;
                auto back = WaitGone("ChoiceHeroUI");
                if (!back) return back;
                d.RunFor(0.5);
            }
            auto shut = d.Tap(kRoom + "close");
            if (!shut) return shut;
            auto gone = WaitGone("HouseFuncUI");
            if (!gone) return gone;
        }
        // A copy taken after all postings, so nobody who has just been given work is sent away.
        // The loop below shortens this copy itself as teams are formed.
        auto idle = g.GetNullTaskHeroList();
        // Four units of food for each survivor: six survivors are short at 23 and not at 24.
        const bool hungry = g.food < 4 * g.GetHeroTotleNum();
        // A point can take a team if it is not the shelter, has no expedition on its way and is
        // not cleared.
        auto free = [&](const std::shared_ptr<MapSceneData>& s) {
            return !s->BSafeHouse && !g.GetTaskBySceneID(s->ID) && !s->BClear();
        };
        // With seven idle and no expedition out, two teams leave and one survivor stays. An
        // expedition that is still in the list counts towards the two.
        while (idle.size() >= 3 && g.TaskDataList.size() < 2) {
            std::shared_ptr<MapSceneData> pick;
            int type = ETask_See;
            // Three passes in falling order of preference; the test of `pick` makes the first
            // match win, both within a pass and across them. This one looks for a scouted point
            // that has food left, and only when food is short.
            for (const auto& s : MapDataManager::Instance().MapSceneDataList) {
                if (hungry && !pick && free(s) && s->BSee && s->food_num > 0) {
                    pick = s;
                    type = ETask_Search;
                }
            }
            for (const auto& s : MapDataManager::Instance().MapSceneDataList) {
                // The task type needs no change here, since it starts out as ETask_See on each
                // turn of the outer loop.
                if (!pick && g.day % 2 == 0 && free(s) && !s->BSee) pick = s;
            }
            for (const auto& s : MapDataManager::Instance().MapSceneDataList) {
                // The fallback takes the first free point of any kind, and the point decides the
                // work: one already scouted is searched, one not yet scouted is scouted.
                if (pick || !free(s)) continue;
                pick = s;
                type = s->BSee ? ETask_Search : ETask_See;
            }
            // With no free point left, the idle stay at home and the day still counts as planned.
            if (!pick) break;
            auto t = std::make_shared<TaskData>(pick->ID, type);
            t->SetHeroList({idle[0]->ID, idle[1]->ID, idle[2]->ID});
            idle.erase(idle.begin(), idle.begin() + 3);
            // Adding the task lengthens TaskDataList, which ends the loop at two, and makes free()
            // turn this point down, so a second team goes somewhere else.
            g.AddTask(t);
            ++sent_;
        }
        return ::testing::AssertionSuccess();
    }

    // Counts builds and not kitchens standing, so one that is demolished and built again adds 2.
    // Like sent_, it runs over the whole test.
    int kitchens_ = 0;
    int sent_ = 0;
    // The scripted day on a screen of that size, its screens saved as /tmp/e2e-day-<screen>-<size>.png.
    void ScriptedDay(int width, int height);

    // Text of the last attack report read. It stays until the next one, so a test clears it before
    // the night it wants to judge; otherwise an earlier night's result could pass for the new one.
    std::string safeResult_;
    // Includes the fights: an attack dialog raises both this and fights_.
    int dialogs_ = 0;
    int fights_ = 0;
    // Times the day ended only after a confirmation, which is what happens when nobody is on
    // guard.
    int confirmations_ = 0;
    // Last snapshot of RunState. Mark, Changes and the helmet preparation of the scripted day set
    // it.
    std::map<std::string, int> mark_;
    // Bytes of the save at the last Mark, also used by the scripted day to show that the morning
    // wrote a different file.
    std::vector<char> saved_;
};

// A new game from the title and its first day played through the screens: a guard posted in the
// defence room, a workshop built by three builders, a trap made there, a helmet put on through the
// survivor sheet, a team sent from the map; End Day, the night with the team's call for help
// declined and the shelter's attack fought, its reports, and Next to day 2 with the save written.
// Each step changes only what it should, and nothing is saved until the day changes.
void GameplayE2ETest::ScriptedDay(int width, int height) {
    // Set before the launch. The text checks further down, such as the one for the day label, are
    // written in this language.
    Language::Type = 1;
    engine::Random::Seed(2718u);
    // ASSERT_TRUE leaves just the function it stands in, and that function has to return void. The
    // two tests that call this one do nothing afterwards, so a failed launch ends them too.
    ASSERT_TRUE(LaunchAsShipped(width, height));
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // Puts the screen size into the file name, so the two sizes do not overwrite each other:
    // shot("map") ends in "map-1280x720.png" on the wide screen. The steps copy this lambda, and
    // it holds its own copy of size.
    const auto shot = [size](const std::string& what) { return ShotFile("e2e-day-") + what + "-" + size + ".png"; };
    // These locals carry values from one step to later ones. The steps hold references to them,
    // which stay valid because the scenario runs to its end before this function returns.
    std::shared_ptr<HeroData> hero;
    std::string slotPath;
    int guard = 0, worker = 0, scout = 0, point = 0;
    std::vector<int> builders;
    size_t carDoors = 0;
    // Held out here because it is created in one step and has to live on through the later steps
    // of the night.
    std::unique_ptr<engine::ScriptedRandom> random;
    const auto steps = J::Script({
        J::NewGameSteps(),
        J::IntroEntered(),
        J::HudShows(1),
        {
            J::Expect("the new run is saved in slot 1",
                      [&] {
                          // Noted for the checks at the end. file_size throws if there is no file,
                          // and it is reached only once the run is live and the slot number is
                          // right.
                          slotPath = SlotPath();
                          return GameRun::Instance().Live() && Game().LoadIndex == 1 &&
                                 std::filesystem::file_size(slotPath) > 0;
                      }),
            ScenarioStep::RunUntil(
                "every survivor stands in the shelter",
                [] {
                    // An actor without a root transform has not been put into the scene yet. The
                    // test for an empty list after the loop is needed because a loop over no
                    // actors would otherwise count as everybody being there.
                    for (const auto& h : HeroManager::Instance().HeroList)
                        if (h->RootTrans() == nullptr) return false;
                    return !HeroManager::Instance().HeroList.empty();
                },
                80),
            Mark("the first morning"),
        },
        // A guard.
        OpenRoom(kDefenceRoom, "SafeHouseDefenceUI/info/close"),
        {
            ScenarioStep::Check("the first idle survivor is posted",
                                [&](engine::TestDriver& d) {
                                    // The entries of the room's list are named by survivor ID, so
                                    // the ID is both the way to the button and what the later
                                    // checks use to name the guard.
                                    guard = Game().GetNullTaskHeroList().front()->ID;
                                    return d.Tap(kGuardRoom + "info/ScrollViewr/Grid/" + std::to_string(guard) +
                                                 "/Button");
                                }),
            ScenarioStep::Tap(kGuardRoom + "info/close"),
            Gone(kGuardRoom + "info"),
            Changes("one guard in the defence room",
                    [&] {
                        // Posting touches three entries: the survivor's duty, the survivor's room
                        // and the head count of the room. A change in the stores or in anybody
                        // else would fail here.
                        return std::set<std::string>{Survivor(guard) + " duty", Survivor(guard) + " room",
                                                     "room 10 people"};
                    }),
            J::Expect("the guard stands in the defence room",
                      [&] {
                          return Game().GetDefenceHouseData()->HeroIDList == std::vector<int>{guard} &&
                                 Game().GetHeroDataByID(guard)->State == HState_Defence;
                      }),
        },
        // A workshop in the empty room, built by the three first idle survivors.
        {
            J::Expect("the three first idle survivors are noted",
                      [&] {
                          // Has to come before the build, because afterwards these three are no
                          // longer at the head of the idle list. Fewer than three fails here, with
                          // a clearer cause than a builders' screen that does not accept the team.
                          // Clearing first keeps the check repeatable.
                          builders.clear();
                          for (const auto& h : Game().GetNullTaskHeroList()) builders.push_back(h->ID);
                          if (builders.size() < 3) return false;
                          builders.resize(3);
                          return true;
                      }),
        },
        BuildWorkshop(),
        {
            Changes("the room typed and paid, its builders busy",
                    [&] {
                        // The builders' duty and room and the head count of room 11 are left out
                        // on purpose of the check: building takes their AP and does not move them
                        // into the room.
                        std::set<std::string> c = {"happy", "metal", "room 11 type"};
                        for (int id : builders) c.insert(Survivor(id) + " busy");
                        return c;
                    }),
            J::Expect("a workshop for 30 morale and 50 metal",
                      [] {
                          // These are the stores after paying, so the morning began with 60 + 30 =
                          // 90 morale and 40 + 50 = 90 metal.
                          return Game().GetHouseData(kWorkshopRoom)->HouseType == EHouseType_make &&
                                 Game().happy == 60 && Game().metal == 40;
                      }),
        },
        // A trap, made by the next idle survivor.
        OpenRoom(kWorkshopRoom, "HouseFuncUI/close"),
        {
            ScenarioStep::Check("the workshop screen",
                                [shot](engine::TestDriver& d) { return d.Screenshot(shot("room")); }),
            ScenarioStep::Tap(kRoom + "info/heros/0"),
            ScenarioStep::RunUntilShown(kHeroPicker + "close", 40),
            ScenarioStep::Wait(16),
            ScenarioStep::Check("the picker lists the next idle survivor",
                                [&](engine::TestDriver& d) {
                                    // With the guard posted and the builders' AP spent, the front
                                    // of the idle list is a survivor who has done nothing yet
                                    // today.
                                    worker = Game().GetNullTaskHeroList().front()->ID;
                                    return d.Tap(kHeroPicker + "info/ScrollView/Grid/" + std::to_string(worker) +
                                                 "/Button");
                                }),
            Gone(kHeroPicker + "info"),
            ScenarioStep::Wait(16),
            ScenarioStep::Tap(kRoom + "ok"),
            Gone(kRoom + "info"),
            Changes("one trap for 15 morale and 15 metal, its maker busy",
                    [&] {
                        // The trap is there at once and its maker does not stay in the room, so
                        // neither a duty nor the head count is named. The stores go on from the
                        // workshop: 60 - 15 = 45 morale and 40 - 15 = 25 metal.
                        return std::set<std::string>{"happy", "metal", "traps", Survivor(worker) + " busy"};
                    }),
            J::Expect("the stores after the trap", [] { return Game().happy == 45 && Game().metal == 25; }),
        },
        // The helmet, through the survivor sheet.
        {
            ScenarioStep::Check("a survivor in view and a helmet in the store",
                                [&](engine::TestDriver& d) -> ::testing::AssertionResult {
                                    Hero* actor = FirstActor(d);
                                    if (actor == nullptr) return ::testing::AssertionFailure() << "no actor";
                                    hero = actor->herodata;
                                    // A helmet that is already worn is taken off the record and
                                    // the model first, so that the checks later on see this helmet
                                    // being put on and not one that was there before.
                                    if (hero->EquipID1 > 0) Game().WearOffEquip(hero->ID, 1);
                                    actor->SetHelmet(0);
                                    HeroManager::Instance().BUpdate = false;  // it stands under the finger
                                    actor->SetPosition({-180, 0, 0});
                                    if (!Game().AddEquipItem(kRiotHelmet))
                                        return ::testing::AssertionFailure() << "no riot helmet";
                                    // The mark is taken again after the preparation, so taking off
                                    // an old helmet or adding one to the store is not blamed on
                                    // the sheet. saved_ keeps the bytes of the first morning.
                                    mark_ = RunState();
                                    return ::testing::AssertionSuccess();
                                }),
            ScenarioStep::Check("tap the survivor",
                                [](engine::TestDriver& d) {
                                    // The survivor stands in the scene and is no widget, so the
                                    // tap is aimed through the game's camera.
                                    return d.TapObject(kSurvivorModel, GameCamera::Instance->GetCamera());
                                }),
            ScenarioStep::RunUntilShown(kSheet + "info/close", 20),
            ScenarioStep::Wait(16),
            ScenarioStep::Check(
                "the sheet names the survivor",
                [&](engine::TestDriver& d) { return d.ExpectText(kSheet + "info/name", hero->GetName()); }),
            ScenarioStep::Tap(kSheet + "info/1"),
            ScenarioStep::RunUntilShown(kPicker + "ok", 20),
            ScenarioStep::Wait(16),
            ScenarioStep::ExpectShown(kPicker + "ScrollView/Grid/" + std::to_string(kRiotHelmet)),
            ScenarioStep::Tap(kPicker + "ScrollView/Grid/" + std::to_string(kRiotHelmet)),
            ScenarioStep::Tap(kPicker + "ok"),
            J::Expect("the survivor wears the helmet, record and actor",
                      [&] {
                          // Three places have to agree: the survivor's record, the store's item as
                          // worn by this survivor, and the "Helmet" part on the model. The actor
                          // is looked up again by ID, and the null test comes before its model is
                          // touched.
                          Hero* actor = HeroManager::Instance().GetHeroByID(hero->ID);
                          return hero->EquipID1 == kRiotHelmet &&
                                 Game().GetWearEquipItem(kRiotHelmet, hero->ID) != nullptr &&
                                 actor != nullptr && actor->Character->Get("Helmet") != nullptr;
                      }),
            ScenarioStep::RunUntil(
                "the picker closes", [] { return engine::GameObject::Find(kPicker + "ok") == nullptr; }, 40),
            ScenarioStep::Check("the sheet's attributes count the helmet",
                                [&](engine::TestDriver& d) {
                                    // The labels count from 1 and the attributes from 0, so label
                                    // 1 shows attribute 0. The expected number is computed after
                                    // the helmet is on and therefore includes it.
                                    return d.ExpectText(kSheet + "info/att/1",
                                                        std::to_string(hero->GetAttValue(0)));
                                }),
            ScenarioStep::Tap(kSheet + "info/close"),
            ScenarioStep::RunUntil(
                "the sheet closes", [] { return engine::GameObject::Find(kSheet + "info/close") == nullptr; },
                40),
            J::Expect("the walkers walk again", [] { return HeroManager::Instance().BUpdate; }),
            Changes("only the helmet changed",
                    [&] { return std::set<std::string>{Survivor(hero->ID) + " helmet"}; }),
            ScenarioStep::Tap(J::kHud + "AnchorB/right/Button3"),
            ScenarioStep::RunUntilShown(J::kMenu + "close", 40),
            ScenarioStep::Wait(16),
            ScenarioStep::Check(
                "the menu shows the helmet worn",
                [&](engine::TestDriver& d) -> ::testing::AssertionResult {
                    // Follows the helmet into a second screen: the entry is found by the
                    // survivor's ID, and its first attribute and its first equipment slot are
                    // compared with the record.
                    const std::string entry = J::kMenu + "info/heroGrid/" + std::to_string(hero->ID);
                    auto r = d.ExpectText(entry + "/att/1", std::to_string(hero->GetAttValue(0)));
                    if (!r) return r;
                    engine::GameObject* icon = d.FindAny(entry + "/1/icon");
                    auto* tex = icon ? icon->GetComponent<engine::UITexture>() : nullptr;
                    // The icon's name only has to occur somewhere in the texture's string, which
                    // may hold more than the name. An absent icon or texture component falls
                    // through to the failure below.
                    if (tex &&
                        tex->texture.find(Game().GetEquipItem(kRiotHelmet)->GetIcon()) != std::string::npos)
                        return ::testing::AssertionSuccess();
                    return ::testing::AssertionFailure() << "the menu's helmet slot is empty";
                }),
            ScenarioStep::Tap(J::kMenu + "close"),
            Gone(J::kMenu + "info"),
        },
        // A team sent from the map: a point, a scouting task, the last idle survivor, go; the car leaves.
        {
            ScenarioStep::Tap(J::kHud + "AnchorB/right/Button1"),
            ScenarioStep::RunUntilShown(kMap + "type1/close", 40),
            ScenarioStep::Wait(16),
            ScenarioStep::Check("the day map",
                                [shot](engine::TestDriver& d) { return d.Screenshot(shot("map")); }),
            ScenarioStep::Check("an unscouted point in reach is tapped",
                                [&](engine::TestDriver& d) -> ::testing::AssertionResult {
                                    MapDataManager& maps = MapDataManager::Instance();
                                    // Takes the first point, in map order, that is neither the
                                    // shelter nor scouted and that a finger can actually hit.
                                    for (int m : maps.MapOpenIDList) {
                                        for (const auto& s : maps.GetSceneDataListByMapId(m)) {
                                            if (s->BSafeHouse || s->BSee) continue;
                                            const std::string path = kMap + "map/info/" + std::to_string(s->MapID) +
                                                                     "/" + std::to_string(s->ID);
                                            auto target = engine::TapTarget::Widget(d.FindAny(path), path);
                                            // A point can lie outside the view or under something
                                            // else. Which one is hit first depends on the screen
                                            // size, so the two scripted days may send their teams
                                            // to different points; later steps therefore go by
                                            // `point` and not by a literal ID.
                                            if (!target.placed() || !target.Reached()) continue;
                                            point = s->ID;
                                            return d.Tap(path);
                                        }
                                    }
                                    return ::testing::AssertionFailure() << "no unscouted point in reach";
                                }),
            ScenarioStep::RunUntilShown(kTask + "info/1", 20),
            ScenarioStep::Wait(16),
            ScenarioStep::Tap(kTask + "info/1"),
            ScenarioStep::Check("the team selection, past any confirmation",
                                [](engine::TestDriver& d) -> ::testing::AssertionResult {
                                    // Waits for the team screen or a confirmation, whichever comes
                                    // first, and ignores the result; the wait for ButtonGo below
                                    // is the one that fails if neither appeared.
                                    d.RunUntil(
                                        [&] {
                                            return d.IsShown(kTeam + "info/team/ButtonGo") ||
                                                   d.IsShown(kBox + "ButtonConfim");
                                        },
                                        20);
                                    if (d.IsShown(kBox + "ButtonConfim")) {
                                        auto ok = d.Tap(kBox + "ButtonConfim");
                                        if (!ok) return ok;
                                    }
                                    auto shown = d.RunUntilShown(kTeam + "info/team/ButtonGo", 20);
                                    if (!shown) return shown;
                                    d.RunFor(0.5);
                                    return ::testing::AssertionSuccess();
                                }),
            ScenarioStep::Check("the last idle survivor joins the team",
                                [&](engine::TestDriver& d) -> ::testing::AssertionResult {
                                    // Six survivors less one guard, three builders and one trap
                                    // maker leave exactly one. Any other count means that an
                                    // earlier step used up the wrong number.
                                    const auto idle = Game().GetNullTaskHeroList();
                                    if (idle.size() != 1)
                                        return ::testing::AssertionFailure() << idle.size() << " idle survivors";
                                    scout = idle.front()->ID;
                                    return d.Tap(kTeam + "info/ScrollViewr/Grid/" + std::to_string(scout) + "/Button");
                                }),
            ScenarioStep::Tap(kTeam + "info/team/ButtonGo"),
            Gone(kTeam + "info"),
            Gone(kTask + "info"),
            Changes("one expedition with its survivor away",
                    [&] { return std::set<std::string>{"expeditions", Survivor(scout) + " duty"}; }),
            J::Expect("the expedition scouts the point with the survivor",
                      [&] {
                          // Whole lists are compared, so a second expedition or an extra team
                          // member fails as well as a wrong point.
                          const auto& tasks = Game().TaskDataList;
                          return tasks.size() == 1 && tasks[0]->SceneID == point && tasks[0]->TaskType == ETask_See &&
                                 tasks[0]->HeroIDList == std::vector<int>{scout} &&
                                 Game().GetHeroDataByID(scout)->State == HState_Task_See;
                      }),
            ScenarioStep::Check("the car's door is counted",
                                [&](engine::TestDriver& d) {
                                    // The count covers the whole session, so it is noted before
                                    // the map closes and the next check asks for exactly one more.
                                    carDoors = d.Sounds().CountOf("cardoor_soundpkg");
                                    return ::testing::AssertionSuccess();
                                }),
            ScenarioStep::Tap(kMap + "type1/close"),
            Gone(kMap + "type1"),
            ScenarioStep::Check("the car leaves",
                                [&](engine::TestDriver& d) -> ::testing::AssertionResult {
                                    d.RunFor(1.0);
                                    if (d.Sounds().CountOf("cardoor_soundpkg") == carDoors + 1)
                                        return ::testing::AssertionSuccess();
                                    return ::testing::AssertionFailure() << "no car door";
                                }),
            Changes("closing the map changed nothing", [] { return std::set<std::string>{}; }),
        },
        // End Day: the night, the team ambushed and its call declined, the shelter attacked and defended.
        {
            ScenarioStep::Tap(J::kHud + "AnchorBL/nextDay"),
            ScenarioStep::RunUntilShown(kNight + "TimeLabel", 80),
            ScenarioStep::ExpectText(kNight + "TimeLabel", "01:00"),
            J::Expect("the team's ambush roll is scripted to hit",
                      [&] {
                          // Put in place at this point and not at the start, so the draws made
                          // during the day still come from the seeded source, which it is built
                          // on. The 0 has to be queued while the clock is still ahead of the call,
                          // which the checks below expect at 07:00.
                          random = std::make_unique<engine::ScriptedRandom>(engine::Random::source());
                          random->Queue(0);
                          return true;
                      }),
            ScenarioStep::Check("the clock runs to the call",
                                [&](engine::TestDriver& d) {
                                    // The call's entry in the night's list is named by the ID of
                                    // the point the team was sent to.
                                    return d.RunUntilShown(kNight + "EventGrid/" + std::to_string(point) + "/bg", 200);
                                }),
            ScenarioStep::ExpectText(kNight + "TimeLabel", "07:00"),
            ScenarioStep::Check("the night with its call",
                                [shot](engine::TestDriver& d) { return d.Screenshot(shot("night")); }),
            ScenarioStep::Check("the call is tapped",
                                [&](engine::TestDriver& d) {
                                    return d.Tap(kNight + "EventGrid/" + std::to_string(point) + "/bg");
                                }),
            ScenarioStep::RunUntilShown(kEvent + "info/tipLabel", 20),
            ScenarioStep::Wait(16),
            ScenarioStep::Check("the rescue dialog",
                                [shot](engine::TestDriver& d) { return d.Screenshot(shot("event")); }),
            // The only guard must stay home: the call is declined, and the shelter's attack roll hits.
            J::Expect("the attack roll is scripted to hit",
                      [&] {
                          // Queued before the call is declined, because the night goes on as soon
                          // as the dialog closes and the attack follows from there.
                          random->Queue(0);
                          return true;
                      }),
            ScenarioStep::Tap(kEvent + "info/cancle"),
            ScenarioStep::RunUntil(
                "the rescue dialog closes", [] { return engine::GameObject::Find(kEvent + "info") == nullptr; }, 20),
            J::Expect("nobody went to the rescue",
                      [&] {
                          // Declining leaves the expedition marked as attacked but without relief:
                          // still the one scout in the team, and the guard still at the shelter
                          // for the attack that comes next.
                          const auto& tasks = Game().TaskDataList;
                          return tasks.size() == 1 && tasks[0]->BAttacked && !tasks[0]->BSendRecude &&
                                 tasks[0]->HeroIDList == std::vector<int>{scout} &&
                                 Game().GetHeroDataByID(guard)->State == HState_Defence;
                      }),
            ScenarioStep::RunUntilShown(kEvent + "info/go", 80),
            ScenarioStep::Wait(16),
            ScenarioStep::Check("the attack dialog",
                                [shot](engine::TestDriver& d) { return d.Screenshot(shot("attack")); }),
            ScenarioStep::Tap(kEvent + "info/go"),
            ScenarioStep::RunUntilShown(kBattle + "/battle", 40),
            ScenarioStep::Wait(48),
            ScenarioStep::Check("the shelter's battle",
                                [shot](engine::TestDriver& d) { return d.Screenshot(shot("battle")); }),
            ScenarioStep::RunUntil(
                "the playback ends", [] { return engine::GameObject::Find(kBattle + "/battle") == nullptr; }, 2400),
            ScenarioStep::RunUntilShown(kNight + "AnchorB/Next", 400),
        },
        // The reports, each read once, then Next.
        {
            ScenarioStep::Check("every report is read once",
                                [this](engine::TestDriver& d) { return ReadReports(d); }),
            J::Expect("nothing saved in the night", [&] { return FileBytes(slotPath) == saved_; }),
            ScenarioStep::Tap(kNight + "AnchorB/Next"),
            ScenarioStep::RunUntil("day 2", [] { return Game().day == 2; }, 40),
            ScenarioStep::RunUntil(
                "the night closes", [] { return engine::GameObject::Find(kNight + "TimeLabel") == nullptr; }, 40),
            ScenarioStep::ExpectText(J::kHud + "AnchorT/Label", "天数:2"),
            J::Expect("the save holds day 2 as the run has it",
                      [&] {
                          // Two separate claims: the file differs from that of the first morning,
                          // so it was written again, and it equals the live run byte for byte. The
                          // copy into a vector of char gives both sides the same type to compare.
                          const auto bytes = FileBytes(slotPath);
                          const auto live = Game().Serialize();
                          return bytes != saved_ && bytes == std::vector<char>(live.begin(), live.end());
                      }),
            J::Expect("the expedition is home and the workshop kept",
                      [&] {
                          return Game().TaskDataList.empty() &&
                                 Game().GetHouseData(kWorkshopRoom)->HouseType == EHouseType_make;
                      }),
        },
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
    // The check above is an EXPECT, so this is reached after a failed scenario too. If the run
    // stopped before the night, the pointer is still null and the reset does nothing.
    random.reset();
}

TEST_F(GameplayE2ETest, AScriptedDay) {
    ScriptedDay(1280, 720);
}

// Same steps on a narrower shape, 1024 by 768. Less of the shelter and the map fits in its width,
// so this leans harder on TapRoom bringing a room into view and on the search for a point within
// reach.
TEST_F(GameplayE2ETest, AScriptedDayOnAFourByThreeScreen) {
    ScriptedDay(1024, 768);
}

namespace {

// The slot's file is the run as it stands, on the given day.
::testing::AssertionResult SavedAsLive(const std::string& path, int day) {
    // Serializes the run at the time of the call, so nothing may alter the run between the
    // morning's save and this check, or the two differ without the save being at fault.
    const auto bytes = FileBytes(path);
    const auto live = Game().Serialize();
    if (Game().day != day) return ::testing::AssertionFailure() << "day " << Game().day;
    if (bytes != std::vector<char>(live.begin(), live.end())) {
        // Finds the first differing byte for the message. With "abc" saved and "abd" live it stops
        // at 2; if one is the beginning of the other, it stops at the shorter length. The cast
        // brings the live byte to the type of the saved one before they are compared.
        size_t at = 0;
        while (at < bytes.size() && at < live.size() && bytes[at] == static_cast<char>(live[at])) ++at;
        return ::testing::AssertionFailure() << "the save is not the run of day " << day << ": " << bytes.size()
                                             << " bytes saved, " << live.size() << " live, first difference at " << at;
    }
    return ::testing::AssertionSuccess();
}

// Goes by hit points and not by the length of the list, so a record with none left is not counted
// as a survivor.
int Living() {
    int n = 0;
    for (const auto& h : Game().HeroDataList) n += h->HP >= 1 ? 1 : 0;
    return n;
}

}  // namespace

// Five nights through the screens with two veterans on guard, the save written each morning; the
// sixth night's attack is fought and won: nobody lost, the report says so, day 7 is saved.
TEST_F(GameplayE2ETest, SixDaysAndTheTideAttackHeldByVeterans) {
    Language::Type = 1;
    engine::Random::Seed(6106u);
    ASSERT_TRUE(LaunchAsShipped());
    std::vector<ScenarioStep> nights;
    // The day is captured by value because the steps run long after this loop has ended. Night 1
    // is paired with a check for day 2, night 5 with one for day 6.
    for (int day = 1; day <= 5; ++day) {
        nights.push_back(ScenarioStep::Check("night " + std::to_string(day),
                                             [this](engine::TestDriver& d) { return PlayNight(d); }));
        nights.push_back(ScenarioStep::Check("the morning of day " + std::to_string(day + 1) + " is saved",
                                             [this, day](engine::TestDriver&) { return SavedAsLive(SlotPath(), day + 1); }));
    }
    int survivors = 0;
    const auto steps = J::Script({
        J::NewGameSteps(),
        J::IntroEntered(),
        J::HudShows(1),
        PostVeterans(2, 20000),
        {J::Expect("no danger with the veterans", [] { return Game().GetSafeHouseDangerPct() == 0; })},
        nights,
        {
            J::Expect("the sixth morning, everyone alive",
                      [&] {
                          // Sets the stage for the sixth night alone: the head count is noted, and
                          // the report text and fights from the first five nights are dropped.
                          // confirmations_ is not reset, so the 0 asked for below covers all six
                          // nights.
                          survivors = Living();
                          safeResult_.clear();
                          fights_ = 0;
                          return Game().day == 6 && survivors == 6;
                      }),
            ScenarioStep::Check("the tide night", [this](engine::TestDriver& d) { return PlayNight(d); }),
            J::Expect("the attack was fought and won", [&] {
                // No confirmation shows that the guards were on duty each time, a single fight
                // that the attack came once, and the report's text that it was won.
                return confirmations_ == 0 && fights_ == 1 && safeResult_ == Language::GetLanguage(Language::zhandoushengli);
            }),
            J::Expect("nobody was lost and the rooms stand",
                      [&] { return Living() == survivors && Game().GetDefenceHouseData()->HeroIDList.size() == 2; }),
            ScenarioStep::ExpectText(J::kHud + "AnchorT/Label", "天数:7"),
            ScenarioStep::Check("day 7 is saved", [this](engine::TestDriver&) { return SavedAsLive(SlotPath(), 7); }),
        },
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
    // Holds because each fight is also a dialog, and fights_ was set back after the fifth night
    // while dialogs_ kept counting.
    EXPECT_GE(dialogs_, fights_);
}

// The same five nights, then on day 6 the veterans are taken off guard and seven recruits join:
// the tide attack is lost, the workshop is demolished and the idle die, eleven at most; the report
// says so and day 7 is saved with the two left.
TEST_F(GameplayE2ETest, SixDaysAndTheTideAttackWithNobodyOnGuard) {
    Language::Type = 1;
    engine::Random::Seed(6106u);
    ASSERT_TRUE(LaunchAsShipped());
    std::vector<ScenarioStep> nights;
    for (int day = 1; day <= 5; ++day)
        nights.push_back(ScenarioStep::Check("night " + std::to_string(day),
                                             [this](engine::TestDriver& d) { return PlayNight(d); }));
    // The opposite of PostVeterans: the room is opened once and both guards are taken off before
    // it is closed.
    std::vector<ScenarioStep> offDuty = OpenRoom(kDefenceRoom, "SafeHouseDefenceUI/info/close");
    for (int k = 0; k < 2; ++k)
        offDuty.push_back(ScenarioStep::Check("a veteran goes off guard", [](engine::TestDriver& d) {
            // Guards stand in the left list, ScrollViewl, while the idle to be posted stand in the
            // right one, ScrollViewr. Taking the front each time works because a guard who leaves
            // drops out of HeroIDList.
            const auto& guards = Game().GetDefenceHouseData()->HeroIDList;
            if (guards.empty()) return ::testing::AssertionFailure() << "nobody on guard";
            return d.Tap(std::string(kGuardRoom) + "info/ScrollViewl/Grid/" + std::to_string(guards.front()) + "/Button");
        }));
    offDuty.push_back(ScenarioStep::Tap(kGuardRoom + "info/close"));
    offDuty.push_back(Gone(kGuardRoom + "info"));
    // The workshop goes up on the first day, while three survivors are idle to build it. Without
    // it, the later check that the room is empty again would hold from the start and show nothing.
    const auto steps = J::Script({
        J::NewGameSteps(),
        J::IntroEntered(),
        J::HudShows(1),
        BuildWorkshop(),
        PostVeterans(2, 20000),
        nights,
        offDuty,
        {
            J::Expect("seven recruits join the six",
                      [&] {
                          // AddAHero on the game's data makes the record, and the call on
                          // HeroManager takes that record to give it an actor; the next step waits
                          // until both lists are equally long. Six and seven make 13, all idle
                          // since the guards were taken off, and 13 - 11 = 2 is the count expected
                          // after the attack.
                          for (int k = 0; k < 7; ++k) HeroManager::Instance().AddAHero(Game().AddAHero());
                          safeResult_.clear();
                          fights_ = 0;
                          confirmations_ = 0;
                          return Game().day == 6 && Living() == 13 && Game().GetNullTaskHeroList().size() == 13 &&
                                 Game().GetSafeHouseDangerPct() == 100;
                      }),
            ScenarioStep::RunUntil(
                "the recruits stand in the shelter",
                [] { return HeroManager::Instance().HeroList.size() == Game().HeroDataList.size(); }, 80),
            ScenarioStep::Check("the tide night", [this](engine::TestDriver& d) { return PlayNight(d); }),
            J::Expect("the day ended once confirmed, the attack fought and lost", [&] {
                // Exactly one confirmation since the reset: ending the day with an empty defence
                // room has to be confirmed, in contrast to the test above.
                return confirmations_ == 1 && fights_ == 1 && safeResult_ == Language::GetLanguage(Language::zhandoushibai);
            }),
            J::Expect("the workshop is demolished",
                      [] { return Game().GetHouseData(kWorkshopRoom)->HouseType == EHouseType_null; }),
            J::Expect("eleven idle died, two are left", [] { return Living() == 2; }),
            ScenarioStep::ExpectText(J::kHud + "AnchorT/Label", "天数:7"),
            ScenarioStep::Check("day 7 is saved", [this](engine::TestDriver&) { return SavedAsLive(SlotPath(), 7); }),
        },
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
}

// Sixty days of a new run played through the screens: each day planned through the rooms, End Day,
// the night with its dialogs answered and its reports read, Next, and the morning's save checked;
// a lost run ends on the game-over screen. A kitchen demolished in an attack is built again.
TEST_F(GameplayE2ETest, SixtyDaysThroughTheScreens) {
    constexpr int kDays = 60;
    Language::Type = 1;
    engine::Random::Seed(4242u);
    ASSERT_TRUE(LaunchAsShipped());
    // Day on which the run was lost, or 0 while it goes on. The steps hold a reference to it,
    // which is good until the scenario has run.
    int lostOn = 0;
    std::vector<ScenarioStep> days;
    for (int day = 1; day <= kDays; ++day) {
        days.push_back(ScenarioStep::Check("day " + std::to_string(day), [this, day, &lostOn](engine::TestDriver& d) {
            // After a loss the remaining steps still run, but pass at once, so a lost run does not
            // turn each later day into a failure.
            if (lostOn != 0) return ::testing::AssertionSuccess();
            // The number of the step and the game's own day have to stay in step; a day skipped or
            // played twice shows up here.
            if (Game().day != day) return ::testing::AssertionFailure() << "on day " << Game().day;
            auto planned = PlanDay(d);
            if (!planned) return planned;
            auto night = PlayNight(d);
            // PlayNight has no result of its own for a lost run: it fails because the night does
            // not reach its end. That failure is accepted only if the game-over screen is up, so
            // any other broken night is still reported.
            if (!night && d.IsShown(J::kGameOver + "Label")) {
                lostOn = day;
                return ::testing::AssertionSuccess();
            }
            if (!night) return night;
            return SavedAsLive(SlotPath(), day + 1);
        }));
    }
    const auto steps = J::Script({J::NewGameSteps(), J::IntroEntered(), J::HudShows(1), days});
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
    // A lost run counts up to and including the day it was lost on; otherwise all 60 count.
    const int played = lostOn != 0 ? lostOn : kDays;
    std::cout << "played " << played << (lostOn ? " days (lost)" : " days") << ", dialogs " << dialogs_
              << ", fights " << fights_ << ", expeditions " << sent_ << ", kitchens " << kitchens_ << "\n";
    // These floors keep an early loss from passing: a run lost on day 12 has no failed step, but
    // is turned down here.
    EXPECT_GE(played, 20);
    EXPECT_GE(kitchens_, 1);
    EXPECT_GE(sent_, 10);
    // One attack for each full six days. The division is whole-numbered: 60 days ask for 10
    // fights, 45 for 7 and 20 for 3.
    EXPECT_GE(fights_, played / 6);
}

// A slot written by the run's own save: day 40, maps 1 up and 31 open past 60 %, point 92 scouted,
// eight veterans. The first night opens the last map; the next day a team of `team` goes to
// its point, and that night its call is answered with one of the two guards.
class GameplayE2EFinalRescueTest : public GameplayE2ETest {
protected:
    // Serves as the expedition's target, as the key for finding its task again and as the name of
    // its call in the night's list.
    static constexpr int kFinalPoint = 93;

    void StartFromSlot() {
        // Seeded before the day is set up, so that the two survivors added there are drawn from
        // the same sequence each time.
        engine::Random::Seed(9301u);
        StartDay(1, [] {
            MapDataManager& maps = MapDataManager::Instance();
            maps.OpenMap(31);
            // Opens maps just until the share passes 60 per cent, so how many that takes depends
            // on the total. It stops short of 32, which has to be closed still for the night of
            // day 40 to open it.
            for (int m = 1; m <= 30 && maps.GetOpenPct() <= 60; ++m) maps.OpenMap(m);
            maps.GetSceneData(92)->BSee = true;
            Game().day = 40;
            // Two on top of the six a run has make the eight that the first rescue step asks for.
            for (int k = 0; k < 2; ++k) Game().AddAHero();
            // The list on the right is built before the assignment, so h->Att[3] still has its old
            // value there: three attributes are raised and the fourth is kept.
            for (const auto& h : Game().HeroDataList) h->Att = {20000, 20000, 20000, h->Att[3]};
            Game().food = 200;
            Game().metal = 200;
        });
    }

    // IDs of the team with its relief, noted when the relief joins, because the check after the
    // ending needs them when the battle is long over.
    std::vector<int> rescuers_;

    // The rescue's steps, through the night of day 41 to the battle's end.
    std::vector<ScenarioStep> RescueSteps(size_t team) {
        // `team` is the size before the relief joins, so the battle is fought by team + 1: 6 gives
        // the seven who win, 5 gives the six who lose. The lambdas copy it, since the steps run
        // after this method has returned.
        return J::Script({
            {J::Expect("the slot: 31 open, 92 scouted, more than 60 % of the maps open",
                       [] {
                           MapDataManager& maps = MapDataManager::Instance();
                           // Reads the set-up back from the started run, so that an error in the
                           // slot shows here and not as a map that fails to open a night later.
                           return Game().day == 40 && maps.bMapOpen(31) && !maps.bMapOpen(32) &&
                                  maps.GetSceneData(92)->BSee && maps.GetOpenPct() > 60 &&
                                  Game().HeroDataList.size() == 8;
                       })},
            PostVeterans(2, 20000),
            {
                ScenarioStep::Check("the shelter is safe",
                                    [](engine::TestDriver&) -> ::testing::AssertionResult {
                                        int hp = 0;
                                        // Despite its name this is a head count: it goes up by one
                                        // for each survivor who has at least one hit point.
                                        for (const auto& h : Game().HeroDataList) hp += h->HP >= 1 ? 1 : 0;
                                        if (Game().GetSafeHouseDangerPct() == 0 && hp == 8) return ::testing::AssertionSuccess();
                                        return ::testing::AssertionFailure() << "danger " << Game().GetSafeHouseDangerPct()
                                                                             << ", " << hp << " alive";
                                    }),
                ScenarioStep::Check("night 40", [this](engine::TestDriver& d) { return PlayNight(d); }),
                J::Expect("the last map opened", [] { return MapDataManager::Instance().bMapOpen(32); }),
                ScenarioStep::Check("day 40 saved", [this](engine::TestDriver&) { return SavedAsLive(SlotPath(), 41); }),
                J::Expect("a team goes to the last point",
                          [team] {
                              // Two of the eight are on guard, so six are idle and a team of 6
                              // takes them all. A larger team fails here, before the loop could
                              // read past the end of the list.
                              auto idle = Game().GetNullTaskHeroList();
                              if (idle.size() < team) return false;
                              std::vector<int> ids;
                              for (size_t k = 0; k < team; ++k) ids.push_back(idle[k]->ID);
                              auto t = std::make_shared<TaskData>(kFinalPoint, ETask_Search);
                              t->SetHeroList(ids);
                              Game().AddTask(t);
                              return true;
                          }),
                Gone(kUI + "ChangeDayEffectUI"),
                ScenarioStep::Tap(J::kHud + "AnchorBL/nextDay"),
                ScenarioStep::RunUntilShown(kNight + "EventGrid/" + std::to_string(kFinalPoint) + "/bg", 400),
                ScenarioStep::Tap(kNight + "EventGrid/" + std::to_string(kFinalPoint) + "/bg"),
                ScenarioStep::RunUntilShown(kEvent + "info/go", 20),
                ScenarioStep::Wait(16),
                ScenarioStep::Tap(kEvent + "info/go"),
                ScenarioStep::RunUntilShown(kTeam + "info/team/ButtonGo", 20),
                ScenarioStep::Wait(16),
                ScenarioStep::Check("a guard goes to the rescue",
                                    [](engine::TestDriver& d) {
                                        // The relief is chosen from the defence room's own list.
                                        // With a team of 6 there is nobody idle left, so a guard
                                        // is the one who can still go.
                                        const int id = Game().GetDefenceHouseData()->HeroIDList.front();
                                        return d.Tap(kTeam + "info/ScrollViewr/Grid/" + std::to_string(id) + "/Button");
                                    }),
                ScenarioStep::Tap(kTeam + "info/team/ButtonGo"),
                J::Expect("the relief joined the team",
                          [this, team] {
                              auto t = Game().GetTaskBySceneID(kFinalPoint);
                              // Kept while the task can still be found. The pointer is tested
                              // first, here and in the line below, because the lookup may return
                              // nothing.
                              if (t) rescuers_ = t->HeroIDList;
                              return t && t->BSendRecude && t->HeroIDList.size() == team + 1;
                          }),
                ScenarioStep::RunUntilShown(kBattle + "/battle", 40),
                ScenarioStep::RunUntil(
                    "the playback ends", [] { return engine::GameObject::Find(kBattle + "/battle") == nullptr; }, 2400),
            },
        });
    }
};

// Seven veterans win: the ending plays through its eight pages and the title comes back.
TEST_F(GameplayE2EFinalRescueTest, SevenWinAndTheEndingLeadsBackToTheTitle) {
    StartFromSlot();
    const std::string ending = kUI + "EndMovieUI/";
    std::vector<ScenarioStep> pages;
    // The eight pages are turned one by one: a wait, then a tap on the background. The wait comes
    // before the tap because a page does not turn earlier.
    for (int page = 0; page < 8; ++page) {
        pages.push_back(ScenarioStep::Wait(100));  // a page stays at least three seconds
        pages.push_back(ScenarioStep::Tap(ending + "bg"));
    }
    const auto steps = J::Script({
        RescueSteps(6),
        {
            ScenarioStep::RunUntilShown(ending + "bg", 80),
            ScenarioStep::Wait(40),
            ScenarioStep::ExpectHidden(J::kGameOver + "Label"),
            J::Expect("the seven left with the rescue", [this] {
                // A rescuer has left if the record is gone or has no hit points; finding one alive
                // fails. The size is asked for afterwards because an empty rescuers_ would get
                // through the loop without a single check.
                for (const auto& h : Game().HeroDataList)
                    if (h->HP >= 1 && std::find(rescuers_.begin(), rescuers_.end(), h->ID) != rescuers_.end())
                        return false;
                return rescuers_.size() == 7;
            }),
            J::Expect("the run is saved as it ended", [this] {
                // Compared directly and not through SavedAsLive, which also asks for a day; here
                // the run ended in the middle of a night and no new morning came.
                const auto live = Game().Serialize();
                return FileBytes(SlotPath()) == std::vector<char>(live.begin(), live.end());
            }),
        },
        pages,
        {
            ScenarioStep::RunUntilShown(J::kTitle + "Grid/new", 120),
            J::Expect("the run is over", [] { return !GameRun::Instance().Live(); }),
            ScenarioStep::ExpectHidden(J::kHud + "AnchorT/Label"),
        },
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
}

// Six veterans are too few: the rescue is lost, no ending, and the night goes on to Next.
TEST_F(GameplayE2EFinalRescueTest, SixLoseAndTheNightGoesOn) {
    StartFromSlot();
    // Five and the relief make six, one fewer than in the test above; all other steps of the
    // rescue are the same.
    const auto steps = J::Script({
        RescueSteps(5),
        {
            ScenarioStep::RunUntilShown(kNight + "AnchorB/Next", 400),
            ScenarioStep::ExpectHidden(kUI + "EndMovieUI"),
            J::Expect("the expedition failed", [] {
                // Has to be asked before Next is tapped, while the night's task is still in the
                // list. Both the result and the battle flag must say that it was lost.
                auto t = Game().GetTaskBySceneID(kFinalPoint);
                return t && t->ResultType == ETaskResult_Fail && !t->BBattleSuccess;
            }),
            ScenarioStep::Check("the reports", [this](engine::TestDriver& d) { return ReadReports(d); }),
            ScenarioStep::Tap(kNight + "AnchorB/Next"),
            ScenarioStep::RunUntil("day 42", [] { return Game().day == 42; }, 80),
            ScenarioStep::Check("day 42 saved", [this](engine::TestDriver&) { return SavedAsLive(SlotPath(), 42); }),
        },
    });
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
}
