/*
 * Checks loading and listing of files by relative path, the cache behind the loaders, and the
 * number-aware ordering of names. The fixtures write small files into temporary folders and point
 * the Resources roots at them. Those roots are shared by the whole process, so they are cleared
 * again when a test ends. A failed load or listing gives an absent or empty result plus one logged
 * error, which the tests count through a LogCapture.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/io/NumericOrder.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

// A component with one registered field, so that a prefab's JSON can create it by type name and
// fill in its text.
class Tag : public MonoBehaviour {
public:
    std::string text;
};

class ResourcesTest : public ::testing::Test {
protected:
    // The members are declared further down but are constructed before this body runs, so
    // content.path() is usable here. The registration repeats for each test under the same name.
    ResourcesTest() {
        Resources::SetContentRoot(content.path());
        ComponentRegistry::Instance().Register<Tag>("ResourcesTestTag").Field("text", &Tag::text);
    }
    // The root is cleared while the folder member still exists, since members are destroyed after
    // this body.
    ~ResourcesTest() override { Resources::SetContentRoot({}); }
    void Write(const std::string& rel, const std::string& text) {
        auto p = content.path() / rel;
        // An output stream does not create folders, so the parents come first. Binary mode keeps
        // the bytes as given, and the temporary stream closes at the end of its statement, which
        // puts the file on disk before the test loads it.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    TempFolder content;
    TestDriver driver;
};

TEST_F(ResourcesTest, TextAndBytesByPathWithOrWithoutExtension) {
    // The length is given because the data holds a zero byte; built from the bare literal, the
    // string would stop after the first byte.
    Write("ResTxt/ItemConfig_txtpkg.bytes", std::string("\x01\x00\x02", 3));
    Write("ResTxt/readme.txt", "hello");
    auto bytes = Resources::LoadBytes("ResTxt/ItemConfig_txtpkg");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{1, 0, 2}));
    EXPECT_EQ(Resources::LoadText("ResTxt/readme"), "hello");
    EXPECT_EQ(Resources::LoadText("ResTxt/readme.txt"), "hello");
}

TEST_F(ResourcesTest, MissingOrUnsafePathsReadAbsentAndAreLogged) {
    Write("inside.txt", "x");
    // In turn: a missing file, a step out of the root, a path that enters a folder and then climbs
    // out, an absolute path and an empty one.
    for (const char* path : {"ResTxt/none", "../outside", "a/../../b", "/etc/passwd", ""}) {
        SCOPED_TRACE(path);
        LogCapture capture;
        EXPECT_FALSE(Resources::LoadText(path));
        EXPECT_FALSE(Resources::LoadBytes(path));
        EXPECT_EQ(Resources::LoadPrefab(path), nullptr);
        // Three loads with one error each; a new capture per path keeps the counts apart.
        EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
    }
}

TEST_F(ResourcesTest, PrefabIsACachedTemplateOutOfTheScene) {
    Write("BuildResData/ResUI/UIPKG/LoginUI_uipkg.json",
          R"({"name": "LoginUI", "components": [{"type": "ResourcesTestTag", "text": "hi"}],
              "children": [{"name": "AnchorB"}]})");
    GameObject* tmpl = Resources::LoadPrefab("BuildResData/ResUI/UIPKG/LoginUI_uipkg");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->isTemplate());
    // A template is not found by name until a copy has been instantiated; after that the lookup
    // below leads to the copy's child.
    EXPECT_EQ(GameObject::Find("LoginUI"), nullptr);
    // The second load returns the same object, so a change made to the template would be seen by
    // everyone who loads it.
    EXPECT_EQ(Resources::LoadPrefab("BuildResData/ResUI/UIPKG/LoginUI_uipkg"), tmpl);
    GameObject* panel = Instantiate(*tmpl);
    EXPECT_EQ(GameObject::Find("LoginUI/AnchorB"), panel->transform()->Find("AnchorB")->gameObject());
    EXPECT_EQ(panel->GetComponent<Tag>()->text, "hi");
}

TEST_F(ResourcesTest, MalformedPrefabIsLoggedAndAbsent) {
    Write("bad.json", "{\"name\": ");
    LogCapture capture;
    EXPECT_EQ(Resources::LoadPrefab("bad"), nullptr);
    // The logged error must name the prefab, or a broken file would be hard to find among many.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad"));
}

struct Shout {
    std::string text;
};

TEST_F(ResourcesTest, LoadersForMoreKindsPlugInAndCache) {
    // Counts runs of the loader, which tells a cached result from a new load.
    int calls = 0;
    Resources::RegisterLoader<Shout>(
        {".shout"}, [&calls](const std::filesystem::path&, const std::vector<std::uint8_t>& b) {
            ++calls;
            // An empty pointer reports that the bytes could not be used. It is written with its
            // full type because both returns of the lambda must deduce the same one; a plain
            // nullptr would not compile.
            if (b.empty()) return std::shared_ptr<Shout>();
            std::string s(b.begin(), b.end());
            // std::toupper is undefined for negative values, which a plain char can hold, hence
            // the detour through unsigned char.
            for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return std::make_shared<Shout>(Shout{s});
        });
    Write("a.shout", "hey");
    Write("empty.shout", "");
    auto a = Resources::Load<Shout>("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text, "HEY");
    EXPECT_EQ(Resources::Load<Shout>("a"), a);
    EXPECT_EQ(calls, 1);
    // An asset still held outside the cache is not dropped. Once `a` is reset the count is 1, and
    // the next load has to run the loader again, making two calls.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0);  // still held here
    a.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
    a = Resources::Load<Shout>("a");
    EXPECT_EQ(calls, 2);
    LogCapture capture;
    // Three different failures, one error each: the loader gave nothing, no such file, and no
    // loader for the requested type.
    EXPECT_FALSE(Resources::Load<Shout>("empty"));
    EXPECT_FALSE(Resources::Load<Shout>("missing"));
    EXPECT_FALSE(Resources::Load<int>("a"));  // no loader for that kind
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
}

TEST_F(ResourcesTest, TextFindsXmlByName) {
    Write("Data/Kinds.xml", "<Kinds/>");
    EXPECT_EQ(Resources::LoadText("Data/Kinds"), "<Kinds/>");
}

// Numbered files of a folder, over the content root and the generated root.
class NumberedFolderTest : public ResourcesTest {
protected:
    // The base constructor has already set the content root, so both roots are in place when a
    // test starts. On the way out this class clears its own root first and the base clears the
    // other.
    NumberedFolderTest() { Resources::SetGeneratedRoot(generated.path()); }
    ~NumberedFolderTest() override { Resources::SetGeneratedRoot({}); }
    void WriteGenerated(const std::string& rel) {
        auto p = generated.path() / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << "x";
    }
    TempFolder generated;
};

TEST_F(NumberedFolderTest, OrdersByNumberAcrossBothRootsOnce) {
    for (const char* f : {"Frames/10.png", "Frames/2.png", "Frames/-1.png", "Frames/notes.txt"})
        Write(f, "x");
    WriteGenerated("Frames/3.png");
    WriteGenerated("Frames/2.png");
    // The content root gives 10, 2 and -1, the generated one 3 and 2. The 2 they share is listed
    // once, notes.txt is filtered out, and 10 comes last, where text order would put it before 2.
    // The results carry the folder but no extension.
    auto paths = Resources::ListNumbered("Frames", {".png"});
    ASSERT_TRUE(paths);
    EXPECT_EQ(*paths, (std::vector<std::string>{"Frames/-1", "Frames/2", "Frames/3", "Frames/10"}));
}

TEST_F(NumberedFolderTest, UnusableFoldersAreLoggedAndAbsent) {
    Write("Mixed/1.png", "x");
    Write("Mixed/last.png", "x");
    Write("Decimal/1.5.png", "x");
    Write("Empty/readme.txt", "x");
    struct Case {
        const char* folder;
        bool listed;
    };
    // One matching file whose name is not a whole number, such as last or 1.5, makes the entire
    // folder unusable. A folder without matching files is fine: it gives a present but empty list
    // and no error.
    for (const Case& c : {Case{"Mixed", false}, Case{"Decimal", false}, Case{"Missing", false},
                          Case{"../Mixed", false}, Case{"Empty", true}}) {
        SCOPED_TRACE(c.folder);
        LogCapture capture;
        auto paths = Resources::ListNumbered(c.folder, {".png"});
        EXPECT_EQ(paths.has_value(), c.listed);
        EXPECT_EQ(capture.Count(LogLevel::Error), c.listed ? 0u : 1u);
        if (paths) {
            EXPECT_TRUE(paths->empty());
        }
    }
}

TEST_F(ResourcesTest, FolderListsBothRootsOnceInNumericOrder) {
    TempFolder generated;
    Resources::SetGeneratedRoot(generated.path());
    for (const char* name : {"1.png", "11.png", "19.png", "3.png", "notes.txt", "Sub/5.png"})
        Write(std::string("Frames/Walk/") + name, "x");
    // Pictures made by the build sit in the same folder of the generated root.
    for (const char* name : {"3.png", "9.png", "21.json"}) {
        std::filesystem::create_directories(generated.path() / "Frames/Walk");
        std::ofstream(generated.path() / "Frames/Walk" / name) << "x";
    }
    const std::vector<std::string> pictures = {"1", "3", "9", "11", "19"};
    // Names come back without folder or extension. Sub/5.png is not listed, as subfolders are not
    // entered, and 3.png counts once although both roots have it.
    EXPECT_EQ(Resources::ListFolder("Frames/Walk", {".png"}), pictures);
    EXPECT_EQ(Resources::ListFolder("Frames/Walk/", {".png"}), pictures);
    const std::vector<std::string> both = {"1", "3", "9", "11", "19", "21"};
    EXPECT_EQ(Resources::ListFolder("Frames/Walk", {".png", ".json"}), both);
    // An empty extension list matches nothing; it does not mean every file.
    EXPECT_TRUE(Resources::ListFolder("Frames/Walk", {}).empty());
    // The base fixture clears only the content root, so this one must be cleared here or later
    // tests would still list from this test's folder.
    Resources::SetGeneratedRoot({});
}

TEST_F(ResourcesTest, MissingOrUnsafeFolderReadsEmptyAndIsLogged) {
    Write("inside/1.png", "x");
    for (const char* path : {"Frames/None", "../outside", "inside/../..", "/etc", "inside/1.png"}) {
        SCOPED_TRACE(path);
        LogCapture capture;
        // The result is a plain list, so only the logged error tells a bad path from a folder with
        // no matches. The last path is a file and fails as well.
        EXPECT_TRUE(Resources::ListFolder(path, {".png"}).empty());
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    }
}

TEST(NumericOrderTest, DigitRunsCompareAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // Runs of digits compare by value and other characters by their code, so 'a' does not come
    // before 'B'. Equal values with different spelling still need an order, and "01" goes before
    // "1"; otherwise a sorted set would treat them as the same name. The very long numbers exceed
    // 64 bits, so converting to an integer would not do.
    const Case cases[] = {
        {"3", "19", true},
        {"19", "3", false},
        {"9", "10", true},
        {"Walk2", "Walk10", true},
        {"Walk10", "Walk2", false},
        {"a1b2", "a1b10", true},
        {"1", "1a", true},
        {"1a", "1", false},
        {"01", "1", true},
        {"1", "01", false},
        {"7", "7", false},
        {"", "0", true},
        {"99999999999999999999999", "100000000000000000000000", true},
        {"a", "B", false},
        {"x9", "x_", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " < " + c.b);
        EXPECT_EQ(NumericOrder{}(c.a, c.b), c.less);
    }
    // Text order would start 1, 11, 13 and play the frames out of sequence.
    std::vector<std::string> frames = {"19", "1", "11", "3", "5", "13", "15", "7", "17", "9"};
    std::sort(frames.begin(), frames.end(), NumericOrder{});
    EXPECT_EQ(frames, (std::vector<std::string>{"1", "3", "5", "7", "9", "11", "13", "15", "17", "19"}));
}

TEST(ContentRootTest, OverrideThenEnvironment) {
    Resources::SetContentRoot("/some/where");
    EXPECT_EQ(Resources::contentRoot(), "/some/where");
    // An empty path removes the override, which lets the environment variable count. With that
    // gone too, some default must remain.
    Resources::SetContentRoot({});
    setenv("SHELTER_CONTENT_DIR", "/env/content", 1);
    EXPECT_EQ(Resources::contentRoot(), "/env/content");
    unsetenv("SHELTER_CONTENT_DIR");
    EXPECT_FALSE(Resources::contentRoot().empty());
}

}  // namespace
}  // namespace engine
