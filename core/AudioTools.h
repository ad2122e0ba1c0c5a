#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "core/LoadedAsset.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// Sound effects on nine channels and music on one, on the scene object
// "AudioTools" (children "SoundSource0".."SoundSource8" and "MusicSource").
// Clips are packaged resources; a clip plays when it arrives.
class AudioTools : public engine::MonoBehaviour {
public:
    // One channel: its source and the clip it holds.
    struct AudioPlayerInfo {
        engine::Ref<engine::AudioSource> audioSource;
        std::string name;
        float usedTime = 0;
        std::shared_ptr<engine::AudioClip> audioClip;
        std::shared_ptr<LoadedAsset> assetObj;
        float vol = 1;
        float playTime = 0;
        bool loop = false;
        float pitch = 1;
        int ID = 1;

        void Play(float time, float volume, float p, bool bLoop);
        void Play() { Play(playTime, vol, pitch, loop); }
        void Pause();
        bool isPlaying() const;
        bool HasData() const;
        void SetAssetBundle(const std::shared_ptr<LoadedAsset>& asset);
        void Release();
        void Clear();
    };

    static constexpr int SOUND_PLAYER_COUNT = 9;
    static inline bool BSoundOpen = true;
    // Stored settings: "0" is off, anything else (or nothing) on.
    static constexpr const char* kMusicSetting = "Music";
    static constexpr const char* kSoundSetting = "Sound";

    void Awake() override;
    void OnDestroy() override;

    static int PlaySound(const std::string& name, float fVol = 1, float pitch = 1);
    static void PlayMusic(const std::string& name, float fVol, bool bLoop);
    static void StopMusic();
    static void SetMusic(bool bMusic);
    // Switches new sounds on or off and unmutes or mutes the sound channels with them.
    static void SetSound(bool bSound);
    void AudioSetting(bool bMusic, bool bSound);

    static void StopSound(int id);
    static void Pause(const std::string& name);
    static void PauseAllSound();
    static void StopAllSound();
    static void PlayerAllSound();
    static void SetMusicVolume(float fVol);
    static void ResetMusicVolume();

    static AudioPlayerInfo* GetSoundPlayer(const std::string& name);
    static AudioPlayerInfo* GetUnusedSoundPlayer();
    static AudioPlayerInfo* GetSoundPlayerByID(int id2);
    static AudioPlayerInfo* MusicPlayer() { return m_MusicPlayer.get(); }

    static void AssetLoadSoundCallback(int resId, const std::any& obj);

private:
    static void RequestClip(const std::shared_ptr<AudioPlayerInfo>& channel);

    static inline std::array<std::shared_ptr<AudioPlayerInfo>, SOUND_PLAYER_COUNT> m_SoundPlayer{};
    static inline std::shared_ptr<AudioPlayerInfo> m_MusicPlayer;
    static inline engine::Ref<AudioTools> audiotools;
};
