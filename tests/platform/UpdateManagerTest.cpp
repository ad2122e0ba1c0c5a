#include <gtest/gtest.h>

#include "core/FileUtils.h"
#include "engine/core/LogCapture.h"
#include "platform/UpdateManager.h"
#include "tests/platform/ArchiveMaker.h"
#include "tests/platform/TempDir.h"
#include "tests/platform/UpdateFixture.h"

namespace {

using namespace platform_test;
namespace fs = std::filesystem;

class ContentUpdate : public UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        u = &UpdateManager::Instance();
        u->UpdateResUrl = "";
        u->reUnzip = false;
        u->bPreLoad = false;
        u->isFifstUnZip = false;
        u->clientResVersion = 0;
        u->clientRet = 0;
        u->serverResVersion = 0;
        u->serverUrl = "";
        u->localVersionData.Clear();
        UpdateManager::isShowSuggestUpdata = true;
        UpdateManager::isRoadedLua = false;
    }
    // A version archive holding one file.
    std::string Archive(const std::string& name, const std::string& content) {
        const std::string path = (tmp / "made.zip").string();
        EXPECT_TRUE(MakeZip(path, {{name, content}}));
        return ReadFile(path);
    }

    UpdateManager* u = nullptr;
    TempDir tmp;
};

TEST_F(ContentUpdate, FirstRunUnpacksThePackagedArchiveOnceWithoutAVersionCheck) {
    FakeAssetCopy copy;
    const std::string zip = (tmp / "Resource.zip").string();
    ASSERT_TRUE(MakeZip(zip, {{"Version/ResourceData.bytes", "a:1"}, {"lua_uilogic_luapkg/x.lua", "--"}}));
    copy.archive = ReadFile(zip);
    engine::LogCapture log;
    u->CheckResource("");
    Frame(0.25);
    EXPECT_TRUE(copy.calls.empty()) << "waits 0.5 s";
    Frame(0.3);
    ASSERT_EQ(copy.calls.size(), 1u);
    EXPECT_EQ(copy.calls[0], "Resource.zip -> " + FilePath::PersistentDataPath() + "/android/Resource.zip");
    EXPECT_FLOAT_EQ(DownLoadHelper::GetInstance()->mStaPercentAndroid(), 0.5f);

    // The helper's completion message starts the unpacking.
    DownLoadHelper::GetInstance()->startUnZip("done");
    ASSERT_TRUE(FramesUntil([&] { return u->bPreLoad; }));
    EXPECT_TRUE(FileUtils::FileExists(Data("Version/ResourceData.bytes")));
    EXPECT_FALSE(FileUtils::FileExists(Data("Resource.zip")));
    EXPECT_TRUE(UpdateManager::isRoadedLua);
    Settle(100);
    EXPECT_FALSE(log.Contains("backInfo")) << "no base URL: no version check";

    // A second unpacking in the same process does nothing.
    WriteFile(Data("Resource.zip"), copy.archive);
    u->UnZipResource(false);
    Settle(20);
    EXPECT_TRUE(FileUtils::FileExists(Data("Resource.zip")));
}

TEST_F(ContentUpdate, WithContentInPlaceTheVersionCheckFollowsAfterASecond) {
    WriteFile(Data("Version/ResourceData.bytes"), "a:1");
    engine::LogCapture log;
    u->CheckResource(server.Url(""));
    Frame(0.5);
    Frame(0.1);
    EXPECT_TRUE(u->bPreLoad);
    EXPECT_FALSE(log.Contains("backInfo"));
    Frame(0.5);
    Frame(0.55);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "backInfo"));
    EXPECT_TRUE(server.Requests().empty()) << "the version request is never made";
}

TEST_F(ContentUpdate, RepliesThatDownloadNothing) {
    engine::LogCapture log;
    u->CheckBack(R"({"ret":2,"version":7,"url":"http://127.0.0.1:1/v.zip"})");
    EXPECT_EQ(u->clientRet, 2);
    EXPECT_EQ(u->serverResVersion, 7);
    EXPECT_EQ(u->serverUrl, "http://127.0.0.1:1/v.zip");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "clientRet=2"));

    u->serverUrl = server.Url("/v.zip");
    u->CheckBack(R"({"ret":3,"version":8})");
    EXPECT_EQ(u->serverResVersion, 8);
    EXPECT_EQ(u->serverUrl, server.Url("/v.zip")) << "a reply without url keeps the last one";
    Settle(20);
    EXPECT_TRUE(server.Requests().empty()) << "the first ret 3 ends";

    // Not JSON, not an object, no integer ret: logged, nothing else changes.
    for (const char* bad : {"not json", "[1,2]", R"({"version":9})", R"({"ret":"1","version":9})"}) {
        u->CheckBack(bad);
        EXPECT_EQ(u->serverResVersion, 8) << bad;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 4u);
    // A mistyped version stops the reading there: the url is not taken either.
    u->CheckBack(R"({"ret":2,"version":"9","url":"http://other/"})");
    EXPECT_EQ(u->serverResVersion, 8);
    EXPECT_EQ(u->serverUrl, server.Url("/v.zip"));
}

TEST_F(ContentUpdate, SecondRet3AndNewVersionFromAZipUrl) {
    server.Put("/v5.zip", Archive("new.txt", "five"));
    u->UpdateResUrl = server.Url("");
    u->CheckBack(R"({"ret":3,"version":5,"url":")" + server.Url("/v5.zip") + R"("})");
    Settle(10);
    EXPECT_TRUE(server.Requests().empty());
    engine::LogCapture log;
    u->CheckBack(R"({"ret":3,"version":5,"url":")" + server.Url("/v5.zip") + R"("})");
    ASSERT_TRUE(FramesUntil([&] { return u->clientResVersion == 5; }));
    EXPECT_EQ(ReadFile(Data("new.txt")), "five");
    EXPECT_FALSE(fs::exists(Data("5.zip"))) << "unpacked and deleted";
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("backInfo"); })) << "checks again 0.5 s later";

    // The same server version again: no local 5.zip, nothing to do.
    const size_t before = server.Requests().size();
    u->CheckBack(R"({"ret":0,"version":5})");
    Settle(20);
    EXPECT_EQ(server.Requests().size(), before);
}

TEST_F(ContentUpdate, ArchiveFromOtherUrlIsStoredThenUnpackedOnTheNextCheck) {
    server.Put("/v6.bin", Archive("six.txt", "6"));
    u->UpdateResUrl = server.Url("");
    u->CheckBack(R"({"ret":0,"version":6,"url":")" + server.Url("/v6.bin") + R"("})");
    ASSERT_TRUE(FramesUntil([&] { return u->clientResVersion == 6; }));
    EXPECT_TRUE(fs::exists(Data("6.zip")));
    EXPECT_FALSE(fs::exists(Data("six.txt")));
    u->CheckBack(R"({"ret":0,"version":6})");
    ASSERT_TRUE(FramesUntil([&] { return fs::exists(Data("six.txt")); }));
    ASSERT_TRUE(FramesUntil([&] { return !fs::exists(Data("6.zip")); }));
}

TEST_F(ContentUpdate, Ret4AndVersionZeroReUnpackTheLocalArchive) {
    for (const char* reply : {R"({"ret":4,"version":12})", R"({"ret":0,"version":0})"}) {
        SCOPED_TRACE(reply);
        WriteFile(Data("0.zip"), Archive("local.txt", reply));
        u->CheckBack(reply);
        EXPECT_EQ(u->serverResVersion, 0);
        ASSERT_TRUE(FramesUntil([&] { return !fs::exists(Data("0.zip")); }));
        EXPECT_EQ(ReadFile(Data("local.txt")), reply);
    }
    // A broken local archive is deleted as well.
    WriteFile(Data("0.zip"), "broken");
    u->CheckBack(R"({"ret":4})");
    ASSERT_TRUE(FramesUntil([&] { return !fs::exists(Data("0.zip")); }));
}

TEST_F(ContentUpdate, FailedVersionDownloadIsLoggedOnce) {
    engine::LogCapture log;
    u->CheckBack(R"({"ret":1,"version":3,"url":")" + server.Url("/missing.zip?token=s3cret") + R"("})");
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("server data error"); }));
    Settle(20);
    EXPECT_EQ(u->clientResVersion, 0);
    EXPECT_FALSE(log.Contains("s3cret"));
    u->checkErrorBack("oops");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "checkErrorBack=oops"));
}

// Names that are not plain text are refused, and the local list is read back as the bytes written.
TEST_F(ContentUpdate, ListNamesThatAreNotTextAreRefusedAndListsAreReadAsBytes) {
    u->UpdateResUrl = server.Url("/res");
    server.Put("/res/Version/ResourceData.bytes.gz", Gzip("\xFF\xFE"
                                                          "a.txt:1#c.txt:3#tab\x09.txt:4#bad\xC0\xAF"
                                                          ".txt:5"));
    server.Put("/res/c.txt.gz", Gzip("sea"));
    engine::LogCapture log;
    u->CheckAssetBundleResourceFromServer();
    ASSERT_TRUE(FramesUntil([&] { return fs::exists(Data("c.txt")); }));
    Settle(20);
    EXPECT_EQ(ReadFile(Data("Version/ResourceData.bytes")), "c.txt:3");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not printable text"));

    // A list that happens to start with FF FE is still bytes, not UTF-16.
    WriteFile(Data("Version/ResourceData.bytes"), "\xFF\xFEold.txt:1#c.txt:3");
    log.Clear();
    const size_t before = server.Requests().size();
    WriteFile(Data("serverlist.txt"), "c.txt:3");
    u->CheckClientWithServerAssetBundle(Data("serverlist.txt").string());
    Settle(20);
    EXPECT_EQ(server.Requests().size(), before) << "c.txt is listed with its digest and present";
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception), 0u);
}

// The archive is written beside the file; a link there is refused before anything is fetched.
TEST_F(ContentUpdate, ALinkWhereTheArchiveGoesIsRefused) {
    TempDir outside;
    WriteFile(outside / "victim", "keep me");
    fs::create_directories(Data("sub"));
    fs::create_symlink(outside / "victim", Data("sub/b.txt.gz"));
    u->UpdateResUrl = server.Url("/res");
    WriteFile(Data("serverlist.txt"), "sub/b.txt:2");
    server.Put("/res/sub/b.txt.gz", Gzip("bee"));
    engine::LogCapture log;
    u->CheckClientWithServerAssetBundle(Data("serverlist.txt").string());
    Settle(20);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(ReadFile(outside / "victim"), "keep me");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused name \"sub/b.txt\""));
}

TEST_F(ContentUpdate, ResourceListFetchesWhatDiffersOrIsMissing) {
    u->UpdateResUrl = server.Url("/res");
    server.Put("/res/Version/ResourceData.bytes.gz", Gzip("a.txt:1#sub/b.txt:2#c.txt:3#../up.txt:4#"));
    server.Put("/res/sub/b.txt.gz", Gzip("bee"));
    server.Put("/res/c.txt.gz", Gzip("sea"));
    WriteFile(Data("a.txt"), "aye");
    WriteFile(Data("Version/ResourceData.bytes"), "a.txt:1#c.txt:3");
    engine::LogCapture log;
    u->CheckAssetBundleResourceFromServer();
    ASSERT_TRUE(FramesUntil([&] { return fs::exists(Data("c.txt")); }));
    Settle(20);
    EXPECT_EQ(ReadFile(Data("sub/b.txt")), "bee");
    EXPECT_EQ(ReadFile(Data("c.txt")), "sea") << "listed with the same digest but missing";
    EXPECT_EQ(ReadFile(Data("Version/ResourceData.bytes")), "a.txt:1#c.txt:3#sub/b.txt:2");
    EXPECT_FALSE(fs::exists(Data("sub/b.txt.gz")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused name \"../up.txt\""));
    for (const auto& r : server.Requests()) EXPECT_EQ(r.find("a.txt"), std::string::npos) << r;
}

// However the reply spells its archive URL, the URL's query never reaches the log.
TEST_F(ContentUpdate, TheReplysUrlIsCutInTheLogHoweverItIsEscaped) {
    const std::string replies[] = {
        R"({"ret":2,"version":7,"url":"http:\/\/127.0.0.1:1\/v.zip?token=s3cret"})",
        R"({"ret":2,"version":7,"url":"http:\u002f\u002f127.0.0.1:1/v.zip?token=s3cret"})",
        R"({"ret":2,"version":7,"url":"http://127.0.0.1:1/v.zip\u003ftoken=s3cret"})",
        R"({"ret":2,"version":7,"url":"http:127.0.0.1/v.zip?token=s3cret"})",
        R"({"ret":2,"version":7,"url":"http://u:s3cret@127.0.0.1/v.zip"})",
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply);
        engine::LogCapture log;
        u->CheckBack(reply);
        EXPECT_EQ(u->clientRet, 2);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "checkBack info="));
        EXPECT_TRUE(log.Contains("127.0.0.1"));
        EXPECT_FALSE(log.Contains("s3cret"));
    }
    // A reply nested too deep to write out again is logged by its size only.
    engine::LogCapture log;
    u->CheckBack(std::string(100000, '[') + "\"http://h/?s3cret\"");
    EXPECT_TRUE(log.Contains("nested too deep to show"));
    EXPECT_FALSE(log.Contains("s3cret"));
}

}  // namespace
