#include <gtest/gtest.h>

#include "core/FileUtils.h"
#include "engine/core/LogCapture.h"
#include "platform/UpdataDataManger.h"
#include "tests/platform/UpdateFixture.h"

namespace {

using namespace platform_test;
namespace fs = std::filesystem;

class DataUpdate : public UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        m = &UpdataDataManger::Instance();
        m->UpdateURL = server.Url("/txt");
        m->localVersionData.Clear();
        m->updateVersionData.Clear();
        m->updateDataNameList.clear();
        m->maxDataNum = 0;
    }
    std::string LocalList() { return ReadFile(Data("ResTxt/md5_list.txt")); }
    void SaveLocalList(const std::string& text) { WriteFile(Data("ResTxt/md5_list.txt"), text); }

    UpdataDataManger* m = nullptr;
};

TEST_F(DataUpdate, StubbedServerListEndsTheCheck) {
    engine::LogCapture log;
    m->StartCheckDataUpdate(server.Url("/txt"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, " httperror   url=" + server.Url("/txt")));
    EXPECT_TRUE(fs::is_directory(Data("ResTxt")));
    Settle(20);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(DataUpdate, WithoutALocalListEveryTwoPartEntryIsFetchedInOrder) {
    server.Put("/txt/a.lua", "A");
    server.Put("/txt/b.lua", "B");
    m->CheckUpdataFile("a.lua:1#x:1:2#b.lua:2#", "");
    EXPECT_EQ(m->maxDataNum, 2);
    EXPECT_EQ(m->updateDataNameList, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(LocalList(), "a.lua:12121211") << "marker while the first file downloads";
    ASSERT_TRUE(FramesUntil([&] { return LocalList() == "a.lua:1#b.lua:2"; }));
    EXPECT_EQ(ReadFile(Data("ResTxt/a.lua")), "A");
    EXPECT_EQ(ReadFile(Data("ResTxt/b.lua")), "B");
    EXPECT_TRUE(m->updateVersionData.Empty());
}

TEST_F(DataUpdate, ComparisonWithALocalList) {
    server.Put("/txt/ItemConfig_txtpkg.bytes", "items");
    server.Put("/txt/x", "x");
    server.Put("/txt/same.txt", "s");
    server.Put("/txt/case.txt", "c");
    WriteFile(Data("ResTxt/same.txt"), "s");
    WriteFile(Data("ResTxt/case.txt"), "c");
    SaveLocalList("ItemConfig_txtpkg.bytes:old#same.txt:D1#case.txt:abc");
    m->CheckUpdataFile(
        "ItemConfig_txtpkg.bytes:new#Other_txtpkg.bytes:1#itemconfig_txtpkg.bytes:1#x:1:2#same.txt:D1#case."
        "txt:ABC",
        LocalList());
    EXPECT_EQ(m->maxDataNum, 3);
    std::vector<std::string> names;
    for (const auto& e : m->updateVersionData.Entries()) names.push_back(e.first);
    EXPECT_EQ(names, (std::vector<std::string>{"ItemConfig_txtpkg.bytes", "x", "case.txt"}));
    ASSERT_TRUE(FramesUntil([&] { return m->updateVersionData.Empty(); }));
    EXPECT_EQ(LocalList(), "ItemConfig_txtpkg.bytes:new#same.txt:D1#case.txt:ABC#x:1");
    EXPECT_EQ(ReadFile(Data("ResTxt/ItemConfig_txtpkg.bytes")), "items");
}

TEST_F(DataUpdate, AFailedDownloadKeepsTheMarkerAndStops) {
    server.Put("/txt/b.txt", "B");
    engine::LogCapture log;
    m->CheckUpdataFile("gone.txt:1#b.txt:2", "");
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("DownLoadData   error "); }));
    Settle(50);
    EXPECT_EQ(LocalList(), "gone.txt:12121211");
    EXPECT_FALSE(fs::exists(Data("ResTxt/b.txt")));
}

TEST_F(DataUpdate, BrokenListsAndUnsafeNamesFetchNothingUnsafe) {
    engine::LogCapture log;
    m->CheckUpdataFile("a.txt:1", "broken-entry");
    m->CheckUpdataFile("a.txt:1#a.txt:2", "");
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 2u);
    Settle(20);
    EXPECT_TRUE(server.Requests().empty());

    server.Put("/txt/ok.txt", "ok");
    m->CheckUpdataFile("../escape.txt:1#ok.txt:2#/abs.txt:3#sub/../../x.txt:4", "");
    ASSERT_TRUE(FramesUntil([&] { return m->updateVersionData.Empty(); }));
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"GET /txt/ok.txt", "GET /txt/ok.txt"}));
    EXPECT_FALSE(fs::exists(Data("escape.txt")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused name \"../escape.txt\""));
}

TEST_F(DataUpdate, NamesThatAreNotTextAreRefused) {
    server.Put("/txt/ok.txt", "ok");
    engine::LogCapture log;
    m->CheckUpdataFile("\xFF\xFE" "bad.txt:1#ok.txt:2#c\x01.txt:3", "");
    ASSERT_TRUE(FramesUntil([&] { return m->updateVersionData.Empty(); }));
    EXPECT_EQ(LocalList(), "ok.txt:2");
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"GET /txt/ok.txt", "GET /txt/ok.txt"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(DataUpdate, NamesArePercentEncodedInTheUrl) {
    server.Put("/txt/dir/a%20b.txt", "spaced");
    m->CheckUpdataFile("dir/a b.txt:1", "");
    ASSERT_TRUE(FramesUntil([&] { return m->updateVersionData.Empty(); }));
    EXPECT_EQ(ReadFile(Data("ResTxt/dir/a b.txt")), "spaced");
    EXPECT_EQ(server.Requests().back(), "GET /txt/dir/a%20b.txt");
}

}  // namespace

// A server list whose names hold bytes FE FF beside a local list that starts with them: the local
// list the check writes is read back by the next check as the very bytes written, never as another
// encoding, and that check goes through.
TEST_F(DataUpdate, TheListACheckWroteIsReadBackAsItsOwnBytesByTheNext) {
    const std::string input("\x61\xfe\xff\xff\x72\x3a\x39\x23\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xfb\xff\xff\xff\x2e\x2e\x2f\x3a\x31\x23\x6b\x6b\x7e\x78\x3a\x31\x6d\x6d\x6d\x6d\x6d\x6d\x2f\x01\x00\xfe\xff\xff\x72\xff\xd8\x60\x2f\x01\x00\x2f\x78\x3a\x31\x23\x6f\x6b\x3a\x32\x00\x6f\x6b\x2f\x78\x3a\x3a\x31", 71);
    const std::string server = input.substr(0, input.find('\0'));
    const std::string local = input.substr(input.find('\0') + 1);
    engine::LogCapture log;
    m->CheckUpdataFile(server, local);
    Settle(20);
    ASSERT_TRUE(fs::exists(Data("ResTxt/md5_list.txt")));
    const std::string written = LocalList();
    EXPECT_EQ(written, m->localVersionData.Write());
    EXPECT_EQ(written.substr(0, 2), "\xFE\xFF");
    EXPECT_EQ(VersionList::ReadFile(Data("ResTxt/md5_list.txt")), written);
    m->localVersionData.Clear();
    m->updateVersionData.Clear();
    m->CheckUpdataFile(server, VersionList::ReadFile(Data("ResTxt/md5_list.txt")));
    Settle(20);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0u);
}
