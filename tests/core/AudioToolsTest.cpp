/*
 * Runs AudioTools inside a small booted scene with nine sound sources and one music source. The
 * fixture registers the components and swaps in a loader that counts loads per path and returns
 * silent clips. A play call only makes a request; the next driver step updates the asset manager
 * and lets the clip start, so the tests step before they check for playback. AudioTools,
 * AssetManager, AssetStore and the settings are shared by the whole process, so teardown and some
 * test endings undo what a case left there.
 */
#include "core/AudioTools.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/AssetManager.h"
#include "core/AssetStore.h"
#include "core/ResourceManager.h"
#include "core/TimerManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/io/Settings.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"

namespace {

// Passes the driver's frame steps on to AssetManager. The scene carries it on its own "Frame"
// object, under the type name that SetUp registers.
class AudioFrame : public engine::MonoBehaviour {
public:
    void Update() override { AssetManager::Instance().Update(); }
};

// Builds the scene JSON: SoundSource0 to SoundSource8, then MusicSource. Each sound entry ends
// with a comma and the music entry does not, so the music source has to stay last for the array to
// be valid.
std::string Scene() {
    std::string children;
    for (int i = 0; i < 9; ++i) {
        children += R"({"name": "SoundSource)" + std::to_string(i) +
                    R"(", "components": [{"type": "AudioSource"}]},)";
    }
    children += R"({"name": "MusicSource", "components": [{"type": "AudioSource"}]})";
    return R"({"objects": [{"name": "Frame", "components": [{"type": "AudioTestFrame"}]},
    {"name": "AudioTools", "components": [{"type": "AudioTools"}], "children": [)" +
           children + "]}]}";
}

class AudioToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioSource::RegisterComponent();
        engine::ComponentRegistry::Instance().Register<AudioTools>("AudioTools");
        engine::ComponentRegistry::Instance().Register<AudioFrame>("AudioTestFrame");
        // The loader captures the fixture and writes to its map, so it must not outlive the test;
        // TearDown takes it out again.
        AssetStore::SetLoader([this](EAssetType type, const std::string& path) {
            ++loads[path];
            auto asset = std::make_shared<LoadedAsset>();
            asset->type = type;
            asset->path = path;
            // Two seconds leave the clip still running when the music test checks it after half a
            // second.
            asset->clip = engine::AudioClip::Silent(path, 2.0f);
            return asset;
        });
    }
    // Kept apart from SetUp so that a test can store settings or change the loader before the
    // scene starts.
    void Boot() {
        driver.BootJson(Scene());
        driver.Step();  // game time above 0
    }
    void TearDown() override {
        AudioTools::StopAllSound();
        AudioTools::StopMusic();
        // The keys are load paths while the manager wants bare names: "ResSound/dup_soundpkg" is
        // cut after its last slash to "dup_soundpkg". A path without a slash stays whole, because
        // npos + 1 wraps to 0.
        for (const auto& [path, n] : loads) {
            AssetManager::Instance().ForceRemoveResource(path.substr(path.rfind('/') + 1));
        }
        AssetStore::SetLoader(nullptr);
    }
    static std::string Sound(int i) { return "t" + std::to_string(i) + "_soundpkg"; }

    // Members are destroyed in reverse order, so the driver goes before the folder.
    engine::TempFolder data{true};
    engine::TestDriver driver;
    std::map<std::string, int> loads;
};

}  // namespace

TEST_F(AudioToolsTest, NewClipsTakeTheLongestUnusedChannelAndTheTenthReplacesALoadingOne) {
    Boot();
    std::vector<int> channels;
    // No frame runs between these calls, so the first nine sounds are still loading when the tenth
    // asks for a channel.
    for (int i = 0; i < 10; ++i) channels.push_back(AudioTools::PlaySound(Sound(i), 1, 1));
    // Fresh channels go 8, 7, ... 0 (ties go to the higher index); the tenth takes 8 again.
    EXPECT_EQ(channels, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0, 8}));
    // The replaced sound's reference is gone, so it never plays.
    EXPECT_EQ(ResourceManager::Instance().GetResource(EAssetType::Sound, Sound(0)), nullptr);
    // This one step is enough for the pending loads to finish and start. Channel 8 then holds
    // "t9_soundpkg", not the "t0_soundpkg" it was first given.
    driver.Step();
    EXPECT_EQ(AudioTools::GetSoundPlayerByID(8)->name, Sound(9));
    EXPECT_TRUE(AudioTools::GetSoundPlayerByID(8)->isPlaying());
    EXPECT_TRUE(AudioTools::GetSoundPlayerByID(0)->isPlaying());
}

TEST_F(AudioToolsTest, TheSameSoundWhileLoadingIsOneRequestAndWhilePlayingASecondChannel) {
    Boot();
    int first = AudioTools::PlaySound("dup_soundpkg", 1, 1);
    int again = AudioTools::PlaySound("dup_soundpkg", 0.5f, 1);
    EXPECT_EQ(first, again);
    // The repeated request shares the channel of the first and adds no second reference to the
    // resource.
    EXPECT_EQ(AssetManager::Instance().GetLocalAssetFinsishInfo("dup_soundpkg")->RefCount(), 1);
    driver.Step();
    ASSERT_TRUE(AudioTools::GetSoundPlayerByID(first)->isPlaying());
    // Now that the sound plays, the same name gets a channel of its own and the first one is not
    // cut off.
    int second = AudioTools::PlaySound("dup_soundpkg", 1, 1);
    EXPECT_NE(second, first);
    driver.Step();
    EXPECT_TRUE(AudioTools::GetSoundPlayerByID(first)->isPlaying());
    EXPECT_TRUE(AudioTools::GetSoundPlayerByID(second)->isPlaying());
    EXPECT_EQ(loads["ResSound/dup_soundpkg"], 1);  // served from the cache
}

TEST_F(AudioToolsTest, MusicRestartsTheHeldTrackAndIgnoresShortNames) {
    Boot();
    // This four-character name is refused, so the player keeps its empty name.
    AudioTools::PlayMusic("abcd", 1, true);
    EXPECT_TRUE(AudioTools::MusicPlayer()->name.empty());
    AudioTools::PlayMusic("bg1_soundpkg", 1, true);
    driver.Step();
    auto* music = AudioTools::MusicPlayer();
    ASSERT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->audioSource->loop());
    driver.RunFor(0.5);
    EXPECT_GT(music->audioSource->time(), 0.25f);
    // The track is already held, so it goes back to the start within the call: no step is needed
    // and the load count stays at 1.
    AudioTools::PlayMusic("bg1_soundpkg", 0.5f, true);
    EXPECT_LT(music->audioSource->time(), 0.01f);
    EXPECT_EQ(loads["ResSound/bg1_soundpkg"], 1);
    // Stopping also gives up the resource, which is why the lookup below finds nothing.
    AudioTools::StopMusic();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(ResourceManager::Instance().GetResource(EAssetType::Sound, "bg1_soundpkg"), nullptr);
}

TEST_F(AudioToolsTest, StoredSoundOffMutesTheChannelsAndRefusesSounds) {
    // Both values have to be stored before Boot, because the mute state is checked straight after
    // it.
    engine::Settings::SetString(AudioTools::kSoundSetting, "0");
    engine::Settings::SetString(AudioTools::kMusicSetting, "1");
    Boot();
    EXPECT_FALSE(AudioTools::BSoundOpen);
    EXPECT_TRUE(AudioTools::GetSoundPlayerByID(3)->audioSource->mute());
    EXPECT_FALSE(AudioTools::MusicPlayer()->audioSource->mute());
    EXPECT_EQ(AudioTools::PlaySound("muted_soundpkg", 1, 1), 0);
    EXPECT_EQ(AudioTools::PlaySound("", 1, 1), 0);
    AudioTools::SetMusic(false);
    EXPECT_TRUE(AudioTools::MusicPlayer()->audioSource->mute());
    // Removes the stored values so that later tests do not start with sound switched off. The
    // checks above are EXPECTs, so a failed one does not skip this.
    engine::Settings::DeleteKey(AudioTools::kSoundSetting);
    engine::Settings::DeleteKey(AudioTools::kMusicSetting);
}

TEST_F(AudioToolsTest, TheRenderedClipsPlayFromTheBuildsContent) {
    AssetStore::SetLoader(nullptr);  // the store's own loader, over the real content roots
    Boot();
    AudioTools::PlayMusic("night_bg_soundpkg", 0.8f, true);
    const int tap = AudioTools::PlaySound("ui_dianji_soundpkg", 1, 1);
    // A refused sound returns 0, so a higher number shows that the request was accepted.
    ASSERT_GT(tap, 0);
    driver.Step();
    auto* music = AudioTools::MusicPlayer();
    ASSERT_TRUE(music->isPlaying());
    ASSERT_NE(music->audioSource->clip(), nullptr);
    EXPECT_NEAR(music->audioSource->clip()->Length(), 48.0f, 0.01f);  // Ogg Vorbis
    auto* sound = AudioTools::GetSoundPlayerByID(tap);
    ASSERT_NE(sound->audioSource->clip(), nullptr);
    EXPECT_NEAR(sound->audioSource->clip()->Length(), 0.12f, 0.01f);  // WAV
    AudioTools::StopMusic();
    // The fixture's counting loader was not in use, so its map is empty and TearDown would not
    // remove this clip.
    AssetManager::Instance().ForceRemoveResource("ui_dianji_soundpkg");
}
