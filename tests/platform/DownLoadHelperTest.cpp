#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/testing/TestDriver.h"
#include "platform/DownLoadHelper.h"
#include "tests/platform/ArchiveMaker.h"
#include "tests/platform/FileServer.h"
#include "tests/platform/TempDir.h"
#include "tests/platform/TestWait.h"

namespace {

using namespace platform_test;
namespace fs = std::filesystem;
using Mode = FileServer::Mode;

std::string Content(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7) % 26);
    return s;
}

class Downloads : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Boot();
        engine::GameObject::Create("AppMain");
        helper = DownLoadHelper::GetInstance();
        ASSERT_NE(helper, nullptr);
    }

    DownLoadHelper::CompleteCallback OnComplete() {
        return [this](bool ok) { results.push_back(ok); };
    }
    DownLoadHelper::ProgressCallback OnProgress() {
        return [this](const std::string& text, float f) { progress.push_back({text, f}); };
    }
    // Steps frames until a completion arrives, then a few more to show no second one follows.
    bool Finish() {
        const bool got = WaitUntil([&] {
            driver.Step(1, 1.0 / 1024);
            return !results.empty();
        });
        driver.Step(20, 1.0 / 1024);
        return got;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& p : progress) out.push_back(p.first);
        return out;
    }

    FileServer server;
    TempDir dir;
    engine::TestDriver driver;
    DownLoadHelper* helper = nullptr;
    std::vector<bool> results;
    std::vector<std::pair<std::string, float>> progress;
};

TEST_F(Downloads, PlainFileCompletesThenReportsDone) {
    const std::string body = Content(300000);
    server.Put("/a.bin", body);
    helper->StartDownload(server.Url("/a.bin"), (dir / "a.bin").string(), "", OnComplete(), OnProgress());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(ReadFile(dir / "a.bin"), body);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().first, "下载完成");
    EXPECT_EQ(progress.back().second, 1.0f);
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"GET /a.bin", "GET /a.bin"}))
        << "length, then transfer";
}

TEST_F(Downloads, ResumeAppendsWhenTheRangeIsHonouredAndRestartsWhenNot) {
    const std::string body = Content(200000);
    struct Case {
        const char* name;
        Mode mode;
    };
    for (const Case c : {Case{"honoured", Mode::Honour}, Case{"ignored", Mode::IgnoreRange}}) {
        SCOPED_TRACE(c.name);
        results.clear();
        const std::string path = std::string("/") + c.name + ".bin";
        server.Put(path, body, c.mode);
        WriteFile(dir / (std::string(c.name) + ".bin"), body.substr(0, 1000));
        helper->StartDownload(server.Url(path), (dir / (std::string(c.name) + ".bin")).string(), "",
                              OnComplete(), OnProgress());
        ASSERT_TRUE(Finish());
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_EQ(ReadFile(dir / (std::string(c.name) + ".bin")), body);
        EXPECT_EQ(server.Requests().back(), "GET " + path + " bytes=1000-");
    }
}

TEST_F(Downloads, WhatIsRequestedForExistingFiles) {
    const std::string body = Content(5000);
    server.Put("/x_txtpkg.bytes", body);
    server.Put("/empty.bin", body);
    server.Put("/done.bin", body);
    WriteFile(dir / "x_txtpkg.bytes", body.substr(0, 10));
    WriteFile(dir / "empty.bin", "");
    WriteFile(dir / "done.bin", body + "extra");

    helper->StartDownload(server.Url("/x_txtpkg.bytes"), (dir / "x_txtpkg.bytes").string(), "", OnComplete(),
                          OnProgress());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(server.Requests().back(), "GET /x_txtpkg.bytes") << "tables always start from byte 0";
    EXPECT_EQ(ReadFile(dir / "x_txtpkg.bytes"), body);

    results.clear();
    helper->StartDownload(server.Url("/empty.bin"), (dir / "empty.bin").string(), "", OnComplete(),
                          OnProgress());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(server.Requests().back(), "GET /empty.bin") << "an empty file sends no range";

    results.clear();
    progress.clear();
    const size_t before = server.Requests().size();
    helper->StartDownload(server.Url("/done.bin"), (dir / "done.bin").string(), "", OnComplete(),
                          OnProgress());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(server.Requests().size(), before + 1) << "only the length request";
    EXPECT_EQ(Texts(), std::vector<std::string>{"下载完成"});

    // A length reply without a length makes any existing file count as complete.
    server.Put("/nolength.bin", body, Mode::NoLength);
    WriteFile(dir / "nolength.bin", "part");
    results.clear();
    helper->StartDownload(server.Url("/nolength.bin"), (dir / "nolength.bin").string(), "", OnComplete(),
                          OnProgress());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(server.Requests().size(), before + 2);
    EXPECT_EQ(ReadFile(dir / "nolength.bin"), "part");
}

// A failed length request leaves nothing to match the partial file against: it is dropped and the
// file downloaded whole; without a length the first progress report cannot be made and fails.
TEST_F(Downloads, FailedLengthRequestStartsTheFileAgain) {
    struct Case {
        const char* name;
        size_t size;
        bool ok;
    };
    for (const Case c : {Case{"small", 1000, true}, Case{"past the first report", 5u << 20, false}}) {
        SCOPED_TRACE(c.name);
        results.clear();
        progress.clear();
        const std::string body = Content(c.size);
        const std::string name = std::string(c.name[0] == 's' ? "small" : "large") + ".bin";
        server.Put("/" + name, body, Mode::FirstUnanswered);
        WriteFile(dir / name, "stale part");
        const size_t before = server.Requests().size();
        engine::LogCapture log;
        helper->StartDownload(server.Url("/" + name), (dir / name).string(), "", OnComplete(), OnProgress());
        ASSERT_TRUE(Finish());
        EXPECT_EQ(results, std::vector<bool>{c.ok});
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), before + 2);
        EXPECT_EQ(requests.back(), "GET /" + name) << "no range: from byte 0";
        const std::string got = ReadFile(dir / name);
        if (c.ok) {
            EXPECT_EQ(got, body);
            EXPECT_EQ(Texts(), std::vector<std::string>{"下载完成"});
        } else {
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got, body.substr(0, got.size())) << "the partial file is the new one";
            EXPECT_TRUE(progress.empty());
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no length to measure progress against"));
        }
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "length request failed"));
    }
}

TEST_F(Downloads, CompleteGzStraightToTheUnpacker) {
    const std::string gz = Gzip("unpacked text");
    server.Put("/list.gz", gz);
    WriteFile(dir / "list.gz", gz);
    helper->StartDownload(server.Url("/list.gz"), (dir / "list.gz").string(), (dir / "list.txt").string(),
                          OnComplete(), OnProgress());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(ReadFile(dir / "list.txt"), "unpacked text");
    EXPECT_FALSE(fs::exists(dir / "list.gz"));
}

TEST_F(Downloads, FailuresAreReportedOnceAndNeverAsSuccess) {
    int closedPort = 0;
    {
        TcpPeer closed;
        closedPort = closed.Port();
    }
    server.Put("/drop.bin", Content(100000), Mode::Drop);
    server.Put("/big.bin", Content(100000));
    server.Put("/same.gz", Gzip("x"));
    struct Case {
        const char* name;
        std::string url;
        std::string save;
        std::string out;
        uint64_t cap;
    };
    const std::vector<Case> cases = {
        {"dropped body", server.Url("/drop.bin"), "drop.bin", "", uint64_t{1} << 30},
        {"not found", server.Url("/missing.bin"), "missing.bin", "", uint64_t{1} << 30},
        {"no server", "http://127.0.0.1:" + std::to_string(closedPort) + "/x.bin", "x.bin", "",
         uint64_t{1} << 30},
        {"over the size cap", server.Url("/big.bin"), "big.bin", "", 50000},
        {"unpack onto itself", server.Url("/same.gz"), "same.gz", "same.gz", uint64_t{1} << 30},
        {"not http", "file:///etc/passwd", "p.bin", "", uint64_t{1} << 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        helper->maxDownloadBytes = c.cap;
        helper->StartDownload(c.url, (dir / c.save).string(), c.out.empty() ? "" : (dir / c.out).string(),
                              OnComplete(), OnProgress());
        ASSERT_TRUE(Finish());
        EXPECT_EQ(results, std::vector<bool>{false});
    }
}

// Only a final 200 or a 206 from the asked offset, ending at the announced length, completes a download.
TEST_F(Downloads, RepliesThatLeaveTheFileIncompleteAreFailures) {
    const std::string body = Content(1300);
    struct Case {
        const char* name;
        Mode mode;
        size_t have;   // bytes already on disk
        size_t after;  // bytes on disk afterwards
    };
    const Case cases[] = {
        {"part from the wrong place", Mode::WrongPart, 1000, 1000},
        {"no content", Mode::NoContent, 0, 0},
        {"not modified", Mode::NotModified, 0, 0},
        {"shorter than announced", Mode::Shrinks, 0, 650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        const std::string name = std::string("f") + std::to_string(static_cast<int>(c.mode)) + ".bin";
        server.Put("/" + name, body, c.mode);
        if (c.have > 0) WriteFile(dir / name, body.substr(0, c.have));
        engine::LogCapture log;
        helper->StartDownload(server.Url("/" + name), (dir / name).string(), "", OnComplete(), OnProgress());
        ASSERT_TRUE(Finish());
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_EQ(fs::exists(dir / name) ? fs::file_size(dir / name) : 0u, c.after);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception url="));
    }
}

// Files written by downloads and unpacks never follow a link placed where they go.
TEST_F(Downloads, LinksWhereFilesAreWrittenAreNotFollowed) {
    TempDir outside;
    const fs::path victim = outside / "victim.txt";
    WriteFile(victim, "keep me");
    server.Put("/list.gz", Gzip("list text"));
    fs::create_symlink(victim, dir / "list.gz");
    helper->StartDownload(server.Url("/list.gz"), (dir / "list.gz").string(), (dir / "list.txt").string(),
                          OnComplete(), OnProgress());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(ReadFile(victim), "keep me");
    EXPECT_EQ(ReadFile(dir / "list.txt"), "list text");

    // An unpack target that is a link fails and leaves its target alone.
    results.clear();
    fs::create_symlink(victim, dir / "out.txt");
    server.Put("/two.gz", Gzip("other"));
    WriteFile(dir / "two.gz", Gzip("other"));
    helper->StartDownload(server.Url("/two.gz"), (dir / "two.gz").string(), (dir / "out.txt").string(),
                          OnComplete(), OnProgress());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(ReadFile(victim), "keep me");

    const std::string zip = (dir / "z.zip").string();
    ASSERT_TRUE(MakeZip(zip, {{"a.txt", "A"}}));
    fs::create_directories(dir / "zout");
    fs::create_symlink(victim, dir / "zout" / "a.txt");
    results.clear();
    helper->StartUnZip(zip, (dir / "zout").string(), OnComplete(), OnProgress(), false);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(ReadFile(victim), "keep me");
}

TEST_F(Downloads, GzipDownloadsUnpackOrFail) {
    const std::string text = Content(3 << 20);
    const std::string gz = Gzip(text);
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"whole", gz, true},
        {"truncated", gz.substr(0, gz.size() / 2), false},
        {"not gzip", "plain bytes", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        progress.clear();
        const std::string name = std::string(c.name[0] == 'w' ? "whole" : c.name[0] == 't' ? "cut" : "plain");
        server.Put("/" + name + ".gz", c.bytes);
        helper->StartDownload(server.Url("/" + name + ".gz"), (dir / (name + ".gz")).string(),
                              (dir / (name + ".out")).string(), OnComplete(), OnProgress());
        ASSERT_TRUE(Finish());
        EXPECT_EQ(results, std::vector<bool>{c.ok});
        EXPECT_FALSE(fs::exists(dir / (name + ".gz")));
        if (c.ok) {
            EXPECT_EQ(ReadFile(dir / (name + ".out")), text);
        } else {
            EXPECT_FALSE(fs::exists(dir / (name + ".out")));
            ASSERT_FALSE(progress.empty());
            EXPECT_EQ(progress.back().first, "解压错误");
        }
    }
}

TEST_F(Downloads, ZipDownloadUnpacksAndDeletesTheArchive) {
    const std::string zip = (dir / "made.zip").string();
    ASSERT_TRUE(MakeZip(zip, {{"a.txt", "A"}, {"sub/", ""}, {"sub/b.txt", "B"}}));
    server.Put("/v.zip", ReadFile(zip));
    helper->StartDownload(server.Url("/v.zip"), (dir / "3.zip").string(), (dir / "out").string(),
                          OnComplete(), OnProgress());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(ReadFile(dir / "out/a.txt"), "A");
    EXPECT_EQ(ReadFile(dir / "out/sub/b.txt"), "B");
    EXPECT_FALSE(fs::exists(dir / "3.zip"));
    const auto texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "下载完成，准备解压"), texts.end());
}

TEST_F(Downloads, ZipCadenceTextsAndClosingLine) {
    const std::string zip = (dir / "four.zip").string();
    ASSERT_TRUE(MakeZip(zip, {{"a.txt", "A"}, {"dir/", ""}, {"dir/b.txt", "B"}, {"c.txt", "C"}}));
    EXPECT_EQ(DownLoadHelper::GetDecompressedFileSize(zip, ""), 4);
    EXPECT_EQ(DownLoadHelper::GetDecompressedFileSize("", ""), 0);
    helper->StartUnZip(zip, (dir / "out").string(), OnComplete(), OnProgress(), false);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[0].first, "正在解压机密文档...75%");
    EXPECT_FLOAT_EQ(progress[0].second, 0.75f);
    EXPECT_EQ(progress[1].first, "正在解压机密文档...100%");
    EXPECT_EQ(progress[2].first, "正在起草杀手契约书") << "runIndex 2";
    EXPECT_TRUE(fs::exists(zip)) << "kept without isUnZipOverRelease";

    // runIndex 4 at the end picks the second closing text.
    results.clear();
    progress.clear();
    helper->runIndex = 4;
    helper->runFram = 0;
    ASSERT_TRUE(MakeZip(zip, {{"only/", ""}}));
    helper->StartUnZip(zip, (dir / "out2").string(), OnComplete(), OnProgress(), true);
    ASSERT_TRUE(Finish());
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].first, "正在擦拭手里剑");
    EXPECT_FALSE(fs::exists(zip));
}

TEST_F(Downloads, ZipEntriesThatEscapeAreRefusedAndNothingOutsideIsTouched) {
    TempDir outside;
    fs::create_directories(dir / "out");
    fs::create_symlink(outside.path, dir / "out" / "link");
    const std::string zip = (dir / "evil.zip").string();
    const std::string up = "../" + outside.path.filename().string() + "/up.txt";
    ASSERT_TRUE(MakeZip(zip, {{"good.txt", "fine"},
                              {"../../escape.txt", "no"},
                              {up, "no"},
                              {"/tmp/abs-escape.txt", "no"},
                              {"back\\slash.txt", "no"},
                              {"link/through.txt", "no"},
                              {"ln", outside.path.string(), true}}));
    engine::LogCapture log;
    helper->StartUnZip(zip, (dir / "out").string(), OnComplete(), OnProgress(), true);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(fs::exists(dir / "out/good.txt")) << "a failed unpack takes back what it wrote";
    EXPECT_TRUE(fs::is_empty(outside.path));
    EXPECT_FALSE(fs::exists(dir / "escape.txt"));
    EXPECT_FALSE(fs::exists("/tmp/abs-escape.txt"));
    EXPECT_FALSE(fs::exists(dir / "out" / "ln"));
    EXPECT_TRUE(fs::exists(zip)) << "a refused archive is not deleted";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused entry"));
}

// A bomb spread over several entries leaves none of them behind.
TEST_F(Downloads, CappedUnpackRemovesEveryFileItWrote) {
    const std::string zip = (dir / "spread.zip").string();
    ASSERT_TRUE(MakeZip(
        zip,
        {{"one", std::string(600 << 10, '\0')}, {"sub/", ""}, {"sub/two", std::string(600 << 10, '\0')}}));
    WriteFile(dir / "out" / "kept.txt", "already here");
    helper->maxUnpackBytes = 1 << 20;
    helper->StartUnZip(zip, (dir / "out").string(), OnComplete(), OnProgress(), false);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(fs::exists(dir / "out" / "one"));
    EXPECT_FALSE(fs::exists(dir / "out" / "sub" / "two"));
    EXPECT_EQ(ReadFile(dir / "out" / "kept.txt"), "already here");
}

TEST_F(Downloads, EntryNameWithANulIsRefused) {
    const std::string zip = (dir / "nul.zip").string();
    ASSERT_TRUE(MakeZip(zip, {{"Q../x", "no"}, {"ok.txt", "fine"}}));
    ASSERT_TRUE(PatchFile(zip, "Q../", std::string("\0../", 4)));
    engine::LogCapture log;
    helper->StartUnZip(zip, (dir / "out").string(), OnComplete(), OnProgress(), true);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(fs::exists(dir / "out" / " ..")) << "the NUL must not turn into a blank";
    EXPECT_FALSE(fs::exists(dir / "out" / "ok.txt")) << "a failed unpack takes back what it wrote";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NUL in name"));
}

TEST_F(Downloads, DamagedMissingAndOversizedArchives) {
    const std::string bomb = (dir / "bomb.zip").string();
    ASSERT_TRUE(MakeZip(bomb, {{"zeros", std::string(4 << 20, '\0')}}));
    WriteFile(dir / "junk.zip", "not a zip");
    const std::string whole = ReadFile(bomb);
    WriteFile(dir / "cut.zip", whole.substr(0, whole.size() / 2));
    engine::LogCapture log;
    struct Case {
        const char* name;
        std::string zip;
    };
    helper->maxUnpackBytes = 1 << 20;
    for (const Case& c :
         {Case{"bomb", bomb}, Case{"junk", (dir / "junk.zip").string()},
          Case{"cut", (dir / "cut.zip").string()}, Case{"missing", (dir / "none.zip").string()}}) {
        SCOPED_TRACE(c.name);
        results.clear();
        helper->StartUnZip(c.zip, (dir / "out").string(), OnComplete(), OnProgress(), false);
        ASSERT_TRUE(Finish());
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_FALSE(fs::exists(dir / "out" / "zeros")) << "a failed unpack removes what it wrote";
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "解压失败 不存在文件" + (dir / "none.zip").string()));
}

TEST_F(Downloads, ProgressTextAndOneComponent) {
    EXPECT_EQ(DownLoadHelper::DownloadProgressText(1024000, 2048000), "已下载:1000kb /2000kb下载进度:50%");
    EXPECT_EQ(DownLoadHelper::DownloadProgressText(1, 3), "已下载:0kb /0kb下载进度:33.33%");
    EXPECT_EQ(DownLoadHelper::DownloadProgressText(1, 8), "已下载:0kb /0kb下载进度:12.5%");
    EXPECT_EQ(DownLoadHelper::GetInstance(), helper);
    EXPECT_EQ(engine::GameObject::Find("AppMain")->GetComponents<DownLoadHelper>().size(), 1u);
}

}  // namespace
