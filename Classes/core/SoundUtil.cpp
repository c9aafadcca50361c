/*
 * Turns sound ids into asset paths, checks that the file exists and passes the request to the
 * engine's audio. The id versions of the play calls look the path up and then use the path
 * versions. Both switches are off until Create has read them, so nothing plays before that.
 * Pausing, resuming, stopping and volume go straight to the engine, whatever the switches say.
 */
#include "core/SoundUtil.h"

#include "IConfigDataCenter.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Settings.h"

CSoundUtil g_SoundUtil;

namespace {

/// Empty for an id that the sound table lacks.
std::string FileOf(int id)
{
    const IConfigDataCenter* tables = g_GlobalClient.GetConfigDataCenter();
    const SSound* sound = tables ? tables->GetSoundInfo(id) : nullptr;
    // Music and effects share the one folder: a sound named "a.mp3" becomes "music/a.mp3".
    return sound ? Format("%s/%s", "music", sound->name) : std::string();
}

bool Exists(std::string_view path)
{
    return !path.empty() && engine::assets().exists(path);
}

} // namespace

bool CSoundUtil::Create()
{
    // A switch that was never stored counts as on.
    m_musicOn = engine::settings().getInt(kMusicSetting, 1) != 0;
    m_effectsOn = engine::settings().getInt(kEffectSetting, 1) != 0;
    return true;
}

void CSoundUtil::End()
{
    engine::audio().close();
}

void CSoundUtil::PreloadBackgroundMusic(int id)
{
    if (const std::string file = FileOf(id); m_musicOn && Exists(file))
        engine::audio().preloadMusic(file);
}

bool CSoundUtil::PlayBGMusic(int id, bool loop)
{
    return PlayBGMusic(FileOf(id), loop);
}

bool CSoundUtil::PlayBGMusic(std::string_view path, bool loop)
{
    // False covers a switch that is off, an unknown id, which comes as an empty path, and a
    // missing file alike.
    if (!m_musicOn || !Exists(path))
        return false;
    engine::audio().preloadMusic(path);
    engine::audio().playMusic(path, loop);
    return true;
}

void CSoundUtil::StopBGMusic(bool release)
{
    engine::audio().stopMusic(release);
}

void CSoundUtil::PauseBGMusic()
{
    engine::audio().pauseMusic();
}

void CSoundUtil::ResumeBGMusic()
{
    engine::audio().resumeMusic();
}

void CSoundUtil::RewindBGMusic()
{
    engine::audio().rewindMusic();
}

bool CSoundUtil::IsBGMusicPlaying() const
{
    return engine::audio().isMusicPlaying();
}

float CSoundUtil::GetBGMusicVolume() const
{
    return engine::audio().musicVolume();
}

void CSoundUtil::SetBGMusicVolume(float volume)
{
    engine::audio().setMusicVolume(volume);
}

void CSoundUtil::PreloadEffectMusic(int id)
{
    // Unlike music, effects are loaded even while their switch is off; only playing them is gated.
    if (const std::string file = FileOf(id); Exists(file))
        engine::audio().preloadEffect(file);
}

void CSoundUtil::UnloadEffectMusic(int id)
{
    engine::audio().unloadEffect(FileOf(id));
}

int CSoundUtil::PlayEffectMusic(int id, bool loop)
{
    // The switch is tested first, so with effects off the answer is 0 even for an unknown id or
    // without tables.
    if (!m_effectsOn)
        return 0;
    if (!g_GlobalClient.GetConfigDataCenter())
        return -1;
    const std::string file = FileOf(id);
    if (file.empty())
        return -2;
    // The file is checked here although the path version checks it again, because there a missing
    // file gives -2, which here already means an unknown id.
    return Exists(file) ? PlayEffectMusic(file, loop) : -3;
}

int CSoundUtil::PlayEffectMusic(std::string_view path, bool loop)
{
    if (!m_effectsOn)
        return 0;
    if (path.empty())
        return -1;
    return Exists(path) ? static_cast<int>(engine::audio().playEffect(path, loop)) : -2;
}

void CSoundUtil::PauseEffectMusic(int handle)
{
    engine::audio().pauseEffect(handle);
}

void CSoundUtil::ResumeEffectMusic(int handle)
{
    engine::audio().resumeEffect(handle);
}

void CSoundUtil::StopEffectMusic(int handle)
{
    engine::audio().stopEffect(handle);
}

void CSoundUtil::StopAllEeffectMusic()
{
    engine::audio().stopAllEffects();
}

void CSoundUtil::PauseAllEffectMusic()
{
    engine::audio().pauseAllEffects();
}

void CSoundUtil::ResumeAllEffectMusic()
{
    engine::audio().resumeAllEffects();
}

float CSoundUtil::GetEffectVolume() const
{
    return engine::audio().effectsVolume();
}

void CSoundUtil::SetEffectVolume(float volume)
{
    engine::audio().setEffectsVolume(volume);
}
