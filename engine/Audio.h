#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Names one playing of an effect. Never 0, and never given out twice.
using EffectHandle = unsigned;

/// One piece of music and any number of effects, by asset path. Without a device it keeps its state and is silent.
class Audio {
public:
    Audio();
    ~Audio();

    /// Called by a host that wants to be heard.
    void openDevice();
    /// Stops and unloads everything, and gives the device back.
    void close();

    /// Loads the music ahead, so that playing it later starts at once. What plays goes on.
    void preloadMusic(std::string_view path);
    /// Plays the music from its beginning, replacing what plays.
    void playMusic(std::string_view path, bool loop);
    /// Keeps the music loaded for its next playing unless told to release it.
    void stopMusic(bool release = true);
    void pauseMusic();
    void resumeMusic();
    /// Starts the music again from its beginning.
    void rewindMusic();
    bool isMusicPlaying() const;
    /// The path of the music that is playing or paused; empty when there is none.
    const std::string& currentMusic() const;
    /// The path of the music that is loaded without playing; empty when there is none.
    const std::string& preloadedMusic() const;
    /// Volumes run from 0 to 1.
    float musicVolume() const;
    void setMusicVolume(float volume);

    /// Gives 0 when the file is missing or corrupt.
    EffectHandle playEffect(std::string_view path, bool loop = false);
    void stopEffect(EffectHandle effect);
    void pauseEffect(EffectHandle effect);
    void resumeEffect(EffectHandle effect);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(std::string_view path);
    void unloadEffect(std::string_view path);
    bool isEffectLoaded(std::string_view path) const;
    /// The path of the effect that was started last.
    const std::string& lastEffect() const;
    float effectsVolume() const;
    void setEffectsVolume(float volume);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

Audio& audio();

} // namespace engine
