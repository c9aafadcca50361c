#include "core/SoundUtil.h"

#include "engine/Audio.h"
#include "engine/Settings.h"
#include "tests/support/ScratchAssets.h"
#include "tests/support/UiStage.h"

#include <gmock/gmock.h>

namespace {

/// A started client whose sound table has an id 0, and an id whose file is missing. There is no audio device.
class Sound : public testing::Test {
protected:
    static ScratchAssets& Table(ScratchAssets& assets)
    {
        assets.Write("scp/sound.xml", R"(<sounds>
            <sound id="0" name="click.wav"/>
            <sound id="1" name="login.wav"/>
            <sound id="2" name="city.wav"/>
            <sound id="5" name="unmade.wav"/>
        </sounds>)");
        return assets;
    }

    ScratchAssets m_assets;
    UiStage m_stage{{1024, 640}, {Table(m_assets).Folder()}};
    engine::Audio& m_audio = engine::audio();
};

TEST_F(Sound, PlaysMusicAndEffectsByIdOrPathWhileTheirSwitchesAreOn)
{
    ASSERT_TRUE(g_SoundUtil.IsEnableBGMusic() && g_SoundUtil.IsEnableEffectMusic()) << "on when nothing is stored";

    EXPECT_TRUE(g_SoundUtil.PlayBGMusic(1, true));
    EXPECT_EQ(m_audio.currentMusic(), "music/login.wav");
    EXPECT_FALSE(g_SoundUtil.PlayBGMusic(9, true));
    EXPECT_FALSE(g_SoundUtil.PlayBGMusic(5, true));
    EXPECT_FALSE(g_SoundUtil.PlayBGMusic("music/unmade.wav", true));
    EXPECT_EQ(m_audio.currentMusic(), "music/login.wav") << "what fails to start stops nothing";
    EXPECT_TRUE(g_SoundUtil.PlayBGMusic("music/city.wav", false));
    g_SoundUtil.PauseBGMusic();
    EXPECT_FALSE(g_SoundUtil.IsBGMusicPlaying());
    g_SoundUtil.ResumeBGMusic();
    EXPECT_TRUE(g_SoundUtil.IsBGMusicPlaying());

    // Sound id 0 is a sound; each playing has a handle of its own.
    const int first = g_SoundUtil.PlayEffectMusic(0);
    const int second = g_SoundUtil.PlayEffectMusic("music/click.wav");
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(m_audio.lastEffect(), "music/click.wav");
    EXPECT_EQ(g_SoundUtil.PlayEffectMusic(9), -2);
    EXPECT_EQ(g_SoundUtil.PlayEffectMusic(5), -3);
    EXPECT_EQ(g_SoundUtil.PlayEffectMusic(""), -1);
    EXPECT_EQ(g_SoundUtil.PlayEffectMusic("music/unmade.wav"), -2);

    // Preloading by id loads the music's or the effect's file, and nothing for an id without one.
    g_SoundUtil.PreloadBackgroundMusic(1);
    EXPECT_EQ(m_audio.preloadedMusic(), "music/login.wav");
    g_SoundUtil.PreloadBackgroundMusic(5);
    EXPECT_EQ(m_audio.preloadedMusic(), "music/login.wav");
    g_SoundUtil.PreloadEffectMusic(2);
    EXPECT_TRUE(m_audio.isEffectLoaded("music/city.wav"));
    g_SoundUtil.UnloadEffectMusic(2);
    EXPECT_FALSE(m_audio.isEffectLoaded("music/city.wav"));

    // A stop without release keeps the music for its next playing; a stop with release lets it go.
    g_SoundUtil.StopBGMusic(false);
    EXPECT_FALSE(g_SoundUtil.IsBGMusicPlaying());
    EXPECT_EQ(m_audio.preloadedMusic(), "music/city.wav");
    ASSERT_TRUE(g_SoundUtil.PlayBGMusic("music/city.wav", true));
    g_SoundUtil.StopBGMusic(true);
    EXPECT_EQ(m_audio.currentMusic(), "");
    EXPECT_EQ(m_audio.preloadedMusic(), "");

    g_SoundUtil.End();
    EXPECT_EQ(m_audio.currentMusic(), "");
}

TEST_F(Sound, ASwitchThatIsOffOnlyStopsLaterRequests)
{
    ASSERT_TRUE(g_SoundUtil.PlayBGMusic(1, true));
    g_SoundUtil.SetEnableBGMusic(false);
    g_SoundUtil.SetEnableEffectMusic(false);
    EXPECT_FALSE(g_SoundUtil.PlayBGMusic(2, true));
    EXPECT_FALSE(g_SoundUtil.PlayBGMusic("music/city.wav", true));
    EXPECT_EQ(m_audio.currentMusic(), "music/login.wav");
    EXPECT_EQ(g_SoundUtil.PlayEffectMusic(0), 0);
    EXPECT_EQ(g_SoundUtil.PlayEffectMusic(9), 0) << "off comes before unknown";
    EXPECT_EQ(g_SoundUtil.PlayEffectMusic("music/click.wav"), 0);
    g_SoundUtil.PreloadBackgroundMusic(2);
    EXPECT_EQ(m_audio.preloadedMusic(), "") << "music that is off is not loaded";
    g_SoundUtil.PreloadEffectMusic(2);
    EXPECT_TRUE(m_audio.isEffectLoaded("music/city.wav")) << "effects are loaded whatever their switch";

    // The stored switches are read again at the next start; only what is not 0 is on.
    engine::settings().setInt(CSoundUtil::kMusicSetting, 0);
    engine::settings().setInt(CSoundUtil::kEffectSetting, 7);
    ASSERT_TRUE(g_SoundUtil.Create());
    EXPECT_FALSE(g_SoundUtil.IsEnableBGMusic());
    EXPECT_TRUE(g_SoundUtil.IsEnableEffectMusic());
    EXPECT_GT(g_SoundUtil.PlayEffectMusic(0), 0);
}

} // namespace
