/*
 * Plays sound effects and music by giving each name a channel, requesting its clip and starting
 * playback when the clip arrives. The channels are static and shared by the static methods; Awake
 * must fill them first, and until then the methods find no channel and do nothing. A channel's
 * name stands for the resource it holds, so it is released before another name is set. Pausing
 * keeps the position for a later Play, while stopping also gives the resource back.
 */
#include "core/AudioTools.h"

#include "core/ResourceManager.h"
#include "core/TimeControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"

// Does nothing without a source or clip, so it may be called while the clip is still loading. The
// clip is set before the time, which is a position within it.
void AudioTools::AudioPlayerInfo::Play(float time, float volume, float p, bool bLoop) {
    engine::AudioSource* source = audioSource.get();
    if (source == nullptr || audioClip == nullptr) return;
    source->SetClip(audioClip);
    source->SetVolume(volume);
    source->SetLoop(bLoop);
    source->SetTime(time);
    source->SetPitch(p);
    source->Play();
}

void AudioTools::AudioPlayerInfo::Pause() {
    engine::AudioSource* source = audioSource.get();
    if (source == nullptr || audioClip == nullptr) return;
    // Saved so that the Play without arguments resumes here: paused at 1.5 s, it starts again at
    // 1.5 s.
    playTime = source->time();
    source->Pause();
}

bool AudioTools::AudioPlayerInfo::isPlaying() const {
    engine::AudioSource* source = audioSource.get();
    if (source == nullptr || audioClip == nullptr) return false;
    return source->isPlaying();
}

bool AudioTools::AudioPlayerInfo::HasData() const {
    return audioSource.get() != nullptr && audioClip != nullptr;
}

// A missing asset or clip leaves audioClip as it was, which is null after a Release, so the Play
// that follows does nothing.
void AudioTools::AudioPlayerInfo::SetAssetBundle(const std::shared_ptr<LoadedAsset>& asset) {
    assetObj = asset;
    if (asset != nullptr && asset->clip != nullptr) audioClip = asset->clip;
}

void AudioTools::AudioPlayerInfo::Release() {
    // Must come before Clear, which wipes the name needed to give the resource back. An empty name
    // means nothing is held.
    if (!name.empty()) ResourceManager::Instance().ReleaseResource(name);
    Clear();
}

// ID and audioSource stay, as they tie the channel to its slot and scene object.
void AudioTools::AudioPlayerInfo::Clear() {
    name.clear();
    audioClip.reset();
    usedTime = 0;
    loop = false;
    pitch = 1;
    vol = 1;
    playTime = 0;
}

void AudioTools::Awake() {
    audiotools = this;
    for (int i = 0; i < SOUND_PLAYER_COUNT; ++i) {
        auto channel = std::make_shared<AudioPlayerInfo>();
        channel->ID = i;
        engine::Transform* child = transform()->Find("SoundSource" + std::to_string(i));
        engine::AudioSource* source = child ? child->GetComponent<engine::AudioSource>() : nullptr;
        if (source == nullptr) {
            engine::Log::Error("sound init error");
        } else {
            channel->audioSource = source;
        }
        // Stored even without a source, so that index and ID agree in all slots; PlaySound relies
        // on this. Such a channel stays silent.
        m_SoundPlayer[static_cast<std::size_t>(i)] = channel;
    }
    m_MusicPlayer = std::make_shared<AudioPlayerInfo>();
    if (engine::Transform* music = transform()->Find("MusicSource")) {
        m_MusicPlayer->audioSource = music->GetComponent<engine::AudioSource>();
    }
    AudioSetting(engine::Settings::GetString(kMusicSetting) != "0",
                 engine::Settings::GetString(kSoundSetting) != "0");
}

void AudioTools::OnDestroy() {
    // Another instance that has registered itself since then is left in place.
    if (audiotools.get() == this || !audiotools) audiotools.reset();
}

void AudioTools::AudioSetting(bool bMusic, bool bSound) {
    SetSound(bSound);
    SetMusic(bMusic);
}

void AudioTools::SetSound(bool bSound) {
    BSoundOpen = bSound;
    for (const auto& channel : m_SoundPlayer) {
        if (channel && channel->audioSource) channel->audioSource->SetMute(!bSound);
    }
}

void AudioTools::SetMusic(bool bMusic) {
    // Only mutes: PlayMusic still loads and starts music meanwhile, and it is heard once unmuted.
    if (m_MusicPlayer && m_MusicPlayer->audioSource) m_MusicPlayer->audioSource->SetMute(!bMusic);
}

// A channel still waiting for its clip counts as not playing, so it is found here too.
AudioTools::AudioPlayerInfo* AudioTools::GetSoundPlayer(const std::string& name) {
    for (const auto& channel : m_SoundPlayer) {
        if (channel && channel->name == name && !channel->isPlaying()) return channel.get();
    }
    return nullptr;
}

// Picks the channel whose sound was requested longest ago, going by usedTime alone. On a tie the
// later slot wins: with all nine at 0, slot 8 is chosen first.
AudioTools::AudioPlayerInfo* AudioTools::GetUnusedSoundPlayer() {
    if (!m_SoundPlayer[0]) return nullptr;
    float best = TimeControl::Instance().GetTime();
    AudioPlayerInfo* choice = m_SoundPlayer[0].get();
    for (const auto& channel : m_SoundPlayer) {
        if (channel && channel->usedTime <= best) {
            choice = channel.get();
            best = channel->usedTime;
        }
    }
    return choice;
}

AudioTools::AudioPlayerInfo* AudioTools::GetSoundPlayerByID(int id2) {
    for (const auto& channel : m_SoundPlayer) {
        if (channel && channel->ID == id2) return channel.get();
    }
    return nullptr;
}

void AudioTools::RequestClip(const std::shared_ptr<AudioPlayerInfo>& channel) {
    // Passing the shared_ptr itself keeps the channel alive until delivery, and the callback casts
    // back to exactly this type.
    ResourceManager::Instance().CreateResource(channel->name, &AudioTools::AssetLoadSoundCallback, channel,
                                               nullptr);
}

int AudioTools::PlaySound(const std::string& name, float fVol, float pitch) {
    if (name.empty() || !BSoundOpen) return 0;
    // The clip is reused without a new request. If it is still on its way, Play does nothing now
    // and the delivery uses the values set here.
    if (AudioPlayerInfo* replay = GetSoundPlayer(name)) {
        replay->vol = fVol;
        replay->pitch = pitch;
        replay->loop = false;
        replay->Play();
        return replay->ID;
    }
    AudioPlayerInfo* chosen = GetUnusedSoundPlayer();
    if (chosen == nullptr) {
        engine::Log::Error("sound use over   name= " + name);
        return 0;
    }
    std::shared_ptr<AudioPlayerInfo> channel = m_SoundPlayer[static_cast<std::size_t>(chosen->ID)];
    // Comes before the new values are set, because it releases the old name and resets the fields.
    channel->Release();
    channel->name = name;
    channel->vol = fVol;
    channel->pitch = pitch;
    // Release has set this to 0; without a new stamp the same channel would be picked again too
    // early.
    channel->usedTime = TimeControl::Instance().GetTime();
    RequestClip(channel);
    return channel->ID;
}

void AudioTools::PlayMusic(const std::string& name, float fVol, bool bLoop) {
    // Names of up to four characters are ignored: "boss" does nothing, "theme" plays.
    if (name.size() <= 4 || !m_MusicPlayer) return;
    AudioPlayerInfo& music = *m_MusicPlayer;
    // The same name starts again from the beginning without a new load.
    if (music.name == name) {
        music.Play(0, fVol, 1, bLoop);
        return;
    }
    music.Release();
    music.name = name;
    music.vol = fVol;
    music.usedTime = TimeControl::Instance().GetTime();
    music.loop = bLoop;
    RequestClip(m_MusicPlayer);
}

void AudioTools::StopMusic() {
    if (!m_MusicPlayer) return;
    // Pause needs the clip that Release drops; in the other order the source would play on. The
    // saved position is cleared again by Release. StopSound and StopAllSound keep the same order.
    m_MusicPlayer->Pause();
    m_MusicPlayer->Release();
}

void AudioTools::AssetLoadSoundCallback(int /*resId*/, const std::any& obj) {
    // Throws std::bad_any_cast if the parameter holds another type.
    auto channel = std::any_cast<std::shared_ptr<AudioPlayerInfo>>(obj);
    // Looks up the name the channel has now, which may differ from the one first requested.
    channel->SetAssetBundle(ResourceManager::Instance().GetResource(channel->name));
    channel->Play();
}

void AudioTools::StopSound(int id) {
    if (id < 0) return;
    if (AudioPlayerInfo* channel = GetSoundPlayerByID(id)) {
        channel->Pause();
        channel->Release();
    }
}

void AudioTools::Pause(const std::string& name) {
    if (AudioPlayerInfo* channel = GetSoundPlayer(name)) channel->Pause();
}

void AudioTools::PauseAllSound() {
    for (const auto& channel : m_SoundPlayer) {
        if (channel && channel->audioSource) channel->Pause();
    }
}

void AudioTools::StopAllSound() {
    for (const auto& channel : m_SoundPlayer) {
        if (channel && channel->audioSource) {
            channel->Pause();
            channel->Release();
        }
    }
}

// Continues each channel from its saved position; channels without a clip are passed over inside
// Play.
void AudioTools::PlayerAllSound() {
    for (const auto& channel : m_SoundPlayer) {
        if (channel && channel->audioSource) channel->Play();
    }
}

void AudioTools::SetMusicVolume(float fVol) {
    // Leaves the stored vol alone, so ResetMusicVolume can return to it: music started at 0.8 and
    // lowered to 0.2 goes back to 0.8.
    if (m_MusicPlayer && m_MusicPlayer->audioSource) m_MusicPlayer->audioSource->SetVolume(fVol);
}

void AudioTools::ResetMusicVolume() {
    if (m_MusicPlayer && m_MusicPlayer->audioSource) {
        m_MusicPlayer->audioSource->SetVolume(m_MusicPlayer->vol);
    }
}
