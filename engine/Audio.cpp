/*
 * Plays one piece of music and overlapping effects through SDL_mixer, and keeps the same books
 * when there is no device. Music moves between two slots, the current one and the preloaded one,
 * and an empty path marks an empty slot. Effects are kept by path; each playing gets a number that
 * is remembered on its mixer channel, and later commands look the channel up by that number.
 */
#include "engine/Audio.h"

#include "engine/Assets.h"
#include "engine/Immortal.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kLoopForever = -1;

struct MixerDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

int mixerVolume(float volume)
{
    // Cuts off the fraction: with the mixer's maximum of 128, 0.5 gives 64 and 0.001 gives 0.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

std::optional<std::string> locateSound(std::string_view path)
{
    auto file = assets().locate(path);
    if (!file)
        log("sound missing: " + std::string(path));
    return file;
}

void logUnplayable(std::string_view path)
{
    log("sound unplayable: " + std::string(path) + ": " + Mix_GetError());
}

} // namespace

struct Audio::State {
    struct Effect {
        bool playable = false;
        /// Null without a device.
        std::unique_ptr<Mix_Chunk, MixerDeleter> chunk;
    };

    bool hasDevice = false;

    std::unique_ptr<Mix_Music, MixerDeleter> music;
    std::string musicPath;
    bool musicPaused = false;
    /// Music loaded ahead, or kept after it stopped.
    std::unique_ptr<Mix_Music, MixerDeleter> preloaded;
    std::string preloadedPath;
    float musicVolume = 1;

    /// Failed loads are kept too, so that each is logged once.
    std::map<std::string, Effect, std::less<>> effects;
    // The handle last started on each channel; 0 where there was none.
    std::array<EffectHandle, kChannels> handleOnChannel{};
    EffectHandle lastHandle = 0;
    std::string lastEffect;
    float effectsVolume = 1;

    const Effect& loadEffect(std::string_view path)
    {
        const auto [entry, isNew] = effects.try_emplace(std::string(path));
        Effect& effect = entry->second;
        // A path seen before skips the load, even if that load failed; unloadEffect() makes
        // another try possible.
        if (const auto file = isNew ? locateSound(path) : std::nullopt) {
            if (hasDevice)
                effect.chunk.reset(Mix_LoadWAV(file->c_str()));
            // Without a device, a file that exists counts as playable, so callers still get a
            // handle.
            effect.playable = effect.chunk || !hasDevice;
            if (!effect.playable)
                logUnplayable(path);
        }
        return effect;
    }

    /// Does nothing once the effect's channel has gone to another.
    template <class Command>
    void onChannelOf(EffectHandle effect, Command command)
    {
        // Channels not yet used hold 0, so without the test below a handle of 0 would match one of
        // them.
        const auto found = std::ranges::find(handleOnChannel, effect);
        if (effect != 0 && found != handleOnChannel.end())
            command(static_cast<int>(found - handleOnChannel.begin()));
    }
};

Audio& audio()
{
    static Immortal<Audio> instance;
    return instance.value;
}

Audio::Audio() : m_state(std::make_unique<State>()) {}

Audio::~Audio()
{
    close();
}

void Audio::openDevice()
{
    // Also drops effects loaded while there was no device, which hold no sound data and would stay
    // silent.
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return log(std::string("no sound: ") + SDL_GetError());
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        log(std::string("no sound: ") + Mix_GetError());
        return SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_state->hasDevice = true;
    Mix_AllocateChannels(kChannels);
    // Hands over volumes set before the device opened; the setters reach the mixer only once
    // hasDevice is true.
    setMusicVolume(m_state->musicVolume);
    setEffectsVolume(m_state->effectsVolume);
}

void Audio::close()
{
    // Music and effects are freed before the mixer closes, as they belong to it. The volumes and
    // the handle counter stay, so the next device continues with both.
    stopMusic(true);
    m_state->preloaded.reset();
    m_state->preloadedPath.clear();
    m_state->effects.clear();
    m_state->handleOnChannel = {};
    if (std::exchange(m_state->hasDevice, false)) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Audio::preloadMusic(std::string_view path)
{
    if (path == m_state->preloadedPath || path == m_state->musicPath)
        return;
    const auto file = locateSound(path);
    if (!file)
        return;
    std::unique_ptr<Mix_Music, MixerDeleter> music;
    if (m_state->hasDevice) {
        music.reset(Mix_LoadMUS(file->c_str()));
        if (!music)
            return logUnplayable(path);
    }
    // Replaced only after a successful load, so a failure leaves the earlier preload in place.
    m_state->preloaded = std::move(music);
    m_state->preloadedPath = path;
}

void Audio::playMusic(std::string_view path, bool loop)
{
    // Copied first, because the path may point into currentMusic() or preloadedMusic(), whose
    // strings stopMusic() changes.
    std::string name(path);
    // Moves the current music to the preloaded slot, so playing the same path again needs no
    // second load.
    stopMusic(false);
    if (name != m_state->preloadedPath) {
        const auto file = locateSound(name);
        if (!file)
            return;
        m_state->preloaded.reset(m_state->hasDevice ? Mix_LoadMUS(file->c_str()) : nullptr);
        m_state->preloadedPath = name;
    }
    m_state->music = std::move(m_state->preloaded);
    m_state->preloadedPath.clear();
    // The mixer counts plays here, so 1 means once; for effects it counts repeats, so there 0
    // means once.
    if (m_state->hasDevice && (!m_state->music || Mix_PlayMusic(m_state->music.get(), loop ? kLoopForever : 1) != 0)) {
        m_state->music.reset();
        return logUnplayable(name);
    }
    m_state->musicPath = std::move(name);
}

void Audio::stopMusic(bool release)
{
    if (m_state->music)
        Mix_HaltMusic();
    if (!release && !m_state->musicPath.empty()) {
        m_state->preloaded = std::move(m_state->music);
        m_state->preloadedPath = std::move(m_state->musicPath);
    }
    m_state->music.reset();
    // A moved-from string may still hold text, and an empty path is what says that no music is
    // current.
    m_state->musicPath.clear();
    m_state->musicPaused = false;
}

void Audio::pauseMusic()
{
    m_state->musicPaused = true;
    if (m_state->music)
        Mix_PauseMusic();
}

void Audio::resumeMusic()
{
    m_state->musicPaused = false;
    if (m_state->music)
        Mix_ResumeMusic();
}

void Audio::rewindMusic()
{
    if (m_state->music)
        Mix_RewindMusic();
}

bool Audio::isMusicPlaying() const
{
    // The mixer reports paused music as playing, hence the separate flag. Without a device, music
    // counts as playing until it is paused or stopped.
    return !m_state->musicPath.empty() && !m_state->musicPaused && (!m_state->hasDevice || Mix_PlayingMusic());
}

const std::string& Audio::currentMusic() const
{
    return m_state->musicPath;
}

const std::string& Audio::preloadedMusic() const
{
    return m_state->preloadedPath;
}

float Audio::musicVolume() const
{
    return m_state->musicVolume;
}

void Audio::setMusicVolume(float volume)
{
    // Values above 1 become 1; negative ones and NaN fail the comparison and become 0.
    m_state->musicVolume = volume > 0 ? std::min(volume, 1.f) : 0;
    if (m_state->hasDevice)
        Mix_VolumeMusic(mixerVolume(m_state->musicVolume));
}

EffectHandle Audio::playEffect(std::string_view path, bool loop)
{
    const auto& effect = m_state->loadEffect(path);
    if (!effect.playable)
        return 0;
    const EffectHandle handle = ++m_state->lastHandle;
    m_state->lastEffect = path;
    if (effect.chunk) {
        // With every channel busy this gives -1; the caller still gets a handle, and commands on
        // it do nothing.
        const int channel = Mix_PlayChannel(kAllChannels, effect.chunk.get(), loop ? kLoopForever : 0);
        if (channel >= 0)
            m_state->handleOnChannel[channel] = handle;
    }
    return handle;
}

void Audio::stopEffect(EffectHandle effect)
{
    m_state->onChannelOf(effect, Mix_HaltChannel);
}

void Audio::pauseEffect(EffectHandle effect)
{
    m_state->onChannelOf(effect, Mix_Pause);
}

void Audio::resumeEffect(EffectHandle effect)
{
    m_state->onChannelOf(effect, Mix_Resume);
}

void Audio::stopAllEffects()
{
    if (m_state->hasDevice)
        Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects()
{
    if (m_state->hasDevice)
        Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects()
{
    if (m_state->hasDevice)
        Mix_Resume(kAllChannels);
}

void Audio::preloadEffect(std::string_view path)
{
    m_state->loadEffect(path);
}

void Audio::unloadEffect(std::string_view path)
{
    // Freeing a chunk halts the channels that play it, so an effect still sounding is cut off.
    m_state->effects.erase(std::string(path));
}

bool Audio::isEffectLoaded(std::string_view path) const
{
    // A remembered failure is in the map too, so finding the entry is not enough.
    const auto found = m_state->effects.find(path);
    return found != m_state->effects.end() && found->second.playable;
}

const std::string& Audio::lastEffect() const
{
    return m_state->lastEffect;
}

float Audio::effectsVolume() const
{
    return m_state->effectsVolume;
}

void Audio::setEffectsVolume(float volume)
{
    m_state->effectsVolume = volume > 0 ? std::min(volume, 1.f) : 0;
    if (m_state->hasDevice)
        Mix_Volume(kAllChannels, mixerVolume(m_state->effectsVolume));
}

} // namespace engine
