#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCommand.h"
#include "engine/testing/TestDriver.h"
#include "scene/GameCamera.h"
#include "tables/Language.h"
#include "tests/e2e/ShelterDayFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/WorldTypes.h"

namespace {

GameData& Game() {
    return GameData::Instance();
}

struct Size {
    int width;
    int height;
};
constexpr std::array<Size, 2> kSizes = {
    {{engine::TestDriver::kScreenWidth, engine::TestDriver::kScreenHeight}, {1024, 768}}};

// Room 11 of the type, with the first `workers` survivors posted in it (wounded for a hospital).
std::function<void()> Room(int type, int workers) {
    return [type, workers] {
        auto room = Game().GetHouseData(11);
        room->HouseType = type;
        if (type == EHouseType_make) return;
        for (int i = 0; i < workers; ++i) {
            auto hero = Game().HeroDataList.at(i);
            hero->SetState(HState_Oduty, 11);
            if (type == EHouseType_Hospital) hero->HP = hero->MaxHp / 3;
            room->HeroIDList.push_back(hero->ID);
        }
        // Someone wounded left to pick.
        Game().HeroDataList.back()->HP = Game().HeroDataList.back()->MaxHp / 2;
    };
}

}  // namespace

// The room screens as a player sees them, drawn by the offscreen window at two screen sizes.
class RoomScreensPictureTest : public ShelterDayFixture {};

TEST_F(RoomScreensPictureTest, EachRoomScreenIsDrawnAtBothSizes) {
    struct Shot {
        const char* what;
        std::function<void()> setup;
        int room;
        const char* shown;
        // An empty slot to open the picker from, or -1.
        int pickFrom;
    };
    const std::vector<Shot> shots = {
        {"workshop", Room(EHouseType_make, 0), 11, "HouseFuncUI/close", -1},
        {"kitchen", Room(EHouseType_kitchen, 2), 11, "HouseFuncUI/close", -1},
        {"hospital", Room(EHouseType_Hospital, 2), 11, "HouseFuncUI/close", -1},
        {"picker", Room(EHouseType_recreation, 1), 11, "HouseFuncUI/close", 1},
        {"defence",
         [] {
             auto defence = Game().GetDefenceHouseData();
             for (int i = 0; i < 2; ++i) {
                 auto hero = Game().HeroDataList.at(i);
                 hero->SetState(HState_Defence, defence->ID);
                 defence->HeroIDList.push_back(hero->ID);
             }
         },
         10, "SafeHouseDefenceUI/info/close", -1},
    };
    for (const Size size : kSizes) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(std::string(shot.what) + " at " + std::to_string(size.width));
            StartDay(1, shot.setup, size.width, size.height);
            ASSERT_TRUE(TapRoom(shot.room, shot.shown));
            if (shot.pickFrom >= 0) {
                ASSERT_TRUE(driver().Tap(std::string(kPanels) + "HouseFuncUI/info/heros/" +
                                         std::to_string(shot.pickFrom)));
                ASSERT_TRUE(driver().RunUntilShown(std::string(kPanels) + "ChoiceHeroUI/close", 40));
            }
            driver().RunFor(0.6);
            const std::string path = ShotFile("rooms-") + std::string(shot.what) + "-" +
                                     std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
            ASSERT_TRUE(driver().Screenshot(path));
            ShotPixels pixels = ShotPixels::Load(path);
            ASSERT_EQ(pixels.width(), size.width);
            EXPECT_TRUE(pixels.Filled()) << path;
        }
    }
}

// The longest captions are English: the room screens drawn in English, text inside its frames.
TEST_F(RoomScreensPictureTest, TheRoomScreensInEnglish) {
    struct Shot {
        const char* what;
        int type;
        int room;
        const char* shown;
    };
    const std::vector<Shot> shots = {
        {"workshop", EHouseType_make, 11, "HouseFuncUI/close"},
        {"recreation", EHouseType_recreation, 11, "HouseFuncUI/close"},
        {"defence", EHouseType_kitchen, 10, "SafeHouseDefenceUI/info/close"},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.what);
        StartDay(1, Room(shot.type, 1));
        Language::Type = 3;
        ASSERT_TRUE(TapRoom(shot.room, shot.shown));
        driver().RunFor(0.6);
        const std::string path = ShotFile("rooms-") + std::string(shot.what) + "-en-1280x720.png";
        ASSERT_TRUE(driver().Screenshot(path));
        EXPECT_TRUE(ShotPixels::Load(path).Filled()) << path;
        Language::Type = 1;
    }
}

// The rooms' action plates hang above the lamps of every wall (their shades start 36 of the
// wall's 165 units below its top) and above the heads of the survivors in the shelter (a head's
// sprite leaves 4 px of air above the hair).
TEST_F(RoomScreensPictureTest, RoomPlatesClearTheLampsAndTheWorkersHeads) {
    for (const Size size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // Where the survivors walk is drawn at random, and the zoom is the player's: both fixed here,
        // so that the same rooms and workers are in view in any test order.
        engine::Random::Seed(1600u);
        StartDay(1, Room(EHouseType_kitchen, 2), size.width, size.height);
        GameCamera::Instance->GetCamera()->orthographicSize = size.width * 3 == size.height * 4 ? 0.8f : 1.0f;
        driver().RunFor(3.0);  // the workers walk to their places
        const engine::DrawList list = driver().Draw();
        std::vector<engine::DrawRect> heads;
        std::vector<engine::DrawRect> walls;
        for (const engine::DrawCommand& c : list.commands) {
            if (c.object.ends_with("/Animation/Body/Head")) heads.push_back(c.rect);
            if (c.object.ends_with("/housebase/wall")) walls.push_back(c.rect);
        }
        int plates = 0;
        int headsUnder = 0;
        for (int room : {10, 11}) {
            const std::string object = std::string(kButtons) + "Action" + std::to_string(room) + "/Background";
            for (const engine::DrawCommand& c : list.commands) {
                if (c.object != object) continue;
                ++plates;
                const float bottom = c.rect.y + c.rect.h;
                const float middle = c.rect.x + c.rect.w / 2;
                auto wall = std::find_if(walls.begin(), walls.end(), [&](const engine::DrawRect& w) {
                    return middle >= w.x && middle <= w.x + w.w && bottom >= w.y && c.rect.y <= w.y + w.h;
                });
                ASSERT_NE(wall, walls.end()) << object << " hangs on no wall";
                EXPECT_LE(bottom, wall->y + wall->h * 36.0f / 165.0f) << object << " covers a lamp";
                // Every head in the room, wherever its survivor stands in it.
                for (const engine::DrawRect& head : heads) {
                    const float feet = head.y + head.h;
                    if (head.x + head.w < wall->x || head.x > wall->x + wall->w) continue;
                    if (feet < wall->y || feet > wall->y + wall->h) continue;
                    ++headsUnder;
                    EXPECT_LE(bottom, head.y + 4) << object << " covers a survivor's head";
                }
            }
        }
        EXPECT_GE(plates, 1);
        EXPECT_GE(headsUnder, 1) << "nobody in the rooms with plates";
    }
}
