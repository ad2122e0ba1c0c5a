#include <gtest/gtest.h>

#include <filesystem>

#include "platform/GzipFileReader.h"
#include "platform/UnpackTarget.h"
#include "platform/VersionList.h"
#include "platform/ZipArchiveReader.h"
#include "tests/platform/ArchiveMaker.h"
#include "tests/platform/TempDir.h"

namespace {

using namespace platform_test;
namespace fs = std::filesystem;

std::string ReadAllGzip(GzipFileReader& r, int64_t& last) {
    std::string out;
    std::vector<uint8_t> buf(1000);
    for (;;) {
        last = r.Read(buf.data(), buf.size());
        if (last <= 0) return out;
        out.append(reinterpret_cast<char*>(buf.data()), static_cast<size_t>(last));
    }
}

TEST(GzipFileReaderTest, UnpacksWholeStreamsAndRefusesBrokenOnes) {
    TempDir dir;
    std::string big;
    for (int i = 0; i < 5000; ++i) big += "line " + std::to_string(i) + "\n";
    const std::string gz = Gzip(big);
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"whole", gz, true, big},
        {"two members", Gzip("ab") + Gzip("cd"), true, "abcd"},
        {"empty payload", Gzip(""), true, ""},
        {"truncated", gz.substr(0, gz.size() / 2), false, ""},
        {"trailer cut", gz.substr(0, gz.size() - 4), false, ""},
        {"not gzip", "plain text, not compressed", false, ""},
        {"empty file", "", false, ""},
        {"garbage after a member", Gzip("ab") + "zz", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir / "f.gz", c.bytes);
        GzipFileReader r;
        ASSERT_TRUE(r.Open((dir / "f.gz").string()));
        int64_t last = 0;
        const std::string out = ReadAllGzip(r, last);
        if (c.ok) {
            EXPECT_EQ(last, 0) << r.Error();
            EXPECT_EQ(out, c.expected);
        } else {
            EXPECT_EQ(last, -1);
            EXPECT_FALSE(r.Error().empty());
        }
    }
    GzipFileReader missing;
    EXPECT_FALSE(missing.Open((dir / "none.gz").string()));
}

TEST(GzipFileReaderTest, BombStopsAtTheCap) {
    TempDir dir;
    WriteFile(dir / "bomb.gz", Gzip(std::string(8 << 20, '\0')));
    GzipFileReader r(1 << 20);
    ASSERT_TRUE(r.Open((dir / "bomb.gz").string()));
    int64_t last = 0;
    const std::string out = ReadAllGzip(r, last);
    EXPECT_EQ(last, -1);
    EXPECT_LE(out.size(), size_t{1} << 20);
}

TEST(UnpackTargetTest, RefusesNamesThatLeaveTheFolder) {
    TempDir dir;
    UnpackTarget target(dir.path);
    const std::vector<std::string> refused = {
        "", "../x", "a/../../x", "a/..", "..", "/etc/passwd", "a\\b", "..\\x", "C:/x", std::string("a\0b", 3),
    };
    for (const auto& name : refused) EXPECT_FALSE(target.Resolve(name).has_value()) << name;
    const std::vector<std::string> fine = {"a.txt", "dir/b.txt", "a..b",
                                           "..a",   "x/./y",     "ResTxt/ItemConfig_txtpkg.bytes"};
    for (const auto& name : fine) {
        const auto p = target.Resolve(name);
        ASSERT_TRUE(p.has_value()) << name;
        EXPECT_EQ(p->string().rfind(dir.path.string(), 0), 0u) << name;
    }
}

TEST(UnpackTargetTest, RefusesPathsThroughALink) {
    TempDir dir;
    TempDir outside;
    fs::create_symlink(outside.path, dir / "link");
    UnpackTarget target(dir.path);
    std::string why;
    EXPECT_FALSE(target.Resolve("link/file.txt", &why).has_value());
    EXPECT_EQ(why, "path through a symbolic link");
    EXPECT_FALSE(target.Resolve("link", &why).has_value());
}

TEST(ZipArchiveReaderTest, EntriesFoldersLinksAndContent) {
    TempDir dir;
    const std::string zip = (dir / "a.zip").string();
    ASSERT_TRUE(MakeZip(zip, {{"top.txt", "TOP"},
                              {"sub/", ""},
                              {"sub/inner.bin", std::string("\x00\x01\x02", 3)},
                              {"sub/link", "../../outside", true}}));
    ZipArchiveReader r;
    ASSERT_TRUE(r.Open(zip));
    ASSERT_EQ(r.EntryCount(), 4);
    ZipArchiveReader::Entry e;
    ASSERT_TRUE(r.GetEntry(0, e));
    EXPECT_EQ(e.name, "top.txt");
    EXPECT_FALSE(e.isFolder);
    ASSERT_TRUE(r.GetEntry(1, e));
    EXPECT_TRUE(e.isFolder);
    ASSERT_TRUE(r.GetEntry(3, e));
    EXPECT_TRUE(e.isSymlink);
    ASSERT_TRUE(r.OpenEntry(2));
    uint8_t buf[16];
    EXPECT_EQ(r.ReadEntry(buf, sizeof buf), 3);
    EXPECT_EQ(r.ReadEntry(buf, sizeof buf), 0);
    EXPECT_EQ(buf[2], 2);
}

// A NUL inside a stored name is kept as it is, so the name check can refuse it.
TEST(ZipArchiveReaderTest, NamesAreReadAsStoredBytes) {
    TempDir dir;
    const std::string zip = (dir / "nul.zip").string();
    ASSERT_TRUE(MakeZip(zip, {{"Q../q.txt", "no"}, {"plain name.txt", "yes"}}));
    ASSERT_TRUE(PatchFile(zip, "Q../", std::string("\0../", 4)));
    ZipArchiveReader r;
    ASSERT_TRUE(r.Open(zip));
    ZipArchiveReader::Entry e;
    ASSERT_TRUE(r.GetEntry(0, e));
    EXPECT_EQ(e.name, std::string("\0../q.txt", 9));
    EXPECT_FALSE(UnpackTarget(dir.path).Resolve(e.name));
    ASSERT_TRUE(r.GetEntry(1, e));
    EXPECT_EQ(e.name, "plain name.txt");
}

TEST(ZipArchiveReaderTest, DamagedArchivesAndBombs) {
    TempDir dir;
    WriteFile(dir / "junk.zip", "this is not a zip archive at all");
    ZipArchiveReader junk;
    EXPECT_FALSE(junk.Open((dir / "junk.zip").string()));
    EXPECT_EQ(junk.EntryCount(), -1);

    const std::string zip = (dir / "bomb.zip").string();
    ASSERT_TRUE(MakeZip(zip, {{"zeros", std::string(8 << 20, '\0')}}));
    ZipArchiveReader bomb(1 << 20);
    ASSERT_TRUE(bomb.Open(zip));
    ASSERT_TRUE(bomb.OpenEntry(0));
    std::vector<uint8_t> buf(1 << 16);
    int64_t n = 0;
    uint64_t total = 0;
    while ((n = bomb.ReadEntry(buf.data(), buf.size())) > 0) total += static_cast<uint64_t>(n);
    EXPECT_EQ(n, -1);
    EXPECT_LE(total, uint64_t{1} << 20);

    ZipArchiveReader many(uint64_t{1} << 30, 2);
    ASSERT_TRUE(MakeZip((dir / "many.zip").string(), {{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    ASSERT_TRUE(many.Open((dir / "many.zip").string()));
    EXPECT_EQ(many.EntryCount(), -1);

    // A cut archive cannot be opened.
    const std::string whole = ReadFile(dir / "many.zip");
    WriteFile(dir / "cut.zip", whole.substr(0, whole.size() - 30));
    ZipArchiveReader cut;
    EXPECT_FALSE(cut.Open((dir / "cut.zip").string()));
}

TEST(VersionListTest, WriteOrderAndDuplicates) {
    VersionList list;
    EXPECT_EQ(list.Write(), "");
    list.Add("a", "1");
    list.Add("b", "2");
    EXPECT_EQ(list.Write(), "a:1#b:2");
    list.Set("a", "9");
    list.Set("c", "3");
    EXPECT_EQ(list.Write(), "a:9#b:2#c:3") << "a changed digest keeps its place";
    EXPECT_THROW(list.Add("b", "x"), std::runtime_error);
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_EQ(list.Front().first, "b");
    EXPECT_EQ(VersionList::Split("a.lua:1#b.lua:2#", '#'),
              (std::vector<std::string>{"a.lua:1", "b.lua:2", ""}));
    EXPECT_EQ(VersionList::Split("x:1:2", ':'), (std::vector<std::string>{"x", "1", "2"}));
    EXPECT_EQ(VersionList::Split("", '#'), (std::vector<std::string>{""}));
}

}  // namespace
