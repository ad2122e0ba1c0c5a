#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/Seam.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "flow/StepScreensUI.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "world/GameData.h"

namespace {

const std::string kTitle = "UIRoot_uipkg/Camera/UIParent/LoginUI/";

struct LabelCase {
    const char* what;
    std::function<void()> settings;  // run with the slot file saved, before the title opens
    const char* name;                // "" for the slot's own fallback
};

void Damage() {
    std::ofstream(engine::DataFolder::Path() / "settings.json", std::ios::trunc) << "{\"name2\": \"Ma";
    engine::Settings::Reload();
}

}  // namespace

// Slot 2 holds a run of leader 2 on day 7; its line on the title comes from the settings when they
// can say, and from the slot itself when they cannot or hold values no run could have.
class SlotLabelTest : public GameFixture, public ::testing::WithParamInterface<LabelCase> {
protected:
    bool Expected(const std::string& message) const override {
        return message.rfind("Settings file is corrupt", 0) == 0;
    }
};

TEST_P(SlotLabelTest, ASlotsLineShowsWhatTheSlotHoldsWhenTheSettingsCannotSay) {
    ASSERT_TRUE(Launch());
    Seam<StepScreens>::Set(&StepScreensUI::Instance());
    ASSERT_TRUE(driver().RunUntilShown(kTitle + "Grid/new", 400));
    GameData& data = GameData::Instance();
    data.LoadIndex = 2;
    data.FileName = "GameData2.byte";
    data.LaderIndex = 2;
    data.InitANewGameData();
    data.day = 7;
    ASSERT_TRUE(data.Save());
    GetParam().settings();
    // The slot list is filled each time it opens.
    ASSERT_TRUE(driver().Tap(kTitle + "Grid/gono"));
    const std::string name =
        *GetParam().name != '\0' ? GetParam().name : Language::GetLanguage(Language::cundang) + "2";
    EXPECT_EQ(driver().PlainText(kTitle + "info/Grid/2/Label"), name);
    EXPECT_EQ(driver().PlainText(kTitle + "info/Grid/2/Labelinfo"),
              Language::GetLaderName(2) + "/ 7" + Language::GetLanguage(Language::tian));
    // The run continued from that slot carries the same name.
    ASSERT_TRUE(driver().Tap(kTitle + "info/Grid/2"));
    EXPECT_EQ(GameData::Instance().PlayerName, name);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SlotLabelTest,
    ::testing::Values(
        LabelCase{"DamagedSettingsFile", [] { Damage(); }, ""},
        LabelCase{"NoValuesStored", [] {}, ""},
        LabelCase{"NegativeDayAndLeader",
                  [] {
                      engine::Settings::SetString("name2", "Mara");
                      engine::Settings::SetInt("lader2", -3);
                      engine::Settings::SetInt("day2", -7);
                  },
                  "Mara"},
        LabelCase{"HugeDayAndLeader",
                  [] {
                      engine::Settings::SetString("name2", "Mara");
                      engine::Settings::SetInt("lader2", 6);
                      engine::Settings::SetInt("day2", 2147483647);
                  },
                  "Mara"},
        LabelCase{"BlankName",
                  [] {
                      engine::Settings::SetString("name2", "   ");
                      engine::Settings::SetInt("lader2", 2);
                      engine::Settings::SetInt("day2", 7);
                  },
                  ""},
        LabelCase{"TenThousandCharacterName",
                  [] {
                      engine::Settings::SetString("name2", std::string(10000, 'W'));
                      engine::Settings::SetInt("lader2", 2);
                      engine::Settings::SetInt("day2", 7);
                  },
                  "WWWWWWWWWWWW"}),
    [](const auto& info) { return info.param.what; });
