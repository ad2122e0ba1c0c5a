#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/FilePath.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "engine/testing/Scenario.h"
#include "engine/testing/ScenarioStep.h"
#include "engine/testing/SmallDisk.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/JourneySteps.h"
#include "world/GameData.h"
#include "world/WorldServices.h"

namespace {

using engine::ScenarioStep;
using J = JourneySteps;

GameData& Game() {
    return GameData::Instance();
}

std::vector<char> SlotBytes() {
    std::ifstream in(FilePath::GetDataFilePath("GameData1.byte"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FailureCase {
    const char* what;
    int language;
    bool readOnly;  // else full
    int text;
    const char* words;  // part of the text in that language
};

}  // namespace

// The game on a data folder that is a real small disk, which a test fills up or makes read-only
// while the game runs.
class SaveFailureTest : public GameFixture, public ::testing::WithParamInterface<FailureCase> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        disk_ = std::make_unique<engine::SmallDisk>(512 * 1024);
        engine::DataFolder::SetOverride(disk_->path());
        engine::Settings::Reload();
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::DataFolder::SetOverride({});
        disk_.reset();
    }
    // A save or a setting that cannot be written is logged, and so is the shelter's danger.
    bool Expected(const std::string& message) const override {
        for (const char* start : {"dangelvalue=", "AtomicFile ", "GameData.Save failed", "Settings not written"})
            if (message.rfind(start, 0) == 0) return true;
        return false;
    }

    void Break() {
        if (GetParam().readOnly)
            disk_->SetReadOnly(true);
        else
            disk_->Fill();
    }
    void Mend() {
        if (GetParam().readOnly)
            disk_->SetReadOnly(false);
        else
            disk_->Empty();
    }
    ScenarioStep Do(std::string what, std::function<void()> action) {
        return ScenarioStep::Check(what, [action](engine::TestDriver&) {
            action();
            return ::testing::AssertionSuccess();
        });
    }
    ScenarioStep Told(int times) {
        return ScenarioStep::RunUntil(
            "the player is told " + std::to_string(times) + " time(s) that the day was not saved",
            [this, times] { return ToastCount(GetParam().text) == times; }, 60);
    }

    std::unique_ptr<engine::SmallDisk> disk_;
};

// A new game's first save and a change of day on a full or read-only disk: the player is told at
// once, in their language, why; the file already saved is left as it was; the next save, once the
// disk takes writes again, goes through.
TEST_P(SaveFailureTest, AFailedSaveIsToldAndLeavesTheSavedFileAndTheNextSaveTriesAgain) {
    ASSERT_TRUE(LaunchAsShipped());
    std::vector<char> saved;
    const auto steps = J::Script({{
        ScenarioStep::RunUntilShown(J::kTitle + "Grid/new", 400),
        ScenarioStep::Tap(J::kTitle + "Grid/new"),
        ScenarioStep::Tap(J::kTitle + "info/Grid/1"),
        ScenarioStep::Type(J::kTitle + "newName/Input", "Ann"),
        ScenarioStep::Tap(J::kTitle + "newName/ok"),
        ScenarioStep::RunUntilShown(J::kLeaders + "info/2/box", 40),
        ScenarioStep::Tap(J::kLeaders + "info/2/box"),
        // The player's language, as the settings screen sets it.
        Do("the disk stops taking writes", [this] { Language::Type = GetParam().language; Break(); }),
        ScenarioStep::Tap(J::kLeaders + "choice/ok"),
        Told(1),
        J::Expect("the text is in the player's language", [] {
            return Language::Type == GetParam().language &&
                   Language::GetLanguage(GetParam().text).find(GetParam().words) != std::string::npos;
        }),
        J::Expect("no slot file was written", [] { return !std::filesystem::exists(FilePath::GetDataFilePath("GameData1.byte")); }),
        Do("the disk takes writes again, and the day ends", [this] { Mend(); Game().NextDay(); }),
        J::Expect("the next save wrote the slot", [&] {
            saved = SlotBytes();
            return !saved.empty() && engine::Settings::GetInt("day1") == Game().day;
        }),
        ScenarioStep::Wait(140),  // the first toast has gone
        Do("the disk stops taking writes, and the day ends", [this] { Break(); Game().NextDay(); }),
        Told(1),
        J::Expect("the saved file is untouched", [&] { return SlotBytes() == saved; }),
        J::Expect("the slot's day is the saved one", [] { return engine::Settings::GetInt("day1") == Game().day - 1; }),
        Do("the disk takes writes again, and the day ends", [this] { Mend(); Game().NextDay(); }),
        J::Expect("the retry saved the later day", [&] {
            return SlotBytes() != saved && engine::Settings::GetInt("day1") == Game().day;
        }),
    }});
    EXPECT_TRUE(engine::Scenario::Run(driver(), steps));
}

INSTANTIATE_TEST_SUITE_P(
    Disks, SaveFailureTest,
    ::testing::Values(FailureCase{"FullInSimplifiedChinese", 1, false, WorldServices::kTextSaveDiskFull, "磁盘已满"},
                      FailureCase{"ReadOnlyInTraditionalChinese", 2, true, WorldServices::kTextSaveNotWritable,
                                  "無法寫入"},
                      FailureCase{"FullInEnglish", 3, false, WorldServices::kTextSaveDiskFull, "the disk is full"}),
    [](const auto& info) { return info.param.what; });
