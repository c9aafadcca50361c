#pragma once

#include <string_view>

/// The client's one door to music and effects, by sound id or by asset path, behind the player's two switches.
class CSoundUtil {
public:
    /// The keys of the switches in the stored settings: 1 on, 0 off.
    static constexpr const char* kMusicSetting = "BGMUSIC";
    static constexpr const char* kEffectSetting = "EFFECTMUSIC";

    CSoundUtil() = default;
    CSoundUtil(const CSoundUtil&) = delete;
    CSoundUtil& operator=(const CSoundUtil&) = delete;
    ~CSoundUtil() { End(); }

    /// Reads the switches.
    bool Create();
    /// Stops everything and lets the audio device go.
    void End();

    /// A switch only gates what is played from then on.
    void SetEnableBGMusic(bool on) { m_musicOn = on; }
    bool IsEnableBGMusic() const { return m_musicOn; }
    void SetEnableEffectMusic(bool on) { m_effectsOn = on; }
    bool IsEnableEffectMusic() const { return m_effectsOn; }

    void PreloadBackgroundMusic(int id);
    /// True when the music has started.
    bool PlayBGMusic(int id, bool loop);
    bool PlayBGMusic(std::string_view path, bool loop);
    /// Without release the music stays loaded for its next playing.
    void StopBGMusic(bool release);
    void PauseBGMusic();
    void ResumeBGMusic();
    void RewindBGMusic();
    bool IsBGMusicPlaying() const;
    /// Volumes run from 0 to 1.
    float GetBGMusicVolume() const;
    void SetBGMusicVolume(float volume);

    void PreloadEffectMusic(int id);
    void UnloadEffectMusic(int id);
    /// The effect's handle; 0 when effects are off; -1 without tables, -2 for an unknown id, -3 without its file.
    int PlayEffectMusic(int id, bool loop = false);
    /// The effect's handle; 0 when effects are off; -1 for an empty path, -2 without the file.
    int PlayEffectMusic(std::string_view path, bool loop = false);
    void PauseEffectMusic(int handle);
    void ResumeEffectMusic(int handle);
    void StopEffectMusic(int handle);
    void StopAllEeffectMusic();
    void PauseAllEffectMusic();
    void ResumeAllEffectMusic();
    float GetEffectVolume() const;
    void SetEffectVolume(float volume);

private:
    bool m_musicOn = false;
    bool m_effectsOn = false;
};

extern CSoundUtil g_SoundUtil;
