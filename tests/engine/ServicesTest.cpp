/*
 * Tests the services that need no drawing: assets read from an ordered list of folders, settings
 * that survive between runs, an XML reader that calls a handler, and sound. The fixture builds a
 * real folder tree on disk and collects log lines in a vector, which several tests empty with
 * std::exchange so that the next check sees fresh lines. A bad asset, settings or sound file has
 * to give a plain fallback result and one log line with its name.
 */
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/SaxReader.h"
#include "engine/Settings.h"
#include "protocol/Wire.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Services : public testing::Test {
protected:
    Services()
    {
        assets().setFolders({m_root / "overlay", m_root / "base"});
        setLogSink([this](std::string_view line) { m_log.emplace_back(line); });
    }
    ~Services() override
    {
        // The sink holds a pointer to this fixture, so it has to be taken away before the members
        // are destroyed.
        setLogSink({});
        std::filesystem::remove_all(m_root);
    }

    void Write(const std::string& path, std::string_view content)
    {
        std::filesystem::create_directories((m_root / path).parent_path());
        std::ofstream(m_root / path, std::ios::binary) << content;
    }

    Settings OpenSettings()
    {
        // A new object reads the folder afresh, which stands for another run of the program.
        Settings opened;
        opened.open((m_root / "config").string());
        return opened;
    }

    std::filesystem::path m_root = testing::TempDir() + "services" + std::to_string(getpid());
    std::vector<std::string> m_log;
};

TEST_F(Services, AssetsComeFromTheFirstFolderAndNeverFromOutside)
{
    Write("overlay/a.txt", "over\0lay"s);
    Write("base/a.txt", "base");
    Write("base/scp/empty.txt", "");
    Write("secret.txt", "secret");
    EXPECT_EQ(assets().read("a.txt"), "over\0lay"s);
    EXPECT_EQ(assets().read("scp/empty.txt"), "");

    // secret.txt exists beside the two folders, so the first three paths fail because of where
    // they lead. A C string function would cut the fourth at its zero byte to a.txt, which exists,
    // and scp is a folder.
    for (const std::string& path : {"../secret.txt"s, "scp/../../secret.txt"s, (m_root / "secret.txt").string(),
                                    "a.txt\0.png"s, "scp"s, "missing.txt"s}) {
        EXPECT_EQ(assets().read(path), std::nullopt);
        EXPECT_THAT(std::exchange(m_log, {}), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(Services, SettingsOutlastTheRunWhateverTheirBytes)
{
    const std::string awkward = "\"\\ \n\xce\xba\x95\x5c";
    Settings first = OpenSettings();
    first.setString("last server", awkward);
    first.setInt("count", -3);
    first.setBool("BGMUSIC", false);

    // The first object is still alive here, so its values must reach the disk when they are set,
    // not when it is destroyed.
    const Settings second = OpenSettings();
    EXPECT_EQ(second.getString("last server"), awkward);
    EXPECT_EQ(second.getInt("count"), -3);
    EXPECT_FALSE(second.getBool("BGMUSIC", true));
    EXPECT_TRUE(second.getBool("EFFECTMUSIC", true));
    EXPECT_THAT(m_log, testing::IsEmpty());
}

TEST_F(Services, DamagedSettingsAreLoggedOnceAndGiveDefaults)
{
    for (const char* content : {"\x01\x02 junk", "\"count\" \"12", "\"count\""}) {
        Write("config/settings.txt", content);
        EXPECT_EQ(OpenSettings().getInt("count", 5), 5);
        EXPECT_THAT(std::exchange(m_log, {}), ElementsAre(HasSubstr("settings.txt")));
    }
}

TEST_F(Services, AKillWhileSavingLeavesTheOldSettings)
{
    OpenSettings().setString("name", "old");
    const auto dieWhileSaving = [this] {
        // EXPECT_EXIT runs this in a child process, so the limits do not touch the test itself. A
        // write past 100 bytes raises SIGXFSZ, whose default action ends the process in the middle
        // of saving; the core limit of zero avoids a dump.
        const rlimit noCore{0, 0};
        const rlimit shortFiles{100, 100};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &shortFiles);
        std::signal(SIGXFSZ, SIG_DFL);
        OpenSettings().setString("name", std::string(1000, 'x'));
    };
    EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGXFSZ), "");
    // Holds only if the old content stays in place until the new one is complete.
    EXPECT_EQ(OpenSettings().getString("name"), "old");
}

TEST_F(Services, XmlArrivesInOrderOrNotAtAll)
{
    struct Transcript : SaxHandler {
        std::string text;
        void onElementStart(std::string_view name, std::span<const XmlAttribute> attributes) override
        {
            text.append("(").append(name);
            for (const auto& [key, value] : attributes)
                text.append(" ").append(key).append("=").append(value);
        }
        void onElementEnd(std::string_view) override { text += ')'; }
        void onText(std::string_view piece) override { text.append("'").append(piece).append("'"); }
    } transcript;

    EXPECT_TRUE(readXml(R"(<a x="1" y="魏&amp;蜀"><!-- no --><b/>吴</a>)", transcript));
    // The same transcript is passed again, so an event sent before the error was noticed would
    // change the text checked below.
    for (const char* broken : {"", "<a><b></a>", "<a>\xe9"})
        EXPECT_FALSE(readXml(broken, transcript)) << broken;
    EXPECT_EQ(transcript.text, "(a x=1 y=魏&蜀(b)'吴')");
}

/// A tenth of a second of silence.
std::string SilentWave()
{
    constexpr uint32_t kRate = 8000;
    constexpr uint32_t kSamples = kRate / 10;
    const auto bytes = [](auto... fields) {
        const Buffer packed = Pack(fields...);
        return std::string(packed.begin(), packed.end());
    };
    // The RIFF size counts what follows it: 4 for WAVE, 8 + 16 for the format chunk and 8 for the
    // data header make 36, plus 800 samples. With one channel of 8 bits, the bytes per second
    // equal the sample rate. Silence in unsigned 8-bit samples is 0x80, not zero.
    return "RIFF" + bytes(kSamples + 36) + "WAVEfmt "
           + bytes(uint32_t{16}, uint16_t{1}, uint16_t{1}, kRate, kRate, uint16_t{1}, uint16_t{8}) + "data"
           + bytes(kSamples) + std::string(kSamples, '\x80');
}

TEST_F(Services, SoundBehavesAlikeWithAndWithoutADevice)
{
    Write("base/beep.wav", SilentWave());
    Write("base/corrupt.wav", "RIFF");
    for (const std::string_view driver : {"none such", "dummy"}) {
        SCOPED_TRACE(driver);
        // SDL takes its driver from this variable, so it has to be set before openDevice.
        setenv("SDL_AUDIODRIVER", driver.data(), true);
        Audio sound;
        sound.openDevice();
        EXPECT_EQ(std::exchange(m_log, {}).empty(), driver == "dummy");

        // Music loaded ahead is what the next playing of it takes; a stop that keeps the data keeps it the same way.
        sound.preloadMusic("beep.wav");
        EXPECT_EQ(sound.preloadedMusic(), "beep.wav");
        EXPECT_EQ(sound.currentMusic(), "");
        sound.playMusic("beep.wav", true);
        EXPECT_EQ(sound.preloadedMusic(), "");
        sound.pauseMusic();
        EXPECT_FALSE(sound.isMusicPlaying());
        sound.resumeMusic();
        EXPECT_TRUE(sound.isMusicPlaying());
        sound.stopMusic(false);
        EXPECT_FALSE(sound.isMusicPlaying());
        EXPECT_EQ(sound.preloadedMusic(), "beep.wav");
        sound.playMusic("beep.wav", true);
        EXPECT_TRUE(sound.isMusicPlaying());
        sound.preloadMusic("missing.wav");
        EXPECT_EQ(sound.preloadedMusic(), "") << "nothing is loaded in its place";
        EXPECT_EQ(sound.currentMusic(), "beep.wav") << "preloading leaves what plays";
        EXPECT_THAT(std::exchange(m_log, {}), ElementsAre(HasSubstr("missing.wav")));
        sound.stopMusic(true);
        EXPECT_EQ(sound.preloadedMusic(), "");

        sound.preloadEffect("beep.wav");
        EXPECT_TRUE(sound.isEffectLoaded("beep.wav"));
        const EffectHandle first = sound.playEffect("beep.wav", true);
        // The effect is unloaded while it still loops, yet stopEffect must accept its handle
        // afterwards. Handles grow from one playing to the next, and 0 means that nothing was
        // played.
        sound.unloadEffect("beep.wav");
        EXPECT_FALSE(sound.isEffectLoaded("beep.wav"));
        sound.stopEffect(first);
        EXPECT_NE(first, 0u);
        EXPECT_GT(sound.playEffect("beep.wav"), first);

        const char* bad = driver == "dummy" ? "corrupt.wav" : "missing.wav";
        EXPECT_EQ(sound.playEffect(bad), 0u);
        EXPECT_EQ(sound.playEffect(bad), 0u);
        // Two failed playings give one line. Without a device the file is missing.wav, already
        // reported as music above, so effects need their own record of failures.
        EXPECT_THAT(std::exchange(m_log, {}), ElementsAre(HasSubstr(bad)));
    }
}

} // namespace
